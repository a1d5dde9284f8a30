// The main window: where its parts sit.
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/Canvas.h"
#include "app/FamilyStrip.h"
#include "app/CommandTable.h"
#include "app/GridView.h"
#include "app/GridZoom.h"
#include "app/LanguageMenu.h"
#include "app/MainWindow.h"
#include "app/NamedWidgets.h"
#include "app/PalettePanel.h"
#include "app/LinesReadOut.h"
#include "app/StatusReadouts.h"
#include "app/ToolBox.h"
#include "app/WindowAreas.h"
#include "tools/tool_descriptors.h"

WindowAreas MainWindow::buildAreas() {
    auto* central = Named<QWidget>("centralArea", this);
    setCentralWidget(central);
    // The side panel beside the grid: the actual-size view, the size, the
    // brush width and the palette.
    auto* side = Named<QWidget>("sidePanel", central);
    return WindowAreas{this, central, side};
}

void MainWindow::layOut(const WindowAreas& areas) {
    QWidget* central = areas.main;
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(6, 4, 6, 6);
    outer->setSpacing(4);

    auto* top = new QHBoxLayout;
    top->addWidget(buildToolBar(central));
    top->addWidget(canvas_->zoom()->zoomBox());
    top->addStretch(1);
    top->addWidget(language_->label());
    top->addWidget(language_->list());
    outer->addLayout(top);

    titleLabel_ = NamedLabel("txtTitle", central);
    outer->addWidget(titleLabel_);

    auto* column = new QVBoxLayout(areas.side);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    // The actual-size view with the colour read-out beside it.
    auto* previewRow = new QHBoxLayout;
    column->addLayout(previewRow);
    auto* previewColumn = new QVBoxLayout;
    previewRow->addLayout(previewColumn);
    canvas_->addPreviewTo(previewColumn);
    previewRow->addWidget(status_->colorReadout(), 1, Qt::AlignBottom);
    column->addWidget(status_->sizeReadout());
    column->addWidget(toolBox_->brushWidthFrame());
    palette_->addTo(column);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(8);
    middle->addWidget(toolBox_->frame(), 0, Qt::AlignTop);
    // The grid takes the room of a window made larger (at a zoom other than
    // the square); the position read-out stays at the bottom.
    middle->addWidget(canvas_->zoom()->scrollArea(), 1);
    middle->addWidget(areas.side, 0, Qt::AlignTop);
    middle->addWidget(familyStrip_->list(), 0, Qt::AlignTop);
    middle->addStretch(0);
    outer->addLayout(middle, 1);
    outer->addWidget(status_->positionReadout());
    outer->addWidget(buildHiddenControls(central));

    // In the square the grid has a fixed size, so the window keeps the size
    // its parts ask for: it follows the texts and the font (no maximising,
    // see the constructor). The zoom lets it be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* MainWindow::buildToolBar(QWidget* area) {
    auto* bar = Named<QFrame>("ToolBar", area);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(1);
    const char* groups[][4] = {{"New", "Open", "Save", nullptr},
                               {"Cut", "Copy", "Paste", "Delete"},
                               {"Undo", "Redo", nullptr, nullptr},
                               {"Help", nullptr, nullptr, nullptr}};
    bool first = true;
    for (const auto& group : groups) {
        if (!first) {
            auto* line = new QFrame(bar);
            line->setFrameShape(QFrame::VLine);
            line->setFrameShadow(QFrame::Sunken);
            row->addWidget(line);
        }
        first = false;
        for (const char* name : group)
            if (name) row->addWidget(commands_->addButton(name, bar));
    }
    return bar;
}

QWidget* MainWindow::buildHiddenControls(QWidget* area) {
    // Controls that carry a text or picture but are never shown: the current
    // path, the grid cursors' pictures and the tool commands' own buttons.
    // The last two only keep their language-file texts, so they are actions:
    // never-shown buttons would still be styled and polished with the window.
    auto* holder = Named<QWidget>("hiddenControls", area);
    holder->hide();
    pathLabel_ = NamedLabel("lblPath", holder);
    for (int i = 0; i < 5; ++i) Named<QAction>(QStringLiteral("cmdCursors_%1").arg(i).toLatin1().constData(), holder);
    for (const char* name : {"cmdInverse", "cmdMoveR", "cmdMoveL", "cmdMoveU", "cmdMoveD", "cmdGray", "cmdBlur",
                             "cmdSharp", "cmdRedo", "cmdUndo"})
        Named<QAction>(name, holder);
    for (const gw::tools::ToolDescriptor& tool : gw::tools::ToolDescriptors())
        Named<QAction>(tool.commandButton, holder);
    return holder;
}
