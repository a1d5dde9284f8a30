/*
 * Ties the edit session to the drawing grid, its zoom control and the actual-size preview. The
 * grid's pointer events are turned into image units and passed to the session. The feedback that
 * comes back decides what is repainted, which shape preview is drawn, and which text dialog,
 * context menu or message opens later through queued calls. Change notifications from the session
 * drive the refresh, the cursor for a new tool and the crawl timer of the selection frame. The
 * grid asks for its pixels through the renderer callback, which draws with look().
 */
#include "app/Canvas.h"

#include <QBoxLayout>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QMetaObject>
#include <QMimeData>
#include <QPainter>
#include <QTimer>
#include <QUrl>

#include "app/GridView.h"
#include "app/GridZoom.h"
#include "app/LanguageTexts.h"
#include "app/NamedWidgets.h"
#include "app/RealView.h"
#include "app/SelectionOverlay.h"
#include "app/TextDialog.h"
#include "app/WindowAreas.h"
#include "core/grid_render.h"
#include "core/message_numbers.h"
#include "platform/grid_cursors.h"
#include "platform/native_path.h"
#include "platform/qt_image.h"
#include "platform/text_raster.h"
#include "platform/user_prompts.h"
#include "tools/edit_session.h"

namespace {

// The actual-size view sits centred in a square of this many pixels.
constexpr int kPreviewSide = 72;
// The selection frame swaps its dash pattern this often.
constexpr int kFrameCrawlMilliseconds = 500;

}  // namespace

Canvas::Canvas(gw::tools::EditSession& session, const LanguageTexts& texts, DialogContext dialogs,
               const WindowAreas& areas)
    : QObject(areas.window), session_(session), texts_(texts), dialogs_(std::move(dialogs)), window_(areas.window) {
    grid_ = new GridView(areas.main);
    zoom_ = new GridZoom(grid_, areas.main, areas.window);
    // The fourth argument of each pointer signal is ignored; only position and buttons reach the
    // session.
    connect(grid_, &GridView::pointerPressed, this, [this](int x, int y, int b, int) { press(x, y, b); });
    connect(grid_, &GridView::pointerMoved, this, [this](int x, int y, int b, int) { move(x, y, b); });
    connect(grid_, &GridView::pointerReleased, this, [this](int x, int y, int b, int) { release(x, y, b); });
    grid_->setOverlayPainter([this](QPainter& p) { paintOverlay(p); });
    // Pixels are drawn into gridPixels_ first and then converted into the QImage the grid
    // supplies.
    grid_->setRenderer([this](const gw::core::IntRect& area, QImage& pixels) { renderArea(area, pixels); });
    grid_->setAcceptDrops(true);
    // Drag and drop on the grid is handled in eventFilter.
    grid_->installEventFilter(this);

    previewArea_ = Named<QWidget>("realArea", areas.side);
    previewArea_->setFixedSize(kPreviewSide, kPreviewSide);
    frame_ = Named<QFrame>("Shape3", previewArea_);
    frame_->setAutoFillBackground(true);
    // The red frame sits behind the actual-size view; placeFrame sizes it 2 pixels larger on each
    // side.
    QPalette red = frame_->palette();
    red.setColor(QPalette::Window, QColor(255, 0, 0));
    frame_->setPalette(red);
    real_ = new RealView(previewArea_);

    frameTimer_ = new QTimer(this);
    frameTimer_->setObjectName(QStringLiteral("Timer1"));
    frameTimer_->setInterval(kFrameCrawlMilliseconds);
    connect(frameTimer_, &QTimer::timeout, this, [this] {
        // tick reports whether the dash pattern changed, and the grid is repainted only then.
        if (session_.tools().selection().tick()) grid_->update();
    });

    // One notification may carry several flags, and each is handled on its own; a tool change also
    // re-checks the crawl.
    session_.addListener([this](unsigned changes) {
        if (changes & gw::tools::kImageChanged) refresh();
        if (changes & gw::tools::kToolChanged) toolChosen();
        if (changes & (gw::tools::kSelectionChanged | gw::tools::kToolChanged)) followSelection();
    });
}

void Canvas::addPreviewTo(QBoxLayout* column) {
    column->addWidget(NamedLabel("Label6", column->parentWidget()));
    column->addWidget(previewArea_, 0, Qt::AlignLeft);
}

gw::core::TransparencyLook Canvas::look() const {
    const auto& document = session_.document();
    // The key colour shows as a checkerboard only when the option is on and the document does not
    // paint alpha.
    return {document.transparentColor(), keyAsChecker_ && !document.paintsAlpha()};
}

void Canvas::setKeyAsChecker(bool on) {
    keyAsChecker_ = on;
    // A refresh redraws both views with the new look.
    refresh();
}

void Canvas::renderArea(const gw::core::IntRect& area, QImage& pixels) {
    const auto& document = session_.document();
    const gw::core::GridGeometry& g = grid_->gridGeometry();
    // A pitch of 0 together with a request for the whole kGridPixels square takes the full-grid
    // render; any other request renders just that area.
    if (g.pitch == 0 && area == gw::core::IntRect{0, 0, gw::core::kGridPixels, gw::core::kGridPixels})
        gw::core::RenderGrid(document.image(), g, document.gridBackground(), gridPixels_, look());
    else
        gw::core::RenderGridArea(document.image(), g, document.gridBackground(), look(), area, gridPixels_);
    gw::platform::ToQImage(gridPixels_, pixels);
}

void Canvas::refresh() {
    const auto& document = session_.document();
    // The grid's cells are drawn when next shown.
    const gw::core::GridColors colors = gw::core::GridColorsFor(document.gridBackground());
    placeFrame();
    zoom_->showImageOf(document.image().width(), document.image().height());
    grid_->invalidate();
    real_->showImage(gw::core::ShownImage(document.image(), look()));
    // The one-pixel outline around the actual-size view lies on the area under it.
    previewArea_->setProperty("outlineColor", QVariant::fromValue(static_cast<uint>(colors.outline)));
    previewArea_->update();
}

void Canvas::applyTexts() {
    zoom_->setFitText(LanguageTexts::PlainCaption(texts_.text("Form1", "mnuZoomFit")));
    session_.tools().pointer().setReadoutTexts(
        {texts_.messages()[gw::core::kMessagePointerPosition], texts_.messages()[gw::core::kMessageColorValue],
         texts_.text("Texts", "PositionIs").toStdString()});
}

void Canvas::placeFrame() {
    const auto& g = session_.document().geometry();
    real_->setFixedSize(g.iconWidth, g.iconHeight);
    // An image larger than 64 pixels widens the square around it.
    const int side = std::max(kPreviewSide, std::max(g.iconWidth, g.iconHeight) + 8);
    previewArea_->setFixedSize(side, side);
    const int left = (side - g.iconWidth) / 2, top = (side - g.iconHeight) / 2;
    real_->move(left, top);
    frame_->setGeometry(left - 2, top - 2, g.iconWidth + 4, g.iconHeight + 4);
    // Lowered so that the view draws over it and only its 2-pixel rim shows.
    frame_->lower();
}

void Canvas::toolChosen() {
    // A shape preview left by the previous tool is dropped.
    preview_.reset();
    grid_->update();
    grid_->setCursor(gw::platform::GridCursor(gw::tools::DescriptorFor(session_.tools().tool()).cursorSlot));
    // Focus goes to the grid and the window is activated, so keys reach the grid after a tool is
    // picked.
    grid_->setFocus();
    window_->activateWindow();
}

void Canvas::followSelection() {
    // The frame crawls while the Region tool is on.
    const bool crawling = session_.tools().selection().crawling();
    // The timer is started only when idle, because restarting it would reset its interval.
    if (crawling && !frameTimer_->isActive()) frameTimer_->start();
    if (!crawling) frameTimer_->stop();
    grid_->update();
}

gw::tools::PointerEvent Canvas::eventAt(int x, int y, int buttons) const {
    const gw::core::GridGeometry& g = grid_->gridGeometry();
    return {buttons, g.unitsFromWidgetX(x), g.unitsFromWidgetY(y)};
}

void Canvas::press(int x, int y, int button) {
    // The press point is kept so that a context menu asked for later opens where the press was.
    lastPress_ = QPoint(x, y);
    show(session_.press(eventAt(x, y, button)));
}

void Canvas::move(int x, int y, int buttons) { show(session_.move(eventAt(x, y, buttons))); }

void Canvas::release(int x, int y, int button) { show(session_.release(eventAt(x, y, button))); }

void Canvas::show(const gw::tools::GridFeedback& r) {
    const gw::core::GridGeometry& g = grid_->gridGeometry();
    if (r.stamped) {
        // Only the stamped cells are drawn again, from the image.
        const gw::core::Image& image = session_.document().image();
        for (const gw::core::IntRect& stamp : r.stamped->stamps) {
            // Each stamp is clipped to the image; for example, x0 = -2 becomes 0, and a stamp that
            // lies wholly outside ends up empty and is skipped.
            const int x0 = std::max(stamp.x0, 0), y0 = std::max(stamp.y0, 0);
            const int x1 = std::min(stamp.x1, image.width()), y1 = std::min(stamp.y1, image.height());
            if (x1 <= x0 || y1 <= y0) continue;
            // The interiors of the first and last stamped pixels bound the widget rectangle to
            // repaint; its far edges are clipped to the widget's size.
            const gw::core::IntRect first = g.cellInterior(x0, y0), last = g.cellInterior(x1 - 1, y1 - 1);
            grid_->repaintArea({first.x0, first.y0, std::min(last.x1, g.widgetWidth()), std::min(last.y1, g.widgetHeight())});
        }
        // The actual-size view is always redrawn whole.
        real_->showImage(gw::core::ShownImage(image, look()));
    }
    // Any other preview change leaves preview_ as it was.
    if (r.preview == gw::tools::GridFeedback::PreviewChange::Show) {
        preview_ = r.previewShape;
        grid_->update();
    } else if (r.preview == gw::tools::GridFeedback::PreviewChange::Hide) {
        preview_.reset();
        grid_->update();
    }
    if (r.text) {
        // The dialog opens once the press has been handled, so its own event
        // loop does not take the grid's button release.
        const gw::tools::TextRequest request = *r.text;
        QMetaObject::invokeMethod(this, [this, request] { placeText(request); }, Qt::QueuedConnection);
    }
    if (r.readoutsChanged) emit pointerReadouts(r.positionReadout, r.colorReadout);
    // The hand cursor stays until toolChosen sets the tool's cursor again.
    if (r.handCursor) grid_->setCursor(Qt::OpenHandCursor);
    // The menu and the message box open once the event has been handled, so
    // neither takes the button release that follows.
    if (r.contextMenu) {
        const QPoint at = grid_->mapToGlobal(lastPress_);
        QMetaObject::invokeMethod(this, [this, at] { emit contextMenuRequested(at); }, Qt::QueuedConnection);
    }
    if (r.message) {
        const int index = *r.message;
        QMetaObject::invokeMethod(this, [this, index] { showMessage(index); }, Qt::QueuedConnection);
    }
}

void Canvas::showMessage(int index) {
    // With no message function the box shows empty text.
    const QString text = dialogs_.message ? dialogs_.message(index) : QString();
    const QString title = QStringLiteral("Glyphwright");
    if (dialogs_.prompts != nullptr) dialogs_.prompts->inform(window_, text, title);
    else gw::platform::QtUserPrompts().inform(window_, text, title);
}

void Canvas::paintOverlay(QPainter& p) const {
    const gw::core::GridGeometry& g = grid_->gridGeometry();
    PaintSelectionOverlay(p, session_.tools().selection(), g);
    if (!preview_) return;
    const auto& s = *preview_;
    // The pen is as wide as the brush's cells at the zoom shown.
    const double penWidth = g.pitch > 0 ? s.penWidthPixels * g.pitch / static_cast<double>(g.cellWidth) : s.penWidthPixels;
    QPen pen(gw::platform::ToQColor(s.color), penWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(s.filled ? QBrush(gw::platform::ToQColor(s.color)) : Qt::NoBrush);
    const QPointF a(g.widgetFromUnitsX(s.x0), g.widgetFromUnitsY(s.y0));
    const QPointF b(g.widgetFromUnitsX(s.x1), g.widgetFromUnitsY(s.y1));
    using Kind = gw::tools::ShapePreview::Kind;
    if (s.kind == Kind::Line) p.drawLine(a, b);
    else if (s.kind == Kind::Rectangle) p.drawRect(QRectF(a, b).normalized());
    else p.drawEllipse(QRectF(a, b).normalized());
}

void Canvas::placeText(const gw::tools::TextRequest& request) {
    // Hidden, not destroyed, between uses: the text and the font stay.
    if (textDialog_ == nullptr) textDialog_ = new TextDialog(dialogs_, {}, window_);
    session_.placeText([&](gw::core::Image& image) {
        const auto choice = textDialog_->ask(request.color);
        // A cancelled dialog or empty text returns false and draws nothing.
        if (!choice || choice->text.isEmpty()) return false;
        gw::platform::DrawTextAt(image, choice->text, choice->font, request.cellX, request.cellY, choice->color);
        return true;
    });
}

bool Canvas::eventFilter(QObject* watched, QEvent* event) {
    // Only the grid is watched; other objects' events pass through.
    if (watched != grid_) return false;
    if (event->type() == QEvent::DragEnter) {
        auto* enter = static_cast<QDragEnterEvent*>(event);
        // The event is consumed whether or not it is accepted, so the grid itself never handles
        // drags.
        if (enter->mimeData()->hasUrls()) enter->acceptProposedAction();
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QList<QUrl> urls = drop->mimeData()->urls();
        // Only the first URL is used, and only when it is a local file.
        if (!urls.isEmpty() && urls.first().isLocalFile()) {
            drop->acceptProposedAction();
            emit fileDropped(gw::platform::LocalFileOf(urls.first()));
        }
        return true;
    }
    return false;
}
