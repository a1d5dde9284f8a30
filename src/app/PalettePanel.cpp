/*
 * Builds the palette controls in the constructor as children of the side panel and filters their
 * mouse events. Presses set a button's colour on the edit session, and moves emit colorHovered.
 * The left and right colours are never stored here: leftColor and rightColor read the session's
 * tool settings. showColors repaints the colour boxes and alpha fields whenever the session
 * reports a colour or image change. addTo only places controls the constructor already made, so it
 * runs after construction. Changes in the alpha fields go back to the session through
 * setColorAlpha.
 */
#include "app/PalettePanel.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/GridView.h"
#include "app/LanguageTexts.h"
#include "app/NamedWidgets.h"
#include "app/WindowAreas.h"
#include "core/checkerboard.h"
#include "core/message_numbers.h"
#include "platform/qt_image.h"
#include "platform/user_prompts.h"
#include "tools/edit_session.h"

using gw::core::kMessageTransparentColor;

namespace {

// The fixed palette, box 0 top left to box 15 bottom right.
constexpr gw::core::Color kPalette[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                          0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                          0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
// Four boxes per row fill the panel exactly: 96 / 4 = 24 pixels a side.
constexpr int kPanelSide = 96;
constexpr int kBoxSide = kPanelSide / 4;

// The Window role is both what the box paints (its background is auto-filled) and where BoxColor
// reads the colour back, so a box stores no colour of its own.
void SetBoxColor(QWidget* box, gw::core::Color color) {
    QPalette pal = box->palette();
    pal.setColor(QPalette::Window, gw::platform::ToQColor(color));
    box->setPalette(pal);
}

// A colour box showing `color` with its alpha: over the checkerboard when
// it is not opaque.
void SetWellColor(QWidget* box, gw::core::Color color) {
    // A colour that is not opaque is composed pixel by pixel over the checkerboard at the box's
    // current size, so the box must be sized first. Format_RGB32 gives an opaque picture, shown as
    // a brush in place of a plain colour.
    if (gw::core::IsOpaque(color)) {
        SetBoxColor(box, color);
        return;
    }
    QImage shown(box->size(), QImage::Format_RGB32);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            shown.setPixel(x, y, gw::platform::ToQRgb(gw::core::ShownOverChecker(color, x, y)));
    QPalette pal = box->palette();
    pal.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(shown)));
    box->setPalette(pal);
}

// 0 to 255 is the full range of an 8-bit alpha; acceleration speeds the steps while an arrow is
// held down.
QSpinBox* AlphaField(const char* name, QWidget* parent) {
    auto* field = Named<QSpinBox>(name, parent);
    field->setRange(0, 255);
    field->setAccelerated(true);
    return field;
}

gw::core::Color BoxColor(const QWidget* box) {
    return gw::platform::FromQRgb(box->palette().color(QPalette::Window).rgb());
}

QWidget* ColorBox(const char* name, gw::core::Color color, QSize size, QWidget* parent) {
    auto* box = Named<QFrame>(name, parent);
    box->setFixedSize(size);
    box->setFrameShape(QFrame::Box);
    box->setAutoFillBackground(true);
    SetBoxColor(box, color);
    return box;
}

// The colour of a colour control at a point: its own colour, or for the
// palette panel the colour of the box under the point.
gw::core::Color ColorAt(QWidget* control, QPoint at) {
    // childAt finds one of the sixteen boxes when the panel itself is pressed; a box has no
    // children, so it falls through to its own colour.
    if (QWidget* child = control->childAt(at)) return BoxColor(child);
    return BoxColor(control);
}

}  // namespace

// Parented to the window, so the panel and its connections live as long as the window does.
PalettePanel::PalettePanel(gw::tools::EditSession& session, gw::platform::UserPrompts& prompts,
                           const LanguageTexts& texts, const WindowAreas& areas)
    : QObject(areas.window), session_(session), prompts_(prompts), texts_(texts), window_(areas.window) {
    QWidget* side = areas.side;
    // The panel's own light grey shows only where no box covers it.
    boxes_ = Named<QFrame>("pic16Color", side);
    boxes_->setFixedSize(kPanelSide, kPanelSide);
    boxes_->setAutoFillBackground(true);
    SetBoxColor(boxes_, 0xC0C0C0);
    for (int i = 0; i < 16; ++i) {
        const QByteArray name = "picColor_" + QByteArray::number(i);
        QWidget* box = ColorBox(name.constData(), kPalette[i], QSize(kBoxSide, kBoxSide), boxes_);
        // Box i sits at column i % 4 and row i / 4; for example box 6 lands at (48, 24).
        box->move((i % 4) * kBoxSide, (i / 4) * kBoxSide);
    }
    current_ = new QWidget(side);
    current_->setFixedSize(52, 52);
    // The two boxes overlap inside current_. Left is created after right, so it stacks above it at
    // the top left. Both starting colours are replaced by showColors at the end of the
    // constructor.
    right_ = ColorBox("PicMseColorR", 0x00FFFF, QSize(30, 30), current_);
    right_->move(20, 20);
    left_ = ColorBox("PicMseColor", 0x0000FF, QSize(30, 30), current_);
    left_->move(2, 2);
    alphaLabel_ = NamedLabel("lblAlpha", side);
    leftAlpha_ = AlphaField("spnLeftAlpha", side);
    rightAlpha_ = AlphaField("spnRightAlpha", side);
    // ColorBox gives the swatch its fixed size first, which SetWellColor needs to compose the
    // checkerboard picture.
    clear_ = ColorBox("picClear", gw::core::kCheckerLight, QSize(kBoxSide, kBoxSide), side);
    SetWellColor(clear_, gw::core::kClearPixel);
    // Each field writes its own button's alpha; showColors blocks these signals while it fills the
    // fields itself.
    connect(leftAlpha_, &QSpinBox::valueChanged, this,
            [this](int alpha) { setColorAlpha(gw::tools::kLeftButton, alpha); });
    connect(rightAlpha_, &QSpinBox::valueChanged, this,
            [this](int alpha) { setColorAlpha(gw::tools::kRightButton, alpha); });
    // The starting colour comes from the document; showColors repaints it after every colour or
    // image change.
    transparent_ = ColorBox("picTransparent", session_.document().transparentColor(), QSize(24, 24), side);
    transparentLabel_ = NamedLabel("Label5", side);
    // Its text, however long, wraps within the column instead of widening
    // it; two lines are always kept for it, so a new colour moves nothing.
    transparentLabel_->setWordWrap(true);
    transparentLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    change_ = Named<QPushButton>("cmdChangeTC", side);
    moreColors_ = Named<QPushButton>("cmdMore", side);

    // Mouse tracking delivers MouseMove without a pressed button, which colorHovered needs. The
    // filter lets the panel see presses before the controls do.
    for (QWidget* control : {boxes_, left_, right_, transparent_, clear_}) {
        control->setMouseTracking(true);
        control->installEventFilter(this);
    }
    // findChildren returns the sixteen boxes. A press over a box goes to that box, not to boxes_,
    // so each box needs the filter too.
    for (QWidget* box : boxes_->findChildren<QWidget*>()) {
        box->setMouseTracking(true);
        box->installEventFilter(this);
    }
    // A mouse press on More Colors says which colour it sets; activation
    // from the keyboard always sets the right colour.
    moreColors_->installEventFilter(this);
    connect(moreColors_, &QPushButton::clicked, this, [this] {
        if (!moreByMouse_) chooseMoreColor(0);
        moreByMouse_ = false;
    });
    connect(change_, &QPushButton::clicked, this, [this] { changeTransparentColor(); });

    // The listener receives a bit mask; only colour and image changes repaint the panel.
    session_.addListener([this](unsigned changes) {
        // Another image can keep alpha or not.
        if (changes & (gw::tools::kColorsChanged | gw::tools::kImageChanged)) showColors();
    });
    showColors();
}

void PalettePanel::addTo(QVBoxLayout* column) {
    QWidget* panel = column->parentWidget();
    // The labels are created on the layout's parent widget, the side panel that the column lays
    // out.
    column->addWidget(NamedLabel("Label1", panel));
    auto* colors = new QHBoxLayout;
    colors->addWidget(boxes_);
    auto* currentColumn = new QVBoxLayout;
    currentColumn->addWidget(current_);
    currentColumn->addWidget(NamedLabel("Label4_2", panel));
    currentColumn->addStretch(1);
    colors->addLayout(currentColumn);
    colors->addStretch(1);
    column->addLayout(colors);

    auto* alphaRow = new QHBoxLayout;
    alphaRow->addWidget(clear_);
    alphaRow->addWidget(alphaLabel_);
    alphaRow->addWidget(leftAlpha_);
    alphaRow->addWidget(rightAlpha_);
    alphaRow->addStretch(1);
    column->addLayout(alphaRow);

    // Two line spacings of the label's current font; for example a 16-pixel line spacing keeps 32
    // pixels.
    transparentLabel_->setMinimumHeight(2 * transparentLabel_->fontMetrics().lineSpacing());
    auto* transparentRow = new QHBoxLayout;
    transparentRow->addWidget(transparent_);
    transparentRow->addWidget(transparentLabel_, 1);
    column->addLayout(transparentRow);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(change_);
    buttons->addWidget(moreColors_);
    column->addLayout(buttons);
}

gw::core::Color PalettePanel::leftColor() const { return session_.tools().settings().leftColor; }
gw::core::Color PalettePanel::rightColor() const { return session_.tools().settings().rightColor; }

void PalettePanel::chooseMoreColor(int button) {
    // Any value other than the left button's picks the right colour, matching the keyboard path
    // that passes 0.
    const gw::core::Color start = button == gw::tools::kLeftButton ? leftColor() : rightColor();
    const bool withAlpha = session_.document().paintsAlpha();
    QColor initial = gw::platform::ToQColor(start);
    // The dialog starts from the colour's alpha, and the chosen alpha is kept, only for images
    // that keep alpha.
    if (withAlpha) initial.setAlpha(gw::core::Alpha(start));
    const auto chosen = prompts_.chooseColor(window_, initial, withAlpha);
    // Cancel leaves the optional empty, and nothing reaches the session.
    if (!chosen) return;
    gw::core::Color color = gw::platform::FromQRgb(chosen->rgb());
    if (withAlpha) color = gw::core::WithAlpha(color, chosen->alpha());
    // The session also receives the document's transparent colour along with the chosen colour.
    session_.tools().chooseDrawingColor(button, color, session_.document().transparentColor());
}

void PalettePanel::changeTransparentColor() {
    const auto chosen = prompts_.chooseColor(window_, gw::platform::ToQColor(session_.document().transparentColor()));
    if (!chosen) return;
    // The flag is set before applyTexts so the label shows the new RGB at once. From then on,
    // every language change rebuilds that text as well.
    transparentChanged_ = true;
    session_.setTransparentColor(gw::platform::FromQRgb(chosen->rgb()));
    applyTexts();
}

void PalettePanel::setColorAlpha(int button, int alpha) {
    const gw::core::Color color = button == gw::tools::kLeftButton ? leftColor() : rightColor();
    // An unchanged alpha sends nothing, so the session's listeners get no change for it.
    if (gw::core::Alpha(color) == alpha) return;
    session_.tools().setButtonColor(button, gw::core::WithAlpha(color, alpha));
}

void PalettePanel::applyTexts() {
    alphaLabel_->setToolTip(texts_.text("Texts", "AlphaFields"));
    leftAlpha_->setToolTip(texts_.text("Texts", "LeftAlpha"));
    rightAlpha_->setToolTip(texts_.text("Texts", "RightAlpha"));
    clear_->setToolTip(texts_.text("Texts", "ClearSwatch"));
    if (!transparentChanged_) return;  // until the first change the language's text stands
    const auto c = session_.document().transparentColor();
    // The language's message comes first, then the three channels; for example red 12, green 34
    // and blue 56 give "<message> - RGB (12, 34, 56)".
    transparentLabel_->setText(QStringLiteral("%1 - RGB (%2, %3, %4)")
                                   .arg(texts_.message(kMessageTransparentColor))
                                   .arg(gw::core::Red(c))
                                   .arg(gw::core::Green(c))
                                   .arg(gw::core::Blue(c)));
}

void PalettePanel::showColors() {
    // Images without alpha paint the colours opaque, and show them so.
    const bool withAlpha = session_.document().paintsAlpha();
    const auto shown = [withAlpha](gw::core::Color c) { return withAlpha ? c : gw::core::OpaqueColor(c); };
    SetWellColor(left_, shown(leftColor()));
    SetWellColor(right_, shown(rightColor()));
    // Without alpha, the fields and the clear swatch are disabled rather than hidden, so the
    // layout does not shift.
    for (QWidget* control : std::initializer_list<QWidget*>{alphaLabel_, leftAlpha_, rightAlpha_, clear_})
        control->setEnabled(withAlpha);
    // The blockers keep setValue from calling setColorAlpha. Without them, showing 255 for an
    // image without alpha would write that alpha into the stored colours.
    const QSignalBlocker quietLeft(leftAlpha_);
    const QSignalBlocker quietRight(rightAlpha_);
    leftAlpha_->setValue(withAlpha ? gw::core::Alpha(leftColor()) : 255);
    rightAlpha_->setValue(withAlpha ? gw::core::Alpha(rightColor()) : 255);
    // The transparent box is always painted as a plain colour, with no checkerboard.
    SetBoxColor(transparent_, session_.document().transparentColor());
}

bool PalettePanel::eventFilter(QObject* watched, QEvent* event) {
    auto* control = qobject_cast<QWidget*>(watched);
    // Only widgets are filtered; any other watched object passes its events on unchanged.
    if (control == nullptr) return false;
    if (control == moreColors_) {
        // A press on More Colors is consumed and opens the dialog for the pressed mouse button;
        // its other events reach the button as usual.
        if (event->type() != QEvent::MouseButtonPress) return false;
        moreByMouse_ = true;
        chooseMoreColor(ButtonValue(static_cast<QMouseEvent*>(event)->button()));
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Palette boxes, the panel between them and the transparent box all
        // hand their colour to the button's colour box.
        // The clear swatch paints clear pixels on images that keep alpha.
        if (control == clear_) {
            if (session_.document().paintsAlpha())
                session_.tools().setButtonColor(ButtonValue(mouse->button()), gw::core::kClearPixel);
        } else if (control != left_ && control != right_) {
            session_.tools().setButtonColor(ButtonValue(mouse->button()), ColorAt(control, mouse->position().toPoint()));
        }
        // Every filtered press is consumed, whether or not it set a colour.
        return true;
    }
    if (event->type() == QEvent::MouseMove) {
        // The two colours and the clear swatch read with their alpha.
        const gw::core::Color hovered = control == left_    ? leftColor()
                                        : control == right_ ? rightColor()
                                        : control == clear_ ? gw::core::kClearPixel
                                                            : ColorAt(control, static_cast<QMouseEvent*>(event)->position().toPoint());
        // On images without alpha, the read-out gets the opaque colour, as the boxes show it.
        emit colorHovered(static_cast<long long>(session_.document().paintsAlpha() ? hovered : gw::core::OpaqueColor(hovered)));
    }
    // All other events, including moves after the signal, go on to the control.
    return false;
}
