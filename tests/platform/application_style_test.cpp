/*
 * Tests of the application style, a proxy over a base style. CountingStyle wraps Fusion and counts
 * each standard icon asked of it, so the first test can show that the two toolbar extension
 * pictures are taken from the base only when first used and then kept, while any other icon is
 * asked at once. SkinButtonPanel draws a tool button through a style onto white and reads one
 * pixel of its panel; the tests compare that pixel per state, for a button without the skin
 * property, and under a style sheet. The last test swaps the application's style and sets the
 * previous one back by name.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionToolButton>
#include <QToolButton>
#include <map>
#include <memory>

#include "platform/application_style.h"
#include "platform/skin.h"

namespace {

// Fusion, counting how often each standard icon is asked of it.
class CountingStyle : public QProxyStyle {
public:
    // The proxy is handed a fresh Fusion, so its pictures match the separate Fusion the first test
    // compares against.
    CountingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        // The map is mutable because standardIcon is const; operator[] starts a first request at
        // zero.
        ++asked[which];
        return QProxyStyle::standardIcon(which, option, widget);
    }
    // Read through operator[], so an icon never asked reads as 0 rather than failing.
    mutable std::map<StandardPixmap, int> asked;
};

TEST(ApplicationStyle, OverflowButtonPicturesAreLoadedWhenFirstDrawn) {
    // Kept as a raw pointer so the test can still read the counts after giving it to the style.
    auto* base = new CountingStyle;
    gw::platform::ApplicationStyle style(base);
    // A second Fusion gives the reference picture without adding to the counts on base.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    for (auto which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon icon = style.standardIcon(which);
        EXPECT_EQ(base->asked[which], 0) << which << ": loaded as it was asked for";
        // isNull is the first use of the icon; the count of 1 checked next shows that this use is
        // what asks the base.
        EXPECT_FALSE(icon.isNull());
        EXPECT_EQ(base->asked[which], 1) << which;
        EXPECT_EQ(icon.pixmap(QSize(16, 16)).toImage(), fusion->standardIcon(which).pixmap(QSize(16, 16)).toImage())
            << which << ": not the base style's picture";
        (void)icon.pixmap(QSize(16, 16));
        // Drawing again must reuse the picture already loaded, so the count stays at 1.
        EXPECT_EQ(base->asked[which], 1) << which << ": loaded once";
    }
    // Every other standard icon is the base style's, asked at once.
    (void)style.standardIcon(QStyle::SP_DialogOkButton);
    // Not one of the two extension buttons, so the base is asked during the call itself.
    EXPECT_EQ(base->asked[QStyle::SP_DialogOkButton], 1);
}

// A skin button's panel, drawn by the style onto white: the colour at the
// middle of its left edge's inner side (inside the border, clear of the picture).
QRgb SkinButtonPanel(QStyle& style, QStyle::State state, bool skinButton = true) {
    QToolButton button;
    button.setFixedSize(28, 28);
    // Without the property the style is expected to draw as its base does.
    if (skinButton) button.setProperty(gw::platform::kSkinButtonProperty, true);
    QStyleOptionToolButton option;
    option.initFrom(&button);
    // initFrom takes state from the button; rect and state are then set so only the state under
    // test is drawn.
    option.rect = QRect(0, 0, 28, 28);
    option.state = state;
    option.subControls = QStyle::SC_ToolButton;
    // An RGB32 ground filled white shows any pixel the style leaves unpainted as white.
    QImage image(28, 28, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    style.drawComplexControl(QStyle::CC_ToolButton, &option, &painter, &button);
    painter.end();
    // Column 2 lies inside the border and row 14 is the middle of 28 rows, clear of the picture.
    return image.pixel(2, 14);
}

// The resting case reads plain white, so no tint is drawn; "on and pressed" keeps the on colour,
// not the pressed one.
TEST(ApplicationStyle, SkinButtonsAreTintedByTheirState) {
    gw::platform::ApplicationStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    using S = QStyle::StateFlag;
    const QStyle::State enabled = S::State_Enabled;
    const struct {
        const char* name;
        QStyle::State state;
        QRgb panel;
    } kCases[] = {
        {"resting", enabled | S::State_Raised, qRgb(255, 255, 255)},
        {"pointer over", enabled | S::State_MouseOver, qRgb(0xe6, 0xf0, 0xfb)},
        {"pressed", enabled | S::State_Sunken | S::State_MouseOver, qRgb(0xcf, 0xe1, 0xf7)},
        {"on", enabled | S::State_On, qRgb(0xd9, 0xe8, 0xfa)},
        {"on and pressed", enabled | S::State_On | S::State_Sunken, qRgb(0xd9, 0xe8, 0xfa)},
        {"disabled under the pointer", S::State_MouseOver, qRgb(255, 255, 255)},
    };
    // The last case has MouseOver without Enabled and must show no hover tint.
    for (const auto& c : kCases) EXPECT_EQ(SkinButtonPanel(style, c.state), c.panel) << c.name;
    // Any other tool button is the base style's.
    EXPECT_NE(SkinButtonPanel(style, enabled | S::State_On, false), qRgb(0xd9, 0xe8, 0xfa));
}

// Under the skin's style sheet the buttons are still the application style's,
// unless the sheet has a rule of its own for them.
TEST(ApplicationStyle, SkinButtonsUnderAStyleSheet) {
    const QString previous = QApplication::style()->name();
    // The application takes ownership of the new style.
    QApplication::setStyle(new gw::platform::ApplicationStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    const auto grabOn = [](const QString& sheet) {
        QWidget panel;
        // The name lets the sheets' #ToolBox selectors match this panel.
        panel.setObjectName(QStringLiteral("ToolBox"));
        panel.setStyleSheet(sheet);
        auto* button = new QToolButton(&panel);
        button->setProperty(gw::platform::kSkinButtonProperty, true);
        // Checked, so the on tint is the colour expected when no rule overrides it.
        button->setCheckable(true);
        button->setChecked(true);
        button->setFixedSize(28, 28);
        panel.resize(40, 40);
        return button->grab().toImage().pixel(2, 14);
    };
    EXPECT_EQ(grabOn(QStringLiteral("#ToolBox { background: white; }")), qRgb(0xd9, 0xe8, 0xfa));
    // A tool button rule in the sheet wins: the sampled pixel is its red background.
    EXPECT_EQ(grabOn(QStringLiteral("#ToolBox { background: white; }\n"
                                    "#ToolBox QToolButton { background: #ff0000; border: 1px solid #00ff00; }")),
              qRgb(255, 0, 0));
    QApplication::setStyle(previous);
}

}  // namespace

