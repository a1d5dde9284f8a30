#pragma once
// The tool box: the named buttons of the drawing tools and effects, the
// marker beside the active tool's button, and the brush width. It follows
// the session's tool choice; the buttons run their rows of the command table.
#include <QObject>

class CommandTable;
struct WindowAreas;
class QComboBox;
class QFrame;
class QGroupBox;
class QToolButton;
class QWidget;

namespace gw::tools {
class EditSession;
}

class ToolBox : public QObject {
    Q_OBJECT
public:
    // `areas.window` carries one bar of the marker, which reaches past the box.
    ToolBox(gw::tools::EditSession& session, CommandTable& commands, const WindowAreas& areas);

    QFrame* frame() const { return frame_; }
    // The brush-width frame (frameBW with its list cmbBW), shown beside the grid.
    QGroupBox* brushWidthFrame() const { return brushFrame_; }
    // Brush width 1, as at start.
    void resetBrushWidth();
    // The brush-width setting minus 1: 0..4.
    int brushRadius() const;
    void hideBrushWidth();

private:
    void toolChosen();
    void markActiveTool(QToolButton* button);

    gw::tools::EditSession& session_;
    CommandTable& commands_;
    QWidget* window_;
    QFrame* frame_ = nullptr;
    QGroupBox* brushFrame_ = nullptr;
    QComboBox* brushWidth_ = nullptr;
    QWidget* markers_[2] = {};
};
