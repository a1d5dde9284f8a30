#pragma once
// The canvas: the zoomed grid and the actual-size view in its frame. It
// hands pointer events on the grid to the session, shows what the session
// hands back (the quick feedback of a stroke, the rubber band of a shape),
// the crawling selection frame and the floating picture, opens the text
// dialog for the text tool, and redraws both views whenever the session
// announces a new image. A stroke redraws only the cells it stamped; both
// views show transparency over a checkerboard. The grid's zoom and scroll
// area are its GridZoom's.
#include <QImage>
#include <QObject>
#include <QPoint>
#include <optional>
#include <string>

#include "app/LocalizedDialog.h"
#include "core/checkerboard.h"
#include "core/geometry.h"
#include "core/image.h"
#include "tools/grid_feedback.h"
#include "tools/pointer_types.h"

class GridView;
class GridZoom;
struct WindowAreas;
class LanguageTexts;
class QBoxLayout;
class QFrame;
class QPainter;
class RealView;
class QTimer;
class TextDialog;

namespace gw::tools {
class EditSession;
}

class Canvas : public QObject {
    Q_OBJECT
public:
    Canvas(gw::tools::EditSession& session, const LanguageTexts& texts, DialogContext dialogs, const WindowAreas& areas);

    GridView* grid() const { return grid_; }
    GridZoom* zoom() const { return zoom_; }
    // Whether the transparent colour of a 1- to 24-bit image shows as the
    // checkerboard (an image with alpha shows its transparency so always).
    void setKeyAsChecker(bool on);
    bool keyAsChecker() const { return keyAsChecker_; }
    RealView* real() const { return real_; }
    // The "Actual Size" caption and the actual-size view in its red frame.
    void addPreviewTo(QBoxLayout* column);
    // Redraws the grid and the actual-size view from the document.
    void refresh();
    // The read-out labels of the current language for the pointer handlers.
    void applyTexts();

signals:
    void pointerReadouts(const std::string& position, const std::string& color);
    void fileDropped(const QString& path);
    // A right click on the selection asks for its context menu at `globalPosition`.
    void contextMenuRequested(const QPoint& globalPosition);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void press(int x, int y, int button);
    void move(int x, int y, int buttons);
    void release(int x, int y, int button);
    gw::tools::PointerEvent eventAt(int x, int y, int buttons) const;
    void show(const gw::tools::GridFeedback& feedback);
    void paintOverlay(QPainter& painter) const;
    void placeText(const gw::tools::TextRequest& request);
    void showMessage(int index);
    void placeFrame();
    void toolChosen();
    void followSelection();
    // How the current image's transparency shows.
    gw::core::TransparencyLook look() const;
    void renderArea(const gw::core::IntRect& area, QImage& pixels);

    gw::tools::EditSession& session_;
    const LanguageTexts& texts_;
    DialogContext dialogs_;
    QWidget* window_;
    GridView* grid_ = nullptr;
    GridZoom* zoom_ = nullptr;
    bool keyAsChecker_ = false;
    QWidget* previewArea_ = nullptr;
    QFrame* frame_ = nullptr;
    RealView* real_ = nullptr;
    TextDialog* textDialog_ = nullptr;
    QTimer* frameTimer_ = nullptr;  // makes the selection frame crawl
    QPoint lastPress_;              // where the last button went down, in grid pixels
    gw::core::Image gridPixels_;  // an area of the grid, drawn before it is shown
    std::optional<gw::tools::ShapePreview> preview_;
};
