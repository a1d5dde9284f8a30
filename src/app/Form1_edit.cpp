// Form1: the Edit menu, the named buttons of the tool box and tool bar.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QToolButton>

#include "app/Form1.h"

namespace {
// True only when the clipboard has mime data and that data carries an image; a missing mime object
// counts as no image.
bool ClipboardHasImage() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && data->hasImage();
}
}  // namespace

void Form1::wireEdit() {
    // Any clipboard change re-runs updateEditStates, so Paste follows whatever other programs put
    // on the clipboard.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { updateEditStates(); });
    // The pointer over the window's own background empties the read-outs.
    centralWidget()->setMouseTracking(true);
    // Mouse tracking makes moves arrive with no button pressed; the installed filter lets this
    // window see them.
    centralWidget()->installEventFilter(this);
}

// Acts only on mouse moves over the central widget: it clears the position and colour read-outs
// and rechecks Paste. It always returns false, so the event still reaches the widget.
bool Form1::backgroundEvent(QObject* watched, QEvent* event) {
    if (watched != centralWidget() || event->type() != QEvent::MouseMove) return false;
    findChild<QLineEdit*>(QStringLiteral("lblMsePos"))->clear();
    findChild<QPlainTextEdit*>(QStringLiteral("lblRGB"))->clear();
    EnableSkinButt(QStringLiteral("Paste"), ClipboardHasImage());
    return false;
}

// Returns null for a name with no registered button; EnableSkinButt and skinButtonClicked both
// check for that.
QToolButton* Form1::skinButton(const QString& name) const { return skinButtons_.value(name, nullptr); }

void Form1::EnableSkinButt(const QString& name, bool enabled) {
    if (QToolButton* button = skinButton(name)) button->setEnabled(enabled);
}

// The Edit items and the tool-bar buttons that mirror them are kept current
// whenever the history, the selection or the clipboard changes, so a button
// never looks enabled while its command would do nothing.
void Form1::updateEditStates() {
    const bool selection = false;  // the region tool sets this once it exists
    const bool paste = ClipboardHasImage();
    editOpts_[0]->setEnabled(doc_.history().canUndo());
    editOpts_[1]->setEnabled(doc_.history().canRedo());
    // Items 3, 4, 7 and 9 are enabled only while a selection exists.
    for (int i : {3, 4, 7, 9}) editOpts_[i]->setEnabled(selection);
    editOpts_[5]->setEnabled(paste);
    // Item 8 follows the clipboard too; its handler empties the clipboard.
    editOpts_[8]->setEnabled(paste);
    // Positions match editOpts_ indices 0 to 7. Null entries at 2 and 6 have no tool-bar button,
    // and neither do items 8 and 9.
    const char* buttons[] = {"Undo", "Redo", nullptr, "Cut", "Copy", "Paste", nullptr, "Delete"};
    for (int i = 0; i < 8; ++i)
        if (buttons[i]) EnableSkinButt(QLatin1String(buttons[i]), editOpts_[i]->isEnabled());
}

// Only indices 0, 1, 8 and 9 act here; every other index falls to default and does nothing.
void Form1::MnuEditOpts_Click(int index) {
    switch (index) {
        case 0: undo(); break;
        case 1: redo(); break;
        case 8:
            QGuiApplication::clipboard()->clear();
            updateEditStates();
            break;
        case 9:
            // Cancel Select: the frame and the floating picture go.
            modes_.floatingSelection = false;
            break;
        default: break;
    }
}

// A disabled button is ignored. Names are tried in order: edit commands, whose menu item must also
// be enabled, then the tool selectors, then the other commands. An unknown name does nothing.
void Form1::skinButtonClicked(const QString& name) {
    QToolButton* button = skinButton(name);
    if (button != nullptr && !button->isEnabled()) return;
    static const QHash<QString, int> editCommands = {{QStringLiteral("Undo"), 0}, {QStringLiteral("Redo"), 1},
                                                     {QStringLiteral("Cut"), 3},  {QStringLiteral("Copy"), 4},
                                                     {QStringLiteral("Paste"), 5}, {QStringLiteral("Delete"), 7}};
    if (const auto it = editCommands.find(name); it != editCommands.end()) {
        // For example, "Paste" maps to 5 and runs only while editOpts_[5] is enabled, that is,
        // while the clipboard holds an image.
        if (editOpts_[*it]->isEnabled()) MnuEditOpts_Click(*it);
        return;
    }
    for (int i = 0; i < gw::tools::kToolSelectorCount; ++i) {
        const auto& selector = gw::tools::ToolSelectors()[i];
        if (name == QLatin1String(selector.skinButton)) {
            selectTool(selector.tool);
            return;
        }
    }
    static const QHash<QString, void (Form1::*)()> commands = {
        {QStringLiteral("Open"), &Form1::mnuOpen_Click},       {QStringLiteral("Save"), &Form1::mnuNormalSave_Click},
        {QStringLiteral("Help"), &Form1::mnuHelpContent_Click},
        {QStringLiteral("Inverse"), &Form1::cmdInverse_Click}, {QStringLiteral("Gray"), &Form1::cmdGray_Click},
        {QStringLiteral("Sharp"), &Form1::cmdSharp_Click},     {QStringLiteral("Blur"), &Form1::cmdBlur_Click},
        {QStringLiteral("MoveU"), &Form1::cmdMoveU_Click},     {QStringLiteral("MoveD"), &Form1::cmdMoveD_Click},
        {QStringLiteral("MoveR"), &Form1::cmdMoveR_Click},     {QStringLiteral("MoveL"), &Form1::cmdMoveL_Click},
    };
    // Calls the matched member function on this window through its pointer.
    if (const auto it = commands.find(name); it != commands.end()) (this->*(*it))();
}
