/*
 * Tries an animated cursor out as the application's override pointer. start turns every frame into
 * a QCursor and resets the player. A single-shot timer then advances it one step at a time through
 * nextStep and showFrame. The owner's event filter ends it, and end undoes the grab and the
 * override only while running_ is set.
 */
#include "app/PointerTryOut.h"

#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QWidget>

QCursor CursorFromPointerImage(const gw::anicursor::PointerImage& image) {
    QImage picture(image.width, image.height, QImage::Format_ARGB32);
    for (int y = 0; y < image.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < image.width; ++x) {
            // The index is computed in size_t so width times height cannot overflow int. Values
            // are copied unchanged, so they must already be ARGB32.
            line[x] = image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                                   static_cast<std::size_t>(x)];
        }
    }
    return QCursor(QPixmap::fromImage(picture), image.hotSpot.x, image.hotSpot.y);
}

PointerTryOut::PointerTryOut(QWidget* owner) : QObject(owner), owner_(owner) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &PointerTryOut::nextStep);
    owner->installEventFilter(this);
}

// Ending here keeps a destroyed try-out from leaving the override pointer and the grab behind.
PointerTryOut::~PointerTryOut() { end(); }

void PointerTryOut::start(const gw::anicursor::AniCursor& ani) {
    QVector<QCursor> cursors;
    cursors.reserve(static_cast<qsizetype>(ani.frames.size()));
    for (const gw::anicursor::AniFrame& frame : ani.frames) {
        cursors.push_back(CursorFromPointerImage(gw::anicursor::PointerFromPicture(frame.picture, frame.hotSpot)));
    }
    cursors_ = std::move(cursors);
    player_ = gw::anicursor::AniPlayer(ani.steps);
    // The override is pushed only once; a restart replaces it through showFrame, so end's single
    // restore always balances it.
    if (!running_) {
        running_ = true;
        QGuiApplication::setOverrideCursor(currentCursor());
    }
    if (owner_) owner_->grabMouse();
    showFrame();
}

void PointerTryOut::end() {
    timer_.stop();
    if (!running_) return;
    running_ = false;
    if (owner_ && QWidget::mouseGrabber() == owner_) owner_->releaseMouse();
    QGuiApplication::restoreOverrideCursor();
    emit ended();
}

QCursor PointerTryOut::currentCursor() const {
    const std::uint32_t index = player_.frame();
    // A frame index past the list, for example with no frames, shows a blank pointer.
    return index < static_cast<std::uint32_t>(cursors_.size()) ? cursors_[static_cast<qsizetype>(index)]
                                                               : QCursor(Qt::BlankCursor);
}

void PointerTryOut::showFrame() {
    QGuiApplication::changeOverrideCursor(currentCursor());
    // With an empty player no timer starts and the frame stays.
    if (!player_.empty()) timer_.start(static_cast<int>(player_.delayMs()));
}

void PointerTryOut::nextStep() {
    // A timeout already queued before end does nothing.
    if (!running_) return;
    player_.advance();
    showFrame();
}

bool PointerTryOut::eventFilter(QObject* watched, QEvent* event) {
    if (!running_ || watched != owner_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            end();
            return true;  // the click that ends the try-out does nothing else
        case QEvent::MouseMove:
            // The grab can be lost while running, so the next move takes it back.
            if (QWidget::mouseGrabber() != owner_) owner_->grabMouse();
            return false;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                end();
                return true;
            }
            return false;
        case QEvent::Hide:
        case QEvent::WindowDeactivate:  // another window (a file or message box) takes over
            end();
            // Returns false so the owner still handles Hide or deactivation itself.
            return false;
        default:
            return false;
    }
}
