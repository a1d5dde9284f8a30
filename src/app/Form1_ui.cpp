// Form1: the widgets of the main window, named as the language files know them.
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/NamedWidgets.h"
#include "app/Form1.h"
#include "app/GridView.h"
#include "app/RealView.h"
#include "app/SkinIcons.h"
#include "platform/qt_image.h"

namespace {


// A read-only box with no focus, so clicking it leaves focus, and with it the key table's first
// stop, where it was.
QLineEdit* ReadOut(const char* name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

// The frame's background must auto-fill for its palette's Window colour to show. The palette code
// reads that same role back to learn a box's colour.
QWidget* ColorBox(const char* name, gw::core::Color color, QSize size, QWidget* parent) {
    auto* box = new QFrame(parent);
    box->setObjectName(QLatin1String(name));
    box->setFixedSize(size);
    box->setFrameShape(QFrame::Box);
    box->setAutoFillBackground(true);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Window, gw::platform::ToQColor(color));
    box->setPalette(pal);
    return box;
}

// The fixed palette, box 0 top left to box 15 bottom right.
constexpr gw::core::Color kPalette[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                          0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                          0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

}  // namespace

// Lays out the central area top to bottom: tool bar and language chooser, title, then tool box,
// grid and side panel, then status panel and hidden controls. Other code finds these widgets by
// object name, so the names must stay as they are. `picContainer_` is created here, so this must
// run before `wireTools` connects to it.
void Form1::buildUi() {
    setObjectName(QStringLiteral("Form1"));
    buildMenus();

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralArea"));
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(6, 4, 6, 6);
    outer->setSpacing(4);

    auto* top = new QHBoxLayout;
    top->addWidget(buildToolBar());
    top->addStretch(1);
    auto* lbllang = NamedLabel("lbllang", central);
    top->addWidget(lbllang);
    LstLang_ = new QComboBox(central);
    LstLang_->setObjectName(QStringLiteral("LstLang"));
    LstLang_->setMinimumWidth(120);
    // `activated` fires only on a user's choice, not on programmatic changes, so filling the list
    // does not switch the language.
    connect(LstLang_, &QComboBox::activated, this, [this](int index) {
        if (index >= 0) setLanguage(LstLang_->itemText(index));
    });
    top->addWidget(LstLang_);
    outer->addLayout(top);

    txtTitle_ = NamedLabel("txtTitle", central);
    txtTitle_->setObjectName(QStringLiteral("txtTitle"));
    outer->addWidget(txtTitle_);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(8);
    middle->addWidget(buildToolBox(), 0, Qt::AlignTop);
    picContainer_ = new GridView(central);
    middle->addWidget(picContainer_, 0, Qt::AlignTop);
    middle->addWidget(buildSidePanel(), 0, Qt::AlignTop);
    middle->addStretch(1);
    outer->addLayout(middle);
    outer->addWidget(buildStatusPanel());
    outer->addWidget(buildHiddenControls());
    // The trailing stretch keeps the content at the top when the window is taller than needed.
    outer->addStretch(1);

    setCentralWidget(central);
}

// The action is parented to its menu, which owns it. An empty key sequence leaves it without a
// shortcut, and the name lets `findChild` reach it.
QAction* Form1::addAction(QMenu* menu, const char* name, const QKeySequence& shortcut) {
    auto* action = new QAction(menu);
    action->setObjectName(QLatin1String(name));
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    menu->addAction(action);
    return action;
}

// Separators are named too, so they can be found by name like the other actions.
void Form1::addSeparator(QMenu* menu, const char* name) {
    auto* separator = new QAction(menu);
    separator->setObjectName(QLatin1String(name));
    separator->setSeparator(true);
    menu->addAction(separator);
}

void Form1::buildMenus() {
    auto* bar = menuBar();
    auto menu = [&](const char* name) {
        auto* m = new QMenu(bar);
        m->setObjectName(QLatin1String(name));
        bar->addMenu(m);
        return m;
    };

    QMenu* file = menu("mnuFile");
    addAction(file, "mnuNew", QKeySequence(Qt::CTRL | Qt::Key_N));
    addAction(file, "mnuOpen", QKeySequence(Qt::CTRL | Qt::Key_O));
    addSeparator(file, "sep7");
    addAction(file, "mnuExtract", QKeySequence(Qt::CTRL | Qt::Key_E));
    addSeparator(file, "sep1");
    connect(addAction(file, "mnuNormalSave", QKeySequence(Qt::CTRL | Qt::Key_S)), &QAction::triggered, this,
            [this] { mnuNormalSave_Click(); });
    connect(addAction(file, "mnuSave", QKeySequence(Qt::CTRL | Qt::Key_U)), &QAction::triggered, this,
            [this] { mnuSave_Click(); });
    addAction(file, "mnuExportXcursor");
    addAction(file, "mnuSize", QKeySequence(Qt::CTRL | Qt::Key_I));
    addSeparator(file, "sep2");
    // Six recent-file slots each read their path from the action's data. An empty path is ignored,
    // so an unfilled slot does nothing.
    for (int i = 0; i < 6; ++i) {
        const QByteArray name = "mnuRecentFiles_" + QByteArray::number(i);
        recentFiles_[i] = addAction(file, name.constData());
        connect(recentFiles_[i], &QAction::triggered, this, [this, i] {
            const QString path = recentFiles_[i]->data().toString();
            if (!path.isEmpty()) OPEN_FILE(path);
        });
    }
    addSeparator(file, "sep");
    addAction(file, "mnuAssoc");
    addSeparator(file, "sep5");
    connect(addAction(file, "mnuExit", QKeySequence(Qt::CTRL | Qt::Key_Q)), &QAction::triggered, this,
            [this] { mnuExit_Click(); });

    mnuEdit_ = menu("MnuEdit");
    // The index order is the one `MnuEditOpts_Click` receives. For example, 7 is Delete, and 9 is
    // Alt+Backspace, which the CancelSelect hot key also calls. Slots 2 and 6 have no keys.
    const QKeySequence editKeys[10] = {
        QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y), {},
        QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_V),
        {}, QKeySequence(Qt::Key_Delete), QKeySequence(Qt::SHIFT | Qt::Key_Delete),
        QKeySequence(Qt::ALT | Qt::Key_Backspace)};
    for (int i = 0; i < 10; ++i) {
        const QByteArray name = "MnuEditOpts_" + QByteArray::number(i);
        editOpts_[i] = addAction(mnuEdit_, name.constData(), editKeys[i]);
        // Slots 2 and 6 become separators and are left unconnected, so the menu never passes 2 or
        // 6.
        if (i == 2 || i == 6) {
            editOpts_[i]->setSeparator(true);
            continue;
        }
        connect(editOpts_[i], &QAction::triggered, this, [this, i] { MnuEditOpts_Click(i); });
    }
    addAction(mnuEdit_, "mnuSelectAll", QKeySequence(Qt::CTRL | Qt::Key_A));
    // Edit entries are enabled or disabled afresh each time the menu opens.
    connect(mnuEdit_, &QMenu::aboutToShow, this, [this] { updateEditStates(); });

    QMenu* effects = menu("nmuEffects");
    addAction(effects, "mnuHorz", QKeySequence(Qt::Key_F5));
    addAction(effects, "mnuVert", QKeySequence(Qt::Key_F6));
    addAction(effects, "mnuRotateLeft", QKeySequence(Qt::Key_F7));
    addAction(effects, "mnuRotateRight", QKeySequence(Qt::Key_F8));

    QMenu* other = menu("mnuOther");
    addAction(other, "mnuAni", QKeySequence(Qt::CTRL | Qt::Key_R));
    addAction(other, "nmuAni", QKeySequence(Qt::CTRL | Qt::Key_W));

    QMenu* help = menu("mnuHelp");
    addAction(help, "mnuHelpContent", QKeySequence(Qt::Key_F1));
    addAction(help, "mnuHelpAbout");

    // Commands whose windows are not part of the editor yet stay disabled
    // rather than doing nothing when chosen.
    for (const char* name : {"mnuExtract", "mnuSelectAll"})
        findChild<QAction*>(QLatin1String(name))->setEnabled(false);

    // The grid's context menu for a selection; not on the menu bar.
    mnuPopUp_ = new QMenu(this);
    // The pop-up menu is parented to the window and never added to the menu bar.
    mnuPopUp_->setObjectName(QStringLiteral("mnuPopUp"));
    addAction(mnuPopUp_, "mnuPopCut");
    addAction(mnuPopUp_, "mnuPopCopy");
    addAction(mnuPopUp_, "mnuPopPaste");
    addSeparator(mnuPopUp_, "sep6");
    addAction(mnuPopUp_, "mnuPopDelete");
    addAction(mnuPopUp_, "mnuPopCancel");
}

// Registers the button in `skinButtons_` under its name, which `ShowCur` and `skinButtonClicked`
// use. `gwSkinButton` lets style rules pick it out, and `NoFocus` keeps focus on the grid.
QToolButton* Form1::addSkinButton(QWidget* panel, const char* name) {
    auto* button = new QToolButton(panel);
    button->setObjectName(QLatin1String(name));
    button->setProperty("gwSkinButton", true);
    button->setAutoRaise(true);
    button->setIcon(SkinIcon(QLatin1String(name)));
    button->setIconSize(QSize(20, 20));
    button->setFixedSize(28, 28);
    button->setFocusPolicy(Qt::NoFocus);
    const QString key = QLatin1String(name);
    connect(button, &QToolButton::clicked, this, [this, key] { skinButtonClicked(key); });
    skinButtons_.insert(key, button);
    return button;
}

QFrame* Form1::buildToolBar() {
    toolBar_ = new QFrame(this);
    toolBar_->setObjectName(QStringLiteral("ToolBar"));
    auto* row = new QHBoxLayout(toolBar_);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(1);
    // Groups are padded to four entries with null, and the nulls are skipped below.
    const char* groups[][4] = {{"New", "Open", "Save", nullptr},
                               {"Cut", "Copy", "Paste", "Delete"},
                               {"Undo", "Redo", nullptr, nullptr},
                               {"Help", nullptr, nullptr, nullptr}};
    bool first = true;
    for (const auto& group : groups) {
        // A sunken vertical line goes between groups, but not before the first one.
        if (!first) {
            auto* line = new QFrame(toolBar_);
            line->setFrameShape(QFrame::VLine);
            line->setFrameShadow(QFrame::Sunken);
            row->addWidget(line);
        }
        first = false;
        for (const char* name : group)
            if (name) row->addWidget(addSkinButton(toolBar_, name));
    }
    return toolBar_;
}

QFrame* Form1::buildToolBox() {
    toolBox_ = new QFrame(this);
    toolBox_->setObjectName(QStringLiteral("ToolBox"));
    auto* grid = new QGridLayout(toolBox_);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(2);
    // Twenty buttons are placed two per row: button i goes to row i/2, column i%2. For example,
    // "Text", at index 8, lands in row 4, column 0, giving ten rows in all.
    const char* names[] = {"Pencil", "Eraser", "Line",   "Flood",  "Rect",   "FilledRect", "Ellipse",
                           "FilledEllipse", "Text", "Region", "Picker", "Changer", "Gray", "Inverse",
                           "Blur",   "Sharp",  "MoveL",  "MoveR",  "MoveU",  "MoveD"};
    int i = 0;
    for (const char* name : names) {
        grid->addWidget(addSkinButton(toolBox_, name), i / 2, i % 2);
        ++i;
    }
    // The active-tool marker: two thin bars beside the current tool's button.
    for (int k = 1; k <= 2; ++k) {
        const QByteArray name = "shSelx_" + QByteArray::number(k);
        // Bar 1 is parented to the window and is 29 high, and bar 2 sits in the tool box and is 28
        // high. Both stay hidden until `ShowCur` places them and sets their height to the
        // button's.
        auto* bar = NamedLabel(name.constData(), k == 1 ? static_cast<QWidget*>(this) : toolBox_);
        bar->setProperty("skinElement", QStringLiteral("Sel"));
        bar->setFixedSize(2, k == 1 ? 29 : 28);
        bar->hide();
    }
    return toolBox_;
}

QWidget* Form1::buildSidePanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("sidePanel"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    column->addWidget(NamedLabel("Label6", panel));
    // The actual-size view inside its red frame, centred in a 72 x 72 area.
    auto* realArea = new QWidget(panel);
    realArea->setObjectName(QStringLiteral("realArea"));
    realArea->setFixedSize(72, 72);
    Shape3_ = new QFrame(realArea);
    Shape3_->setObjectName(QStringLiteral("Shape3"));
    Shape3_->setAutoFillBackground(true);
    QPalette red = Shape3_->palette();
    red.setColor(QPalette::Window, QColor(255, 0, 0));
    Shape3_->setPalette(red);
    picReal_ = new RealView(realArea);
    column->addWidget(realArea, 0, Qt::AlignLeft);

    lblD_ = ReadOut("lblD", panel);
    lblD_->setMinimumWidth(180);
    column->addWidget(lblD_);

    // This group box is kept only as a local, and `wireTools` finds it again by the name
    // `frameBW`.
    auto* frameBW = new QGroupBox(panel);
    frameBW->setObjectName(QStringLiteral("frameBW"));
    auto* bw = new QHBoxLayout(frameBW);
    cmbBW_ = new QComboBox(frameBW);
    cmbBW_->setObjectName(QStringLiteral("cmbBW"));
    // Widths 1 to 5 give brush radii 0 to 4 through `BrushRadius`.
    cmbBW_->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                      QStringLiteral("5")});
    bw->addWidget(cmbBW_);
    bw->addStretch(1);
    column->addWidget(frameBW);

    column->addWidget(NamedLabel("Label1", panel));
    auto* colors = new QHBoxLayout;
    // A 96 by 96 grey panel is filled exactly by sixteen 24-pixel boxes. Box i goes to column i%4,
    // row i/4, so box 6 sits at (48, 24).
    auto* pic16Color = new QFrame(panel);
    pic16Color->setObjectName(QStringLiteral("pic16Color"));
    pic16Color->setFixedSize(96, 96);
    pic16Color->setAutoFillBackground(true);
    QPalette gray = pic16Color->palette();
    gray.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    pic16Color->setPalette(gray);
    for (int i = 0; i < 16; ++i) {
        const QByteArray name = "picColor_" + QByteArray::number(i);
        QWidget* box = ColorBox(name.constData(), kPalette[i], QSize(96 / 4, 96 / 4), pic16Color);
        box->move((i % 4) * (96 / 4), (i / 4) * (96 / 4));
    }
    colors->addWidget(pic16Color);
    auto* currentColumn = new QVBoxLayout;
    auto* current = new QWidget(panel);
    current->setFixedSize(52, 52);
    // The right colour's box is created first, so the left one, created later, is stacked above
    // it. The left box covers 2 to 32 and the right one 20 to 50, so they overlap from 20 to 32.
    ColorBox("PicMseColorR", 0x00FFFF, QSize(30, 30), current)->move(20, 20);
    ColorBox("PicMseColor", 0x0000FF, QSize(30, 30), current)->move(2, 2);
    currentColumn->addWidget(current);
    currentColumn->addWidget(NamedLabel("Label4_2", panel));
    currentColumn->addStretch(1);
    colors->addLayout(currentColumn);
    colors->addStretch(1);
    column->addLayout(colors);

    auto* transparentRow = new QHBoxLayout;
    // The transparent box starts with the document's transparent colour.
    transparentRow->addWidget(ColorBox("picTransparent", doc_.TransparentColor, QSize(24, 24), panel));
    auto* label5 = NamedLabel("Label5", panel);
    transparentRow->addWidget(label5, 1);
    column->addLayout(transparentRow);
    auto* buttons = new QHBoxLayout;
    auto* cmdChangeTC = new QPushButton(panel);
    cmdChangeTC->setObjectName(QStringLiteral("cmdChangeTC"));
    auto* cmdMore = new QPushButton(panel);
    cmdMore->setObjectName(QStringLiteral("cmdMore"));
    buttons->addWidget(cmdChangeTC);
    buttons->addWidget(cmdMore);
    column->addLayout(buttons);
    return panel;
}

QWidget* Form1::buildStatusPanel() {
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    auto* position = ReadOut("lblMsePos", panel);
    position->setFixedWidth(220);
    row->addWidget(position);
    // A multi-line text box, because the colour read-out spans more than one line.
    auto* rgb = new QPlainTextEdit(panel);
    rgb->setObjectName(QStringLiteral("lblRGB"));
    rgb->setReadOnly(true);
    rgb->setFocusPolicy(Qt::NoFocus);
    rgb->setFixedHeight(40);
    rgb->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    row->addWidget(rgb, 1);
    return panel;
}

QWidget* Form1::buildHiddenControls() {
    // Controls that carry a text or picture but are never shown: the current
    // path, the grid cursors' pictures and the tool commands' own buttons.
    auto* holder = new QWidget(this);
    holder->setObjectName(QStringLiteral("hiddenControls"));
    // The holder is hidden, so none of its children are ever shown. They exist only to carry their
    // names and texts.
    holder->hide();
    lblPath_ = NamedLabel("lblPath", holder);
    // Five cursor picture buttons are named `cmdCursors_0` to `cmdCursors_4`.
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(holder);
        b->setObjectName(QStringLiteral("cmdCursors_%1").arg(i));
    }
    for (const char* name : {"cmdInverse", "cmdMoveR", "cmdMoveL", "cmdChanger", "cmdPicker", "cmdRegion", "cmdText",
                             "cmdCircleDraw", "cmdFillCircleDraw", "cmdFillBox", "cmdRect", "cmdLine", "cmdErase",
                             "cmdFlood", "cmdPencil", "cmdMoveU", "cmdMoveD", "cmdGray", "cmdBlur", "cmdSharp",
                             "cmdRedo", "cmdUndo"}) {
        auto* b = new QPushButton(holder);
        b->setObjectName(QLatin1String(name));
    }
    return holder;
}

// Centres the actual-size view in the 72 by 72 area and sets the red frame 2 pixels larger on
// every side. The frame is lowered so the view covers all of it but a 2-pixel border. For example,
// a 32 by 32 icon sits at (20, 20) with the frame at (18, 18), 36 by 36.
void Form1::placeFrame() {
    const auto& g = doc_.geometry();
    picReal_->setFixedSize(g.IconWidth, g.IconHeight);
    const int left = (72 - g.IconWidth) / 2, top = (72 - g.IconHeight) / 2;
    picReal_->move(left, top);
    Shape3_->setGeometry(left - 2, top - 2, g.IconWidth + 4, g.IconHeight + 4);
    Shape3_->lower();
}
