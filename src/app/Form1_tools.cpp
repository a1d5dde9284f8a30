// Form1: tool selection, the key table and the grid's pointer handlers.
#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QToolButton>

#include "app/Form1.h"
#include "app/GridView.h"
#include "app/RealView.h"
#include "platform/grid_cursors.h"
#include "platform/qt_image.h"
#include "tools/hot_keys.h"

using gw::tools::Tool;

// Creates the pointer controller over the document's image and wires the grid to it. The palette
// code reads and writes `controller_->settings()` without a check, so this must run before
// `updateColorBoxes` or `BrushRadius` changes. The overlay painter redraws the current shape
// preview on each grid repaint.
void Form1::wireTools() {
    controller_ = std::make_unique<gw::tools::PointerController>(doc_.image());
    frameBW_ = findChild<QGroupBox*>(QStringLiteral("frameBW"));
    // Index 0 is the marker bar parented to the window and index 1 the one inside the tool box,
    // and `ShowCur` places them differently.
    shSelx_[0] = findChild<QWidget*>(QStringLiteral("shSelx_1"));
    shSelx_[1] = findChild<QWidget*>(QStringLiteral("shSelx_2"));
    connect(picContainer_, &GridView::pointerPressed, this, &Form1::gridPress);
    connect(picContainer_, &GridView::pointerMoved, this, &Form1::gridMove);
    connect(picContainer_, &GridView::pointerReleased, this, &Form1::gridRelease);
    picContainer_->setOverlayPainter([this](QPainter& p) { paintPreview(p); });
    // The signal's index is ignored because `BrushRadius` reads the shown text instead.
    connect(cmbBW_, &QComboBox::currentIndexChanged, this, [this](int) {
        controller_->settings().brushRadius = BrushRadius();
    });
    // Every key passes the key table first, as long as this window is active.
    qApp->installEventFilter(this);
}

// Turns the shown width into a radius: "1" gives 0 and "5" gives 4.
int Form1::BrushRadius() const { return cmbBW_->currentText().toInt() - 1; }

// Dropping the preview and asking the grid to repaint removes any half-drawn outline left by the
// previous tool.
void Form1::clearToolModes() {
    modes_.clear();
    preview_.reset();
    picContainer_->update();
}

// The order matters: the modes are cleared before the new tool is selected into them, and the
// controller learns the tool after that. The selector entry supplies the brush frame's visibility,
// the skin button to mark and the grid cursor slot. Choosing Region disables the Cut, Copy and
// Delete skin buttons.
void Form1::selectTool(Tool tool) {
    const auto& info = gw::tools::SelectorFor(tool);
    if (tool == Tool::Region)
        for (const char* name : {"Cut", "Copy", "Delete"}) EnableSkinButt(QLatin1String(name), false);
    // `Unchanged` leaves the brush-width frame as it was. `Shown` shows it, and any other value
    // hides it.
    if (info.brushFrame != gw::tools::BrushFrame::Unchanged)
        frameBW_->setVisible(info.brushFrame == gw::tools::BrushFrame::Shown);
    clearToolModes();
    modes_.select(tool);
    controller_->setTool(tool);
    ShowCur(skinButton(QLatin1String(info.skinButton)));
    picContainer_->setCursor(gw::platform::GridCursor(info.cursorSlot));
    // Focusing the grid and activating the window makes the next key press reach the key table,
    // with the grid as its first stop.
    picContainer_->setFocus();
    activateWindow();
}

// A null button is ignored. The `activeTool` property becomes true on the given button only. The
// unpolish and polish steps make the style reapply its property-based rules, which a property
// change alone does not do.
void Form1::ShowCur(QToolButton* button) {
    if (button == nullptr) return;
    for (auto* button2 : skinButtons_) button2->setProperty("activeTool", button2 == button);
    for (auto* b : skinButtons_) {
        b->style()->unpolish(b);
        b->style()->polish(b);
    }
    // Two thin bars beside the active tool's button: one on the window, one in the tool box.
    const QPoint inWindow = button->mapTo(this, QPoint(0, 0));
    // The window's bar sits 4 pixels left of the button. For example, a button at window point
    // (10, 100) puts the bar at (6, 100).
    shSelx_[0]->move(inWindow.x() - 4, inWindow.y());
    shSelx_[0]->setFixedHeight(button->height());
    shSelx_[0]->show();
    shSelx_[0]->raise();
    const QPoint inBox = button->mapTo(toolBox_, QPoint(0, 0));
    // The tool box's bar sits 1 pixel past the button's right edge. For example, a 28-wide button
    // at (30, 4) puts it at (59, 4).
    shSelx_[1]->move(inBox.x() + button->width() + 1, inBox.y());
    shSelx_[1]->setFixedHeight(button->height());
    shSelx_[1]->show();
    shSelx_[1]->raise();
}

// Returns false when the table has no entry for this key and shift state, so the key carries on
// normally. An entry holds either a tool or a command.
bool Form1::runHotKey(int key, int shift) {
    const auto action = gw::tools::HotKeyFor(key, shift);
    if (!action) return false;
    if (action->tool) {
        selectTool(*action->tool);
        return true;
    }
    using gw::tools::Command;
    switch (*action->command) {
        case Command::Gray: cmdGray_Click(); break;
        case Command::Inverse: cmdInverse_Click(); break;
        case Command::Blur: cmdBlur_Click(); break;
        case Command::Sharpen: cmdSharp_Click(); break;
        case Command::CancelSelect: MnuEditOpts_Click(9); break;
        case Command::ShiftUp: cmdMoveU_Click(); break;
        case Command::ShiftDown: cmdMoveD_Click(); break;
        case Command::ShiftLeft: cmdMoveL_Click(); break;
        case Command::ShiftRight: cmdMoveR_Click(); break;
    }
    return true;
}

namespace {
// The key table's code for a key press: the letter for letter keys (Qt gives
// them the upper-case letter's code), the old key codes for Esc and arrows.
int KeyCode(const QKeyEvent* key) {
    // Letter keys that carry the keypad modifier fall through to the switch. Any key not listed
    // gives 0, which `eventFilter` treats as no hot key.
    const int k = key->key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z && !(key->modifiers() & Qt::KeypadModifier)) return k;
    switch (k) {
        case Qt::Key_Escape: return gw::tools::kKeyEscape;
        case Qt::Key_Left: return gw::tools::kKeyLeft;
        case Qt::Key_Right: return gw::tools::kKeyRight;
        case Qt::Key_Up: return gw::tools::kKeyUp;
        case Qt::Key_Down: return gw::tools::kKeyDown;
        default: return 0;
    }
}
}  // namespace

// This filter is installed on the application and on the colour controls, so it sees every
// object's events. The first handler that returns true consumes the event, and anything left goes
// to the base class.
bool Form1::eventFilter(QObject* watched, QEvent* event) {
    // The window sees every key first. A key press travels from the focus
    // widget up through its parents; it is looked up once, at its first stop.
    if (event->type() == QEvent::KeyPress && QApplication::activeModalWidget() == nullptr) {
        auto* widget = qobject_cast<QWidget*>(watched);
        QWidget* focus = QApplication::focusWidget();
        // A key press passes the application filter at every widget it bubbles through. Accepting
        // only the focus widget, or the window itself when nothing has focus, runs each hot key
        // once.
        const bool firstStop = widget != nullptr && (widget == focus || (focus == nullptr && widget == this));
        if (firstStop && widget->window() == this) {
            auto* key = static_cast<QKeyEvent*>(event);
            const int code = KeyCode(key);
            // The keypad modifier is stripped so that arrows reported with it give the same shift
            // value as plain arrows.
            if (code != 0 && runHotKey(code, ShiftValue(key->modifiers() & ~Qt::KeypadModifier))) return true;
        }
    }
    if (watched == picContainer_ && gridDropEvent(event)) return true;
    if (paletteEvent(watched, event)) return true;
    if (backgroundEvent(watched, event)) return true;
    return QMainWindow::eventFilter(watched, event);
}

// The controller's geometry turns widget pixels into units. The fourth argument is unused here and
// in the two handlers below.
void Form1::gridPress(int x, int y, int button, int) {
    const auto g = controller_->geometry();
    applyPointerResult(controller_->press({button, g.unitsFromWidgetX(x), g.unitsFromWidgetY(y)}));
}

void Form1::gridMove(int x, int y, int buttons, int) {
    const auto g = controller_->geometry();
    applyPointerResult(controller_->move({buttons, g.unitsFromWidgetX(x), g.unitsFromWidgetY(y)}));
}

void Form1::gridRelease(int x, int y, int button, int) {
    const auto g = controller_->geometry();
    applyPointerResult(controller_->release({button, g.unitsFromWidgetX(x), g.unitsFromWidgetY(y)}));
}

// Applies the controller's result in a fixed order: stamped cells, picked colours, preview,
// deferred text, the modified flag, the undo snapshot, a full repaint and the read-outs.
void Form1::applyPointerResult(const gw::tools::PointerResult& r) {
    const auto g = controller_->geometry();
    if (r.stamped) {
        // The cell range is half-open, while `paintCell` takes an inclusive right and bottom,
        // hence the -1. For example, an interior with x0 10 and x1 18 paints columns 10 to 17.
        for (int cy = r.stamped->cells.y0; cy < r.stamped->cells.y1; ++cy)
            for (int cx = r.stamped->cells.x0; cx < r.stamped->cells.x1; ++cx) {
                const auto cell = g.cellInterior(cx, cy);
                picContainer_->paintCell(cell.x0, cell.y0, cell.x1 - 1, cell.y1 - 1, r.stamped->color);
            }
        // The actual-size view is refreshed once, after all cells are painted.
        picReal_->showImage(doc_.image());
    }
    if (r.picked) updateColorBoxes();
    // Any other preview change leaves the current preview as it is.
    if (r.preview == gw::tools::PointerResult::PreviewChange::Show) {
        preview_ = r.previewShape;
        picContainer_->update();
    } else if (r.preview == gw::tools::PointerResult::PreviewChange::Hide) {
        preview_.reset();
        picContainer_->update();
    }
    if (r.text) {
        // The dialog opens once the press has been handled, so its own event
        // loop does not take the grid's button release.
        const gw::tools::TextRequest request = *r.text;
        QMetaObject::invokeMethod(this, [this, request] { placeText(request); }, Qt::QueuedConnection);
    }
    if (r.imageModified) doc_.modified = true;
    // A text press takes its snapshot once the dialog has closed (placeText).
    if (r.pushUndo && !r.text) pushUndo();
    // A full repaint also waits for the text dialog when a text request is pending.
    if (r.repaintAll && !r.text) refreshGrid();
    // The colour read-out arrives with CRLF line ends, which are turned into plain newlines for
    // the text box.
    if (r.readoutsChanged) {
        findChild<QLineEdit*>(QStringLiteral("lblMsePos"))->setText(QString::fromStdString(r.positionReadout));
        findChild<QPlainTextEdit*>(QStringLiteral("lblRGB"))
            ->setPlainText(QString::fromStdString(r.colorReadout).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
}

// Maps the preview's unit corners to widget pixels. The mitre join keeps rectangle corners square.
// `normalized` gives a positive size when the drag went up or left. Any kind other than Line or
// Rectangle is drawn as an ellipse.
void Form1::paintPreview(QPainter& p) const {
    if (!preview_) return;
    const auto g = controller_->geometry();
    const auto& s = *preview_;
    QPen pen(gw::platform::ToQColor(s.color), s.penWidthPixels);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(s.filled ? QBrush(gw::platform::ToQColor(s.color)) : Qt::NoBrush);
    const QPointF a(g.widgetFromUnitsX(s.x0), g.widgetFromUnitsY(s.y0));
    const QPointF b(g.widgetFromUnitsX(s.x1), g.widgetFromUnitsY(s.y1));
    using Kind = gw::tools::ShapePreview::Kind;
    if (s.kind == Kind::Line) p.drawLine(a, b);
    else if (s.kind == Kind::Rectangle) p.drawRect(QRectF(a, b).normalized());
    else p.drawEllipse(QRectF(a, b).normalized());
}
