/*
 * Builds the import window. A scroll pane shows the whole picture, and dragging or double-clicking
 * there picks an area. A panel below shows Fill and Ratio previews of that area at the icon size,
 * the fitting choice, and Import and Cancel. Picture-view signals drive the area choice in
 * choice_. Each area it returns goes to session_, which makes both previews and, on Import, the
 * result image. The pane's viewport and scroll bars are placed by hand from LayOutScrollPane
 * whenever the pane is resized or the window is shown. run shows the window modally and returns
 * the image, or nothing after Cancel or closing.
 */
#include "app/import_window.h"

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

#include "app/NamedWidgets.h"
#include "app/import_views.h"
#include "import/scroll_layout.h"
#include "platform/user_prompts.h"

namespace {

// The smallest picture pane, and how much of the screen the window may take.
constexpr int kMinPaneWidth = 560;
constexpr int kMinPaneHeight = 260;
// The window takes at most 80% of the available screen in each direction, less the margins and the
// panel.
constexpr double kScreenShare = 0.8;
// Areas of more pixels than this show the busy pointer while they are fitted.
constexpr long long kBusyPixels = 4'000'000;

// Shows the wait pointer for as long as it lives. The destructor restores the previous pointer on
// every way out of the scope.
struct BusyPointer {
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// The request's picture is dereferenced at once, so a request must carry one. The scroll pane gets
// all the stretch, and the panel keeps its natural height.
ImportWindow::ImportWindow(const ImportRequest& request, DialogContext context, QWidget* parent)
    : QDialog(parent),
      request_(request),
      context_(std::move(context)),
      session_(*request.picture, request.iconWidth, request.iconHeight, request.transparent),
      choice_(request.picture->width(), request.picture->height()) {
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(8);
    column->addWidget(buildPicturePane(), 1);
    column->addWidget(buildFittingPanel(), 0);

    // This small minimum lets the user shrink the window well below the size fitToPicture gives
    // it, leaving the rest to the scroll bars.
    frmScroll_->setMinimumSize(160, 120);
}

ImportWindow::~ImportWindow() = default;

// The window lives on the stack for one modal run, and its result is read whatever exec returns.
// result_ is set only by Command1, which accepts only when it is filled, and Command2 clears it.
std::optional<gw::core::Image> ImportWindow::run(const ImportRequest& request, DialogContext context, QWidget* parent) {
    ImportWindow window(request, std::move(context), parent);
    window.setWindowModality(Qt::ApplicationModal);
    window.exec();
    return window.result();
}

QWidget* ImportWindow::buildPicturePane() {
    frmScroll_ = new QWidget(this);
    frmScroll_->setObjectName(QStringLiteral("frmScroll"));
    picOuter_ = new QFrame(frmScroll_);
    picOuter_->setObjectName(QStringLiteral("picOuter"));
    picOuter_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    picOuter_->setBackgroundRole(QPalette::Dark);
    picOuter_->setAutoFillBackground(true);
    // frmScroll_ has no layout. The picture view sits inside picOuter_ and is moved by
    // placePicture, while the scroll bars are siblings of picOuter_, so layOutPane sets all their
    // geometries by hand.
    picInner_ = new PictureView(*request_.picture, picOuter_);
    hbar_ = Named<QScrollBar>("hbarScroller", frmScroll_);
    hbar_->setOrientation(Qt::Horizontal);
    vbar_ = Named<QScrollBar>("vbarScroller", frmScroll_);
    vbar_->setOrientation(Qt::Vertical);
    connect(hbar_, &QScrollBar::valueChanged, this, [this] { placePicture(); });
    connect(vbar_, &QScrollBar::valueChanged, this, [this] { placePicture(); });
    // These filters catch resizes of the pane and wheel turns over the picture; both are handled
    // in eventFilter.
    frmScroll_->installEventFilter(this);
    picOuter_->installEventFilter(this);
    picInner_->installEventFilter(this);

    connect(picInner_, &PictureView::pressed, this, [this](int x, int y) {
        choice_.press(x, y);
        showFrame();
    });
    connect(picInner_, &PictureView::moved, this, [this](int x, int y) {
        choice_.move(x, y);
        showFrame();
    });
    // Release and double-click may both end a choice. Each redraws the frame first, then rebuilds
    // the previews only if an area came back.
    connect(picInner_, &PictureView::released, this, [this] {
        const auto area = choice_.release();
        showFrame();
        areaChosen(area);
    });
    connect(picInner_, &PictureView::doubleClicked, this, [this] {
        const auto area = choice_.doubleClick();
        showFrame();
        areaChosen(area);
    });
    return frmScroll_;
}

QWidget* ImportWindow::buildFittingPanel() {
    frmSelect_ = new QWidget(this);
    frmSelect_->setObjectName(QStringLiteral("frmSelect"));
    // The preview wells are at least 32 pixels and as large as the icon's larger side. A 16 by 16
    // icon gets 32; a 64 by 48 icon gets 64.
    const int well = std::max({32, request_.iconWidth, request_.iconHeight});

    auto* frame = Named<QGroupBox>("Frame1", frmSelect_);
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(24);
    picFill_ = new PreviewBox("picFill", well, frame);
    picRatio_ = new PreviewBox("picRatio", well, frame);
    optFill_ = Named<QRadioButton>("OptFill", frame);
    optRatio_ = Named<QRadioButton>("OptRatio", frame);
    optFill_->setChecked(true);
    auto* options = new QButtonGroup(this);
    options->addButton(optFill_);
    options->addButton(optRatio_);
    // Only Ratio's toggle is watched. In the exclusive group, checking either button toggles
    // Ratio, so this one signal covers both choices.
    connect(optRatio_, &QRadioButton::toggled, this, [this](bool ratio) {
        session_.setMode(ratio ? gw::import::FitMode::Ratio : gw::import::FitMode::Fill);
    });
    grid->addWidget(picFill_, 0, 0, Qt::AlignHCenter);
    grid->addWidget(picRatio_, 0, 1, Qt::AlignHCenter);
    grid->addWidget(optFill_, 1, 0, Qt::AlignHCenter);
    grid->addWidget(optRatio_, 1, 1, Qt::AlignHCenter);

    label1_ = NamedLabel("Label1", frmSelect_);
    label1_->setWordWrap(true);
    label2_ = NamedLabel("Label2", frmSelect_);
    label2_->setWordWrap(true);
    auto* import = DialogButton("Command1", frmSelect_);
    import->setDefault(true);
    connect(import, &QPushButton::clicked, this, &ImportWindow::Command1_Click);
    auto* cancel = DialogButton("Command2", frmSelect_);
    connect(cancel, &QPushButton::clicked, this, &ImportWindow::Command2_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(import);
    buttons->addWidget(cancel);
    auto* texts = new QVBoxLayout;
    texts->addWidget(label1_);
    texts->addWidget(label2_);
    texts->addStretch(1);
    texts->addLayout(buttons);

    auto* row = new QHBoxLayout(frmSelect_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    row->addWidget(frame, 0);
    row->addLayout(texts, 1);

    // The previews are filled from what the session gives before any area is chosen.
    picFill_->showPicture(session_.fillPreview());
    picRatio_->showPicture(session_.ratioPreview());
    return frmSelect_;
}

void ImportWindow::applyTexts() {
    // The window's own section first: it empties every text of the panel,
    // which the panel's section then fills.
    ApplyDialogLanguageAndSkin(this, context_);
    if (context_.applyLanguage) {
        context_.applyLanguage(frmScroll_);
        context_.applyLanguage(frmSelect_);
    }
    auto message = [this](int i) { return context_.message ? context_.message(i) : QString(); };
    // For a 32 by 16 icon, the line is message 32, then 32X16, then message 33.
    label1_->setText(QStringLiteral("%1 %2X%3 %4")
                         .arg(message(32))
                         .arg(request_.iconWidth)
                         .arg(request_.iconHeight)
                         .arg(message(33)));
    const gw::core::Color c = request_.transparent;
    // A transparent-colour text in the request replaces the default line. The default is message 0
    // followed by the colour's parts, such as RGB (12, 34, 56).
    label2_->setText(!request_.transparentText.isEmpty()
                         ? request_.transparentText
                         : QStringLiteral("%1 - RGB (%2, %3, %4)")
                               .arg(message(0))
                               .arg(gw::core::Red(c))
                               .arg(gw::core::Green(c))
                               .arg(gw::core::Blue(c)));
}

void ImportWindow::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        applyTexts();
        // Fitting happens only on the first showing and after applyTexts, so the panel's size hint
        // already includes the language texts and the skin.
        if (!sized_) fitToPicture();
    }
    QDialog::showEvent(event);
    // The pane is laid out again on every showing, spontaneous or not.
    layOutPane();
}

void ImportWindow::fitToPicture() {
    // Large enough for the picture where the screen allows, measured once
    // the texts and the skin are in place.
    sized_ = true;
    const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    // With no screen, an area of 1280 by 1024 is assumed.
    const QRect available = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
    const QMargins margins = layout()->contentsMargins();
    const QSize panel = frmSelect_->sizeHint();
    const int chromeW = margins.left() + margins.right();
    const int chromeH = margins.top() + margins.bottom() + layout()->spacing() + panel.height();
    const int paneW = request_.picture->width() + 2 * picOuter_->frameWidth() + vbar_->sizeHint().width();
    const int paneH = request_.picture->height() + 2 * picOuter_->frameWidth() + hbar_->sizeHint().height();
    // Take an available width of 1920, margins of 8 each side and a 600-wide panel. maxW is 1536 -
    // 16 = 1520. A 300-wide picture with a 1-pixel frame and a 17-pixel bar needs 319, which the
    // clamp raises to 560. The panel then widens it to 600, and the window becomes 616 wide.
    const int maxW = std::max(kMinPaneWidth, static_cast<int>(available.width() * kScreenShare) - chromeW);
    const int maxH = std::max(kMinPaneHeight, static_cast<int>(available.height() * kScreenShare) - chromeH);
    const int width = std::max(std::clamp(paneW, kMinPaneWidth, maxW), panel.width());
    resize(width + chromeW, std::clamp(paneH, kMinPaneHeight, maxH) + chromeH);
}

bool ImportWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == frmScroll_ && event->type() == QEvent::Resize) layOutPane();
    // The wheel scrolls the picture: down and up, or sideways with Shift.
    if ((watched == picInner_ || watched == picOuter_) && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        // Shift or a sideways turn picks the horizontal bar. If the bar in that direction is
        // hidden, the event goes on to the normal handling.
        const bool sideways = wheel->modifiers() & Qt::ShiftModifier || wheel->angleDelta().x() != 0;
        QScrollBar* bar = sideways ? hbar_ : vbar_;
        if (bar->isVisible()) {
            // The bar receives the same wheel event and scrolls itself, and its valueChanged then
            // moves the picture.
            QApplication::sendEvent(bar, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ImportWindow::layOutPane() {
    gw::import::ScrollLayoutInput in;
    in.paneWidth = frmScroll_->width();
    in.paneHeight = frmScroll_->height();
    // frameWidth counts one side only, so both sides of picOuter_'s frame are added.
    in.frameWidth = in.frameHeight = 2 * picOuter_->frameWidth();
    in.pictureWidth = request_.picture->width();
    in.pictureHeight = request_.picture->height();
    in.barHeight = hbar_->sizeHint().height();
    in.barWidth = vbar_->sizeHint().width();
    const gw::import::ScrollLayout layout = gw::import::LayOutScrollPane(in);
    picOuter_->setGeometry(0, 0, layout.viewportWidth, layout.viewportHeight);
    const std::pair<QScrollBar*, const gw::import::ScrollBarPlace*> bars[] = {{hbar_, &layout.horizontal},
                                                                              {vbar_, &layout.vertical}};
    for (const auto& [bar, place] : bars) {
        // Blocking signals keeps setRange and the other setters from moving the picture for each
        // bar in turn. placePicture runs once after both bars are set.
        const QSignalBlocker quiet(bar);
        bar->setVisible(place->visible);
        bar->setGeometry(place->x, place->y, place->width, place->height);
        // A hidden bar gets range 0, so its value falls to 0 and an old scroll position cannot
        // shift the picture.
        bar->setRange(0, place->visible ? place->maximum : 0);
        bar->setPageStep(place->pageStep);
        bar->setSingleStep(place->singleStep);
    }
    placePicture();
}

void ImportWindow::placePicture() {
    const QRect inside = picOuter_->contentsRect();
    const auto centred = gw::import::InitialPicturePosition(inside.width(), inside.height(), picInner_->width(),
                                                            picInner_->height());
    // A picture smaller than the viewport both ways is centred and the bar values are ignored;
    // otherwise the bar values shift it up and left. Because the test is strict, a picture exactly
    // as wide as the viewport is scrolled, not centred.
    const bool fits = picInner_->width() < inside.width() && picInner_->height() < inside.height();
    const QPoint offset = fits ? QPoint(centred.left, centred.top) : QPoint(-hbar_->value(), -vbar_->value());
    picInner_->move(inside.topLeft() + offset);
}

void ImportWindow::showFrame() { picInner_->setFrame(choice_.frame(), choice_.frameVisible()); }

void ImportWindow::areaChosen(const std::optional<gw::import::PixelArea>& area) {
    if (!area) return;  // too small: an area chosen before stays chosen
    std::optional<BusyPointer> busy;
    // The product is taken in long long, so a large area cannot overflow int. For example, 3000 by
    // 2000 is 6,000,000 pixels, which is above the limit and shows the busy pointer.
    if (static_cast<long long>(area->width) * area->height > kBusyPixels) busy.emplace();
    session_.chooseArea(*area);
    picFill_->showPicture(session_.fillPreview());
    picRatio_->showPicture(session_.ratioPreview());
}

void ImportWindow::Command1_Click() {
    // The session's result is stored even when empty, so run returns nothing after a refused
    // Import.
    result_ = session_.result();
    if (!result_) {
        // The window stays open after this message. Without a message source, the box text is
        // empty.
        const QString text = context_.message ? context_.message(gw::import::kMessageChooseAreaFirst) : QString();
        if (context_.prompts != nullptr) context_.prompts->inform(this, text, QStringLiteral("Glyphwright"));
        else gw::platform::QtUserPrompts().inform(this, text, QStringLiteral("Glyphwright"));
        return;
    }
    accept();
}

void ImportWindow::Command2_Click() {
    // Clearing the result here makes run return nothing after Cancel.
    result_.reset();
    reject();
}
