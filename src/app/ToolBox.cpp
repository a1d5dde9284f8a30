#include "app/ToolBox.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

#include "app/CommandTable.h"
#include "app/NamedWidgets.h"
#include "app/WindowAreas.h"
#include "tools/edit_session.h"
#include "tools/tool_descriptors.h"

namespace {

// Below the tools' buttons, two columns, top to bottom.
constexpr const char* kEffectButtons[] = {"Gray", "Inverse", "Blur", "Sharp", "MoveL", "MoveR", "MoveU", "MoveD"};

}  // namespace

ToolBox::ToolBox(gw::tools::EditSession& session, CommandTable& commands, const WindowAreas& areas)
    : QObject(areas.window), session_(session), commands_(commands), window_(areas.window) {
    frame_ = Named<QFrame>("ToolBox", areas.main);
    auto* grid = new QGridLayout(frame_);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(2);
    int i = 0;
    const auto place = [&](const char* name) {
        grid->addWidget(commands_.addButton(name, frame_), i / 2, i % 2);
        ++i;
    };
    for (const gw::tools::ToolDescriptor& tool : gw::tools::ToolDescriptors()) place(tool.skinButton);
    for (const char* name : kEffectButtons) place(name);
    // The active-tool marker: two thin bars beside the current tool's button.
    for (int k = 1; k <= 2; ++k) {
        const QByteArray name = "shSelx_" + QByteArray::number(k);
        auto* bar = NamedLabel(name.constData(), k == 1 ? areas.window : static_cast<QWidget*>(frame_));
        bar->setFixedSize(2, k == 1 ? 29 : 28);
        bar->hide();
        markers_[k - 1] = bar;
    }

    brushFrame_ = Named<QGroupBox>("frameBW", areas.side);
    // Hidden, it keeps its room: nothing below it moves when a tool changes.
    QSizePolicy keepRoom = brushFrame_->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    brushFrame_->setSizePolicy(keepRoom);
    auto* row = new QHBoxLayout(brushFrame_);
    brushWidth_ = Named<QComboBox>("cmbBW", brushFrame_);
    brushWidth_->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                           QStringLiteral("5")});
    row->addWidget(brushWidth_);
    row->addStretch(1);
    connect(brushWidth_, &QComboBox::currentIndexChanged, this,
            [this](int) { session_.tools().setBrushRadius(brushRadius()); });

    session_.addListener([this](unsigned changes) {
        if (changes & gw::tools::kToolChanged) toolChosen();
    });
}

void ToolBox::resetBrushWidth() {
    brushWidth_->setCurrentIndex(0);
    session_.tools().setBrushRadius(brushRadius());
}

int ToolBox::brushRadius() const { return brushWidth_->currentText().toInt() - 1; }

void ToolBox::hideBrushWidth() { brushFrame_->hide(); }

void ToolBox::toolChosen() {
    const auto& selector = gw::tools::DescriptorFor(session_.tools().tool());
    if (selector.brushFrame != gw::tools::BrushFrame::Unchanged)
        brushFrame_->setVisible(selector.brushFrame == gw::tools::BrushFrame::Shown);
    markActiveTool(commands_.button(QLatin1String(selector.skinButton)));
}

void ToolBox::markActiveTool(QToolButton* button) {
    if (button == nullptr) return;
    // The property only tells which button is the active tool's: the skin's
    // selectors name no properties, so no button needs styling again.
    for (QToolButton* b : commands_.buttons()) b->setProperty("activeTool", b == button);
    // Two thin bars beside the active tool's button: one on the window, one in the tool box.
    const QPoint inWindow = button->mapTo(window_, QPoint(0, 0));
    markers_[0]->move(inWindow.x() - 4, inWindow.y());
    markers_[0]->setFixedHeight(button->height());
    markers_[0]->show();
    markers_[0]->raise();
    const QPoint inBox = button->mapTo(frame_, QPoint(0, 0));
    markers_[1]->move(inBox.x() + button->width() + 1, inBox.y());
    markers_[1]->setFixedHeight(button->height());
    markers_[1]->show();
    markers_[1]->raise();
}
