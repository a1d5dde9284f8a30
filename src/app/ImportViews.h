#pragma once
// The two kinds of picture boxes of the import window: the source picture at
// its natural size with the red area frame (`picInner`), and a preview at
// actual size (`picFill`, `picRatio`).
#include <QWidget>

#include "core/image.h"
#include "import/area.h"

// Shows a picture of any size without copying it: each paint converts only
// the part that is exposed, so a picture of 8000 x 8000 pixels scrolls as
// quickly as a small one. Mouse positions are reported in picture pixels.
class PictureView : public QWidget {
    Q_OBJECT
public:
    // `picture` must outlive the view.
    PictureView(const gw::core::Image& picture, QWidget* parent = nullptr);

    void setFrame(const gw::import::PixelArea& frame, bool visible);
    const gw::import::PixelArea& frame() const { return frame_; }
    bool frameVisible() const { return frameVisible_; }

signals:
    void pressed(int x, int y);
    void moved(int x, int y);
    void released();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QRect frameRect() const;

    const gw::core::Image& picture_;
    gw::import::PixelArea frame_;
    bool frameVisible_ = false;
};

// A preview at actual size on a sunken well of `wellSize` pixels square,
// drawn at the well's top-left corner like the icon it becomes.
class PreviewBox : public QWidget {
    Q_OBJECT
public:
    PreviewBox(const char* name, int wellSize, QWidget* parent = nullptr);
    void showPicture(const gw::core::Image& picture);
    const gw::core::Image& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    gw::core::Image picture_;
};
