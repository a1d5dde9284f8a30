/*
 * Wraps the desktop style, or the one given, as a proxy that changes two things and passes
 * everything else to QProxyStyle. standardIcon hands out the two tool bar extension pictures as an
 * icon engine that asks the base style for them only when first painted, measured or tested.
 * drawComplexControl draws each tool button marked by the skin property as a tinted panel under
 * the base style's label. polish turns on hover events for those buttons, so the mouse-over state
 * reaches that drawing.
 */
#include "platform/application_style.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionToolButton>
#include <QToolButton>

#include "platform/skin.h"

namespace gw::platform {
namespace {

// A standard icon of a style, asked of the style the first time it is drawn
// or measured.
class StandardIconOnDemand final : public QIconEngine {
public:
    // style_ is a QPointer, so a style destroyed before the first drawing leaves a null pointer
    // instead of a dangling one, and icon() then returns the empty icon_.
    StandardIconOnDemand(const QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    // A clone copies the loaded flag and the cached icon; a clone made before loading asks the
    // style on its own later.
    QIconEngine* clone() const override { return new StandardIconOnDemand(*this); }
    QString key() const override { return QStringLiteral("gw.standard-on-demand"); }

private:
    // Every engine method goes through here, so whichever is called first does the loading.
    // loaded_ is set only when the style still exists; without it each call returns the empty
    // icon.
    const QIcon& icon() {
        if (!loaded_ && style_) {
            icon_ = style_->standardIcon(which_);
            loaded_ = true;
        }
        return icon_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    QIcon icon_;
    bool loaded_ = false;
};

bool IsSkinButton(const QWidget* widget) {
    return widget != nullptr && qobject_cast<const QToolButton*>(widget) != nullptr &&
           widget->property(kSkinButtonProperty).toBool();
}

// The panel behind a skin button's picture: nothing while the button rests or
// is disabled; otherwise a rounded tint, the accent's border when pressed or on.
void DrawSkinButtonPanel(QPainter* painter, const QStyleOption& option) {
    const QStyle::State state = option.state;
    if (!(state & QStyle::State_Enabled)) return;
    QColor fill, border;
    // On is tested before Sunken, so a checked button that is being pressed keeps the checked
    // colours.
    if (state & QStyle::State_On) {
        fill = QColor(0xd9, 0xe8, 0xfa);
        border = QColor(0x2f, 0x7d, 0xd1);
    } else if (state & QStyle::State_Sunken) {
        fill = QColor(0xcf, 0xe1, 0xf7);
        border = QColor(0x2f, 0x7d, 0xd1);
    } else if (state & QStyle::State_MouseOver) {
        fill = QColor(0xe6, 0xf0, 0xfb);
        border = QColor(0xbc, 0xd5, 0xf2);
    } else {
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(border);
    painter->setBrush(fill);
    // Inset by half a pixel, the one-pixel border falls on pixel centres inside the rect instead
    // of being smeared over two pixels.
    painter->drawRoundedRect(QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter->restore();
}

}  // namespace

ApplicationStyle::ApplicationStyle(QStyle* base) : QProxyStyle(base) {}

QIcon ApplicationStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const {
    if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
        return QIcon(new StandardIconOnDemand(baseStyle(), which));
    return QProxyStyle::standardIcon(which, option, widget);
}

void ApplicationStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                          QPainter* painter, const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option);
    // qstyleoption_cast gives null when the option is not a tool button's, so any other control
    // and any unmarked button go to the base style unchanged.
    if (control != CC_ToolButton || button == nullptr || !IsSkinButton(widget)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    DrawSkinButtonPanel(painter, *button);
    // The picture, centred, in the desktop style's own drawing (greyed when disabled).
    QStyleOptionToolButton label(*button);
    // The panel was already drawn from the unchanged state; only the label loses these flags, so
    // the base style does not offset the picture.
    label.state &= ~(State_Sunken | State_On);  // no shift: the tint shows the state
    drawControl(CE_ToolButtonLabel, &label, painter, widget);
}

void ApplicationStyle::polish(QWidget* widget) {
    // Without WA_Hover a widget gets no repaint on enter and leave, and State_MouseOver never
    // reaches drawComplexControl.
    QProxyStyle::polish(widget);
    // The tint follows the pointer.
    if (IsSkinButton(widget)) widget->setAttribute(Qt::WA_Hover);
}

}  // namespace gw::platform
