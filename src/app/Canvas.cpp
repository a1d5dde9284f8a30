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
#include "app/LanguageTexts.h"
#include "app/NamedWidgets.h"
#include "app/RealView.h"
#include "app/SelectionOverlay.h"
#include "app/TextDialog.h"
#include "app/WindowAreas.h"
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
    connect(grid_, &GridView::pointerPressed, this, [this](int x, int y, int b, int) { press(x, y, b); });
    connect(grid_, &GridView::pointerMoved, this, [this](int x, int y, int b, int) { move(x, y, b); });
    connect(grid_, &GridView::pointerReleased, this, [this](int x, int y, int b, int) { release(x, y, b); });
    grid_->setOverlayPainter([this](QPainter& p) { paintOverlay(p); });
    grid_->setRenderer([this](QImage& pixels) {
        session_.document().renderGrid(gridPixels_);
        gw::platform::ToQImage(gridPixels_, pixels);
    });
    grid_->setAcceptDrops(true);
    grid_->installEventFilter(this);

    previewArea_ = Named<QWidget>("realArea", areas.side);
    previewArea_->setFixedSize(kPreviewSide, kPreviewSide);
    frame_ = Named<QFrame>("Shape3", previewArea_);
    frame_->setAutoFillBackground(true);
    QPalette red = frame_->palette();
    red.setColor(QPalette::Window, QColor(255, 0, 0));
    frame_->setPalette(red);
    real_ = new RealView(previewArea_);

    frameTimer_ = new QTimer(this);
    frameTimer_->setObjectName(QStringLiteral("Timer1"));
    frameTimer_->setInterval(kFrameCrawlMilliseconds);
    connect(frameTimer_, &QTimer::timeout, this, [this] {
        if (session_.tools().selection().tick()) grid_->update();
    });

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

void Canvas::refresh() {
    const auto& document = session_.document();
    // The grid's cells are drawn when next shown.
    const gw::core::GridColors colors = gw::core::GridColorsFor(document.gridBackground());
    placeFrame();
    grid_->invalidate();
    real_->showImage(document.image());
    // The one-pixel outline around the actual-size view lies on the area under it.
    previewArea_->setProperty("outlineColor", QVariant::fromValue(static_cast<uint>(colors.outline)));
    previewArea_->update();
}

void Canvas::applyTexts() {
    session_.tools().pointer().setReadoutTexts(
        {texts_.messages()[gw::core::kMessagePointerPosition], texts_.messages()[gw::core::kMessageColorValue],
         texts_.text("Texts", "PositionIs").toStdString()});
}

void Canvas::placeFrame() {
    const auto& g = session_.document().geometry();
    real_->setFixedSize(g.iconWidth, g.iconHeight);
    const int left = (kPreviewSide - g.iconWidth) / 2, top = (kPreviewSide - g.iconHeight) / 2;
    real_->move(left, top);
    frame_->setGeometry(left - 2, top - 2, g.iconWidth + 4, g.iconHeight + 4);
    frame_->lower();
}

void Canvas::toolChosen() {
    preview_.reset();
    grid_->update();
    grid_->setCursor(gw::platform::GridCursor(gw::tools::DescriptorFor(session_.tools().tool()).cursorSlot));
    grid_->setFocus();
    window_->activateWindow();
}

void Canvas::followSelection() {
    // The frame crawls while the Region tool is on.
    const bool crawling = session_.tools().selection().crawling();
    if (crawling && !frameTimer_->isActive()) frameTimer_->start();
    if (!crawling) frameTimer_->stop();
    grid_->update();
}

gw::tools::PointerEvent Canvas::eventAt(int x, int y, int buttons) const {
    const auto g = session_.tools().pointer().geometry();
    return {buttons, g.unitsFromWidgetX(x), g.unitsFromWidgetY(y)};
}

void Canvas::press(int x, int y, int button) {
    lastPress_ = QPoint(x, y);
    show(session_.press(eventAt(x, y, button)));
}

void Canvas::move(int x, int y, int buttons) { show(session_.move(eventAt(x, y, buttons))); }

void Canvas::release(int x, int y, int button) { show(session_.release(eventAt(x, y, button))); }

void Canvas::show(const gw::tools::GridFeedback& r) {
    const auto g = session_.tools().pointer().geometry();
    if (r.stamped) {
        for (const gw::core::IntRect& stamp : r.stamped->stamps)
            for (int cy = stamp.y0; cy < stamp.y1; ++cy)
                for (int cx = stamp.x0; cx < stamp.x1; ++cx) {
                    const auto cell = g.cellInterior(cx, cy);
                    grid_->paintCell(cell.x0, cell.y0, cell.x1 - 1, cell.y1 - 1, r.stamped->color);
                }
        real_->showImage(session_.document().image());
    }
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
    const QString text = dialogs_.message ? dialogs_.message(index) : QString();
    const QString title = QStringLiteral("Glyphwright");
    if (dialogs_.prompts != nullptr) dialogs_.prompts->inform(window_, text, title);
    else gw::platform::QtUserPrompts().inform(window_, text, title);
}

void Canvas::paintOverlay(QPainter& p) const {
    PaintSelectionOverlay(p, session_.tools().selection());
    if (!preview_) return;
    const auto g = session_.tools().pointer().geometry();
    const auto& s = *preview_;
    QPen pen(gw::platform::ToQColor(s.color), s.penWidthPixels);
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
        if (!choice || choice->text.isEmpty()) return false;
        gw::platform::DrawTextAt(image, choice->text, choice->font, request.cellX, request.cellY, choice->color);
        return true;
    });
}

bool Canvas::eventFilter(QObject* watched, QEvent* event) {
    if (watched != grid_) return false;
    if (event->type() == QEvent::DragEnter) {
        auto* enter = static_cast<QDragEnterEvent*>(event);
        if (enter->mimeData()->hasUrls()) enter->acceptProposedAction();
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QList<QUrl> urls = drop->mimeData()->urls();
        if (!urls.isEmpty() && urls.first().isLocalFile()) {
            drop->acceptProposedAction();
            emit fileDropped(gw::platform::LocalFileOf(urls.first()));
        }
        return true;
    }
    return false;
}
