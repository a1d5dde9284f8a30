// Form1: the palette, the left and right colours, the transparent colour and
// the colour read-outs over the colour controls.
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/Form1.h"
#include "app/GridView.h"
#include "platform/qt_image.h"
#include "platform/user_prompts.h"
#include "tools/readout.h"

namespace {

void SetBoxColor(QWidget* box, gw::core::Color color) {
    QPalette pal = box->palette();
    pal.setColor(QPalette::Window, gw::platform::ToQColor(color));
    box->setPalette(pal);
}

gw::core::Color BoxColor(const QWidget* box) {
    return gw::platform::FromQRgb(box->palette().color(QPalette::Window).rgb());
}

// The colour of a colour control at a point: its own colour, or for the
// palette panel the colour of the box under the point.
gw::core::Color ColorAt(QWidget* control, QPoint at) {
    if (QWidget* child = control->childAt(at)) return BoxColor(child);
    return BoxColor(control);
}

}  // namespace

void Form1::wirePalette() {
    for (const char* name : {"pic16Color", "PicMseColor", "PicMseColorR", "picTransparent"}) {
        QWidget* w = findChild<QWidget*>(QLatin1String(name));
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    for (int i = 0; i < 16; ++i) {
        QWidget* box = findChild<QWidget*>(QStringLiteral("picColor_%1").arg(i));
        box->setMouseTracking(true);
        box->installEventFilter(this);
    }
    // A mouse press on "More Colors" says which colour it sets; activation
    // from the keyboard always sets the right colour.
    auto* more = findChild<QPushButton*>(QStringLiteral("cmdMore"));
    more->installEventFilter(this);
    connect(more, &QPushButton::clicked, this, [this] {
        if (!property("moreByMouse").toBool()) cmdMore_Click(0);
        setProperty("moreByMouse", false);
    });
    connect(findChild<QPushButton*>(QStringLiteral("cmdChangeTC")), &QPushButton::clicked, this,
            [this] { cmdChangeTC_Click(); });
    updateColorBoxes();
}

bool Form1::paletteEvent(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w == nullptr || w->window() != this) return false;
    const QString name = w->objectName();
    const bool colorControl = name.startsWith(QLatin1String("picColor_")) || name == QLatin1String("pic16Color") ||
                              name == QLatin1String("PicMseColor") || name == QLatin1String("PicMseColorR") ||
                              name == QLatin1String("picTransparent");
    if (event->type() == QEvent::MouseButtonPress && name == QLatin1String("cmdMore")) {
        const int button = ButtonValue(static_cast<QMouseEvent*>(event)->button());
        setProperty("moreByMouse", true);
        cmdMore_Click(button);
        return true;
    }
    if (!colorControl) return false;
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Palette boxes, the panel between them and the transparent box all
        // hand their colour to the button's colour box.
        if (name != QLatin1String("PicMseColor") && name != QLatin1String("PicMseColorR"))
            setButtonColor(ButtonValue(mouse->button()), ColorAt(w, mouse->position().toPoint()));
        return true;
    }
    if (event->type() == QEvent::MouseMove) {
        showColorReadout(ColorAt(w, static_cast<QMouseEvent*>(event)->position().toPoint()));
        return false;
    }
    return false;
}

gw::core::Color Form1::leftColor() const { return controller_->settings().leftColor; }
gw::core::Color Form1::rightColor() const { return controller_->settings().rightColor; }

void Form1::setButtonColor(int button, gw::core::Color color) {
    (button == 1 ? controller_->settings().leftColor : controller_->settings().rightColor) = color;
    updateColorBoxes();
}

void Form1::updateColorBoxes() {
    auto& s = controller_->settings();
    SetBoxColor(findChild<QWidget*>(QStringLiteral("PicMseColor")), s.leftColor);
    SetBoxColor(findChild<QWidget*>(QStringLiteral("PicMseColorR")), s.rightColor);
    SetBoxColor(findChild<QWidget*>(QStringLiteral("picTransparent")), doc_.transparentColor);
    s.transparentColor = doc_.transparentColor;
    s.gridLineColor = gw::core::GridColorsFor(doc_.gridBackground).line;
}

void Form1::showColorReadout(long long value) {
    const std::string text = gw::tools::ColorReadout(messages_[38], static_cast<gw::tools::ReadColor>(value));
    findChild<QPlainTextEdit*>(QStringLiteral("lblRGB"))
        ->setPlainText(QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void Form1::cmdMore_Click(int button) {
    const auto chosen = prompts().chooseColor(this, gw::platform::ToQColor(button == 1 ? leftColor() : rightColor()));
    if (!chosen) return;
    gw::core::Color color = gw::platform::FromQRgb(chosen->rgb());
    // The transparent colour cannot be chosen as a drawing colour: it becomes
    // one step darker than the default transparent colour.
    if (color == doc_.transparentColor) color = gw::core::Rgb(196, 196, 196);
    setButtonColor(button == 1 ? 1 : 2, color);
    // The eraser keeps drawing, now in the chosen colours.
    if (modes_.erases) {
        modes_.erases = false;
        controller_->setTool(gw::tools::Tool::Pencil);
    }
}

void Form1::cmdChangeTC_Click() {
    const auto chosen = prompts().chooseColor(this, gw::platform::ToQColor(doc_.transparentColor));
    if (!chosen) return;
    doc_.transparentColor = gw::platform::FromQRgb(chosen->rgb());
    transparentChanged_ = true;
    updateColorBoxes();
    writeTransparentLabel();
}

void Form1::writeTransparentLabel() {
    if (!transparentChanged_) return;  // until the first change the language's text stands
    const auto c = doc_.transparentColor;
    findChild<QLabel*>(QStringLiteral("Label5"))
        ->setText(QStringLiteral("%1 - RGB (%2, %3, %4)")
                      .arg(message(0))
                      .arg(gw::core::Red(c))
                      .arg(gw::core::Green(c))
                      .arg(gw::core::Blue(c)));
}
