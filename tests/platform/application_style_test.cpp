#include <gtest/gtest.h>

#include <QStyleFactory>
#include <map>
#include <memory>

#include "platform/application_style.h"

namespace {

// Fusion, counting how often each standard icon is asked of it.
class CountingStyle : public QProxyStyle {
public:
    CountingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        ++asked[which];
        return QProxyStyle::standardIcon(which, option, widget);
    }
    mutable std::map<StandardPixmap, int> asked;
};

TEST(ApplicationStyle, OverflowButtonPicturesAreLoadedWhenFirstDrawn) {
    auto* base = new CountingStyle;
    gw::platform::ApplicationStyle style(base);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    for (auto which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon icon = style.standardIcon(which);
        EXPECT_EQ(base->asked[which], 0) << which << ": loaded as it was asked for";
        EXPECT_FALSE(icon.isNull());
        EXPECT_EQ(base->asked[which], 1) << which;
        EXPECT_EQ(icon.pixmap(QSize(16, 16)).toImage(), fusion->standardIcon(which).pixmap(QSize(16, 16)).toImage())
            << which << ": not the base style's picture";
        (void)icon.pixmap(QSize(16, 16));
        EXPECT_EQ(base->asked[which], 1) << which << ": loaded once";
    }
    // Every other standard icon is the base style's, asked at once.
    (void)style.standardIcon(QStyle::SP_DialogOkButton);
    EXPECT_EQ(base->asked[QStyle::SP_DialogOkButton], 1);
}

}  // namespace
