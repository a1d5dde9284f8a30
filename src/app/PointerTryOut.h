#pragma once
// Trying a pointer out: the owner window grabs the mouse and the pointer
// takes the shape of an animated cursor wherever it goes, each frame in its
// step's turn from a timer, until the next click. That click (anywhere, since
// the grab brings it to the owner) only ends the try-out; Escape ends it too,
// so the keyboard can always give the pointer back, and so does the owner
// being hidden or another window (a file dialog, a message box) taking over.
// Nothing blocks: the window keeps handling events while the animation runs.
#include <QCursor>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVector>

#include "anicursor/ani_player.h"
#include "anicursor/ani_reader.h"
#include "anicursor/pointer_image.h"

class QWidget;

// A pointer of the picture with its hot spot.
QCursor CursorFromPointerImage(const gw::anicursor::PointerImage& image);

class PointerTryOut : public QObject {
    Q_OBJECT
public:
    explicit PointerTryOut(QWidget* owner);
    ~PointerTryOut() override;

    // Shows `ani` as the pointer and grabs the mouse; when a try-out already
    // runs, the new cursor takes over and the try-out goes on.
    void start(const gw::anicursor::AniCursor& ani);
    // Releases the mouse and gives the pointer its ordinary shape.
    void end();
    bool running() const { return running_; }

    // The frame on show and the pointer made of it (tests read them).
    std::uint32_t frame() const { return player_.frame(); }
    QCursor currentCursor() const;

signals:
    void ended();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showFrame();
    void nextStep();

    QPointer<QWidget> owner_;
    QVector<QCursor> cursors_;
    gw::anicursor::AniPlayer player_;
    QTimer timer_;
    bool running_ = false;
};
