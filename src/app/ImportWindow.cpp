/*
 * Shows the import window: a scrolling picture pane in which the user drags out an area, and a
 * panel with fill and ratio previews, options and Import/Cancel buttons. Mouse events from the
 * PictureView go to choice_, which keeps the frame being dragged and yields a final area on
 * release or double click. areaChosen passes that area to session_, which fits it to the icon size
 * and makes both previews and the result. The pane is laid out by hand: a resize of the pane leads
 * through eventFilter to layOutPane and LayOutScrollPane, and every scroll change reaches
 * placePicture. Run shows the window modally and returns result_, which only importChosen fills.
 */
#include "app/ImportWindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "app/BusyPointer.h"
#include "app/NamedWidgets.h"
#include "app/ImportViews.h"
#include "import/scroll_layout.h"
#include "core/message_numbers.h"
#include "platform/user_prompts.h"

using gw::core::kMessageAreaFittedTo;
using gw::core::kMessageChooseAreaFirst;
using gw::core::kMessagePixels;
using gw::core::kMessageTransparentColor;

namespace {

// The smallest picture pane, and how much of the screen the window may take.
constexpr int kMinPaneWidth = 560;
constexpr int kMinPaneHeight = 260;
// The window may take at most 80 % of the available screen in each direction.
constexpr double kScreenShare = 0.8;
// Areas of more pixels than this show the busy pointer while they are fitted.
constexpr long long kBusyPixels = 4'000'000;

}  // namespace

ImportWindow::ImportWindow(const ImportRequest& request, DialogContext context, QWidget* parent)
    : LocalizedDialog("MDIForm1", std::move(context), parent),
      request_(request),
      session_(*request.picture, request.iconWidth, request.iconHeight, request.transparent),
      choice_(request.picture->width(), request.picture->height()) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(8);
    column->addWidget(buildPicturePane(), 1);
    column->addWidget(buildFittingPanel(), 0);

    // Lets the window shrink below the picture's size; the scroll bars then take over.
    picturePane_->setMinimumSize(160, 120);
}

ImportWindow::~ImportWindow() = default;

std::optional<gw::core::Image> ImportWindow::Run(const ImportRequest& request, DialogContext context, QWidget* parent) {
    ImportWindow window(request, std::move(context), parent);
    // The window lives on the stack; its result is read after exec returns and before it is
    // destroyed.
    window.setWindowModality(Qt::ApplicationModal);
    window.exec();
    return window.result();
}

QWidget* ImportWindow::buildPicturePane() {
    picturePane_ = new QWidget(this);
    picturePane_->setObjectName(QStringLiteral("frmScroll"));
    viewport_ = new QFrame(picturePane_);
    viewport_->setObjectName(QStringLiteral("picOuter"));
    viewport_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    viewport_->setBackgroundRole(QPalette::Dark);
    viewport_->setAutoFillBackground(true);
    // The view is a child of the viewport, which clips it; placePicture moves it inside the
    // viewport.
    pictureView_ = new PictureView(*request_.picture, viewport_);
    horizontalBar_ = Named<QScrollBar>("hbarScroller", picturePane_);
    horizontalBar_->setOrientation(Qt::Horizontal);
    verticalBar_ = Named<QScrollBar>("vbarScroller", picturePane_);
    verticalBar_->setOrientation(Qt::Vertical);
    // Scrolling only moves the view; nothing is repainted or copied.
    connect(horizontalBar_, &QScrollBar::valueChanged, this, [this] { placePicture(); });
    connect(verticalBar_, &QScrollBar::valueChanged, this, [this] { placePicture(); });
    // Resizes of the pane are caught to lay it out again, and wheel events over the picture are
    // sent on to the scroll bars.
    picturePane_->installEventFilter(this);
    viewport_->installEventFilter(this);
    pictureView_->installEventFilter(this);

    connect(pictureView_, &PictureView::pressed, this, [this](int x, int y) {
        // Press and move only update the frame; an area is committed only on release or double
        // click.
        choice_.press(x, y);
        showFrame();
    });
    connect(pictureView_, &PictureView::moved, this, [this](int x, int y) {
        choice_.move(x, y);
        showFrame();
    });
    connect(pictureView_, &PictureView::released, this, [this] {
        const auto area = choice_.release();
        showFrame();
        areaChosen(area);
    });
    connect(pictureView_, &PictureView::doubleClicked, this, [this] {
        const auto area = choice_.doubleClick();
        showFrame();
        areaChosen(area);
    });
    return picturePane_;
}

QWidget* ImportWindow::buildFittingPanel() {
    fittingPanel_ = new QWidget(this);
    fittingPanel_->setObjectName(QStringLiteral("frmSelect"));
    // The wells are at least 32 pixels and as large as the icon's larger side: a 48 x 32 icon
    // gives 48.
    const int well = std::max({32, request_.iconWidth, request_.iconHeight});

    auto* frame = Named<QGroupBox>("Frame1", fittingPanel_);
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(24);
    fillPreview_ = new PreviewBox("picFill", well, frame);
    ratioPreview_ = new PreviewBox("picRatio", well, frame);
    fillOption_ = Named<QRadioButton>("OptFill", frame);
    ratioOption_ = Named<QRadioButton>("OptRatio", frame);
    fillOption_->setChecked(true);
    auto* options = new QButtonGroup(this);
    options->addButton(fillOption_);
    options->addButton(ratioOption_);
    // In an exclusive group, ratioOption_ toggles whenever either option changes, so this one
    // connection sets both modes.
    connect(ratioOption_, &QRadioButton::toggled, this, [this](bool ratio) {
        session_.setMode(ratio ? gw::import::FitMode::Ratio : gw::import::FitMode::Fill);
    });
    grid->addWidget(fillPreview_, 0, 0, Qt::AlignHCenter);
    grid->addWidget(ratioPreview_, 0, 1, Qt::AlignHCenter);
    grid->addWidget(fillOption_, 1, 0, Qt::AlignHCenter);
    grid->addWidget(ratioOption_, 1, 1, Qt::AlignHCenter);

    targetSizeLabel_ = NamedLabel("Label1", fittingPanel_);
    targetSizeLabel_->setWordWrap(true);
    transparentLabel_ = NamedLabel("Label2", fittingPanel_);
    transparentLabel_->setWordWrap(true);
    auto* import = DialogButton("Command1", fittingPanel_);
    import->setDefault(true);
    connect(import, &QPushButton::clicked, this, &ImportWindow::importChosen);
    auto* cancel = DialogButton("Command2", fittingPanel_);
    connect(cancel, &QPushButton::clicked, this, &ImportWindow::cancel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(import);
    buttons->addWidget(cancel);
    auto* texts = new QVBoxLayout;
    texts->addWidget(targetSizeLabel_);
    texts->addWidget(transparentLabel_);
    texts->addStretch(1);
    texts->addLayout(buttons);

    auto* row = new QHBoxLayout(fittingPanel_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    row->addWidget(frame, 0);
    row->addLayout(texts, 1);

    // The previews start from whatever the session gives before any area has been chosen.
    fillPreview_->showPicture(session_.fillPreview());
    ratioPreview_->showPicture(session_.ratioPreview());
    return fittingPanel_;
}

void ImportWindow::applyLanguageAndSkin() {
    // The window's own section first: it empties every text of the panels,
    // which their own sections then fill.
    LocalizedDialog::applyLanguageAndSkin();
    applyLanguageTo(picturePane_);
    applyLanguageTo(fittingPanel_);
    // For example, a 32 x 32 request shows the fitted-to text, 32 × 32, then the pixels word.
    targetSizeLabel_->setText(QStringLiteral("%1 %2 × %3 %4")
                                  .arg(message(kMessageAreaFittedTo))
                                  .arg(request_.iconWidth)
                                  .arg(request_.iconHeight)
                                  .arg(message(kMessagePixels)));
    // The same text as the main window's transparent-colour read-out: the
    // previews' background is that colour.
    const gw::core::Color c = request_.transparent;
    // For example, the transparent-colour text, then - RGB (255, 0, 255).
    transparentLabel_->setText(QStringLiteral("%1 - RGB (%2, %3, %4)")
                                   .arg(message(kMessageTransparentColor))
                                   .arg(gw::core::Red(c))
                                   .arg(gw::core::Green(c))
                                   .arg(gw::core::Blue(c)));
}

void ImportWindow::prepareShowing() {
    // Sized only on the first call, so later showings keep a size the user has set.
    if (!sized_) fitToPicture();
}

void ImportWindow::showEvent(QShowEvent* event) {
    LocalizedDialog::showEvent(event);
    // The pane has its final size once shown, so the viewport and bars are placed again.
    layOutPane();
}

void ImportWindow::fitToPicture() {
    // Large enough for the picture where the screen allows, measured once
    // the texts and the skin are in place.
    sized_ = true;
    const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    // With no screen at all, a 1280 x 1024 area is assumed.
    const QRect available = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
    const QMargins margins = layout()->contentsMargins();
    const QSize panel = fittingPanel_->sizeHint();
    const int chromeW = margins.left() + margins.right();
    const int chromeH = margins.top() + margins.bottom() + layout()->spacing() + panel.height();
    // Example: an 800 x 600 picture with frame width 2 and a 16-pixel bar needs a pane 820 wide.
    // On a screen 1920 wide with 16 pixels of margins, maxW is 1536 - 16 = 1520, so the pane is
    // 820 unless the panel is wider.
    const int paneW = request_.picture->width() + 2 * viewport_->frameWidth() + verticalBar_->sizeHint().width();
    const int paneH = request_.picture->height() + 2 * viewport_->frameWidth() + horizontalBar_->sizeHint().height();
    const int maxW = std::max(kMinPaneWidth, static_cast<int>(available.width() * kScreenShare) - chromeW);
    const int maxH = std::max(kMinPaneHeight, static_cast<int>(available.height() * kScreenShare) - chromeH);
    // The window is never narrower than the fitting panel needs, even for a narrow picture.
    const int width = std::max(std::clamp(paneW, kMinPaneWidth, maxW), panel.width());
    resize(width + chromeW, std::clamp(paneH, kMinPaneHeight, maxH) + chromeH);
}

bool ImportWindow::eventFilter(QObject* watched, QEvent* event) {
    // Resizes of the pane come only through this filter.
    if (watched == picturePane_ && event->type() == QEvent::Resize) layOutPane();
    // The wheel scrolls the picture: down and up, or sideways with Shift.
    if ((watched == pictureView_ || watched == viewport_) && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        // A wheel reporting sideways movement scrolls horizontally even without Shift.
        const bool sideways = wheel->modifiers() & Qt::ShiftModifier || wheel->angleDelta().x() != 0;
        QScrollBar* bar = sideways ? horizontalBar_ : verticalBar_;
        // With the matching bar hidden, the event goes on to the default handling.
        if (bar->isVisible()) {
            // The bar handles the wheel with its own steps; returning true stops the event here.
            QApplication::sendEvent(bar, event);
            return true;
        }
    }
    return LocalizedDialog::eventFilter(watched, event);
}

void ImportWindow::layOutPane() {
    gw::import::ScrollLayoutInput in;
    in.paneWidth = picturePane_->width();
    in.paneHeight = picturePane_->height();
    // The frame's width is counted on both sides, in each direction.
    in.frameWidth = in.frameHeight = 2 * viewport_->frameWidth();
    in.pictureWidth = request_.picture->width();
    in.pictureHeight = request_.picture->height();
    in.barHeight = horizontalBar_->sizeHint().height();
    in.barWidth = verticalBar_->sizeHint().width();
    const gw::import::ScrollLayout layout = gw::import::LayOutScrollPane(in);
    viewport_->setGeometry(0, 0, layout.viewportWidth, layout.viewportHeight);
    const std::pair<QScrollBar*, const gw::import::ScrollBarPlace*> bars[] = {{horizontalBar_, &layout.horizontal},
                                                                              {verticalBar_, &layout.vertical}};
    for (const auto& [bar, place] : bars) {
        // Signals are blocked so that changing ranges does not call placePicture once per bar;
        // placePicture runs once at the end.
        const QSignalBlocker quiet(bar);
        bar->setVisible(place->visible);
        bar->setGeometry(place->x, place->y, place->width, place->height);
        // A hidden bar gets range 0, which forces its value to 0, so it cannot offset the picture.
        bar->setRange(0, place->visible ? place->maximum : 0);
        bar->setPageStep(place->pageStep);
        bar->setSingleStep(place->singleStep);
    }
    placePicture();
}

void ImportWindow::placePicture() {
    const QRect inside = viewport_->contentsRect();
    const auto centred = gw::import::InitialPicturePosition(inside.width(), inside.height(), pictureView_->width(),
                                                            pictureView_->height());
    // Only a picture strictly smaller than the viewport in both directions is centred. Otherwise
    // both offsets come from the bars, and a hidden bar's value is 0, which leaves that side at
    // the left or top edge.
    const bool fits = pictureView_->width() < inside.width() && pictureView_->height() < inside.height();
    const QPoint offset = fits ? QPoint(centred.left, centred.top) : QPoint(-horizontalBar_->value(), -verticalBar_->value());
    pictureView_->move(inside.topLeft() + offset);
}

void ImportWindow::showFrame() { pictureView_->setFrame(choice_.frame(), choice_.frameVisible()); }

void ImportWindow::areaChosen(const std::optional<gw::import::PixelArea>& area) {
    if (!area) return;  // too small: an area chosen before stays chosen
    std::optional<BusyPointer> busy;
    // The product is taken in long long so that huge areas cannot overflow int. Example: 2500 x
    // 2000 = 5,000,000 pixels, which is over the limit, so the busy pointer shows until this
    // function returns.
    if (static_cast<long long>(area->width) * area->height > kBusyPixels) busy.emplace();
    session_.chooseArea(*area);
    fillPreview_->showPicture(session_.fillPreview());
    ratioPreview_->showPicture(session_.ratioPreview());
}

void ImportWindow::importChosen() {
    // result_ is stored even when it is empty, so a window closed after this message still returns
    // nothing.
    result_ = session_.result();
    if (!result_) {
        prompts().inform(this, message(kMessageChooseAreaFirst), QStringLiteral("Glyphwright"));
        return;
    }
    accept();
}

void ImportWindow::cancel() {
    // Clearing result_ makes Run return nothing after Cancel, even if an import was attempted
    // earlier.
    result_.reset();
    reject();
}
