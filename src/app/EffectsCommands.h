#pragma once
// The effects: flips and quarter turns (Effects menu), one-pixel shifts and
// the colour filters (tool box). Each is one undo step of the session.
#include <QObject>

class QWidget;

namespace gw::tools {
class EditSession;
}

class EffectsCommands : public QObject {
    Q_OBJECT
public:
    EffectsCommands(gw::tools::EditSession& session, QWidget* window);

    void flipHorizontal();
    void flipVertical();
    void rotateLeft();
    void rotateRight();
    void shiftUp();
    void shiftDown();
    void shiftLeft();
    void shiftRight();
    void gray();
    void inverse();
    void blur();
    void sharpen();

signals:
    // The shifts and most filters put the brush-width frame away.
    void brushWidthHidden();

private:
    gw::tools::EditSession& session_;
    QWidget* window_;
};
