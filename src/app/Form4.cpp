/*
 * Shows the text tool's dialog, where one line of text is edited and a font and colour are chosen
 * for it. ask stores the colour it is given, runs the dialog modally, and gives back current() on
 * OK. The font button changes the font and colour through a hook, or through TextFontDialog when
 * no hook is set. Each showing applies the language and the style sheet, and keeps text the user
 * typed over the language's start text. The dialog is then centred on its owner's screen.
 * showTextStyle shows the text in the chosen colour and font, with the shown size capped.
 */
#include "app/Form4.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt_image.h"

namespace {

// The text box shows the chosen font, but no larger than this, so a big
// font keeps the dialog on the screen.
constexpr double kMaxShownPoints = 36;

}  // namespace

Form4::Form4(Hooks hooks, QWidget* parent) : QDialog(parent), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Text Editing"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    // The start font is the system's general font family at 8 points.
    font_.family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    font_.pointSize = 8;

    Text1_ = new QLineEdit(QStringLiteral("Text"), this);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setMinimumWidth(280);
    cmdFont_ = new QPushButton(QStringLiteral("Font..."), this);
    cmdFont_->setObjectName(QStringLiteral("cmdFont"));
    cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    // Enter in the text box reaches the dialog, which clicks its default button.
    cmdOK_->setDefault(true);

    connect(cmdFont_, &QPushButton::clicked, this, &Form4::cmdFont_Click);
    connect(cmdOK_, &QPushButton::clicked, this, &Form4::cmdOK_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &Form4::cmdCancel_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdFont_);
    buttons->addStretch();
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdCancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text1_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    showTextStyle();
}

std::optional<TextChoice> Form4::ask(gw::core::Color color) {
    // The colour is replaced on every ask, while the font and the text stay from the previous use.
    color_ = color;
    showTextStyle();
    if (exec() != QDialog::Accepted) return std::nullopt;
    return current();
}

TextChoice Form4::current() const { return TextChoice{Text1_->text(), font_, color_}; }

void Form4::setTextFont(const gw::platform::TextFont& font) {
    font_ = font;
    showTextStyle();
}

void Form4::cmdFont_Click() {
    const FontPick now{font_, color_};
    const auto chosen = hooks_.chooseFont ? hooks_.chooseFont(this, now) : TextFontDialog::choose(this, now);
    if (!chosen) return;  // cancelled: nothing changes
    // The font picker can change the colour as well as the font.
    font_ = chosen->font;
    color_ = chosen->color;
    showTextStyle();
}

void Form4::cmdOK_Click() { accept(); }

void Form4::cmdCancel_Click() { reject(); }

void Form4::showEvent(QShowEvent* event) {
    // The language file also holds the start text of Text1; a text the user
    // typed stays over it.
    const QString typed = Text1_->text();
    // The text is captured before the language runs, because the language overwrites Text1. On the
    // first showing the language's text always stays. Later, if startText_ is "Text" and the box
    // holds "Hello", "Hello" is put back. A box still holding "Text" keeps the new language's
    // start text instead.
    if (hooks_.applyLanguage) hooks_.applyLanguage(this);
    const QString start = Text1_->text();
    if (shownBefore_ && typed != startText_) Text1_->setText(typed);
    startText_ = start;
    shownBefore_ = true;
    // With no style-sheet hook, the dialog's style sheet is left unchanged.
    if (hooks_.styleSheet) setStyleSheet(hooks_.styleSheet());
    showTextStyle();

    // The layout is activated and the dialog resized first, so rect() reflects the current font
    // before centring. The dialog is centred on the owner's screen, or on its own when it has no
    // owner.
    layout()->activate();
    adjustSize();
    const QWidget* owner = parentWidget();
    if (QScreen* s = owner ? owner->screen() : screen()) move(s->availableGeometry().center() - rect().center());

    // The whole text is selected, so typing replaces it.
    Text1_->selectAll();
    Text1_->setFocus();
    QDialog::showEvent(event);
}

void Form4::showTextStyle() {
    gw::platform::TextFont shown = font_;
    // Only the shown font is capped. A 72-point choice shows at 36, but font_ and current() keep
    // 72.
    shown.pointSize = std::min(shown.pointSize, kMaxShownPoints);
    Text1_->setFont(gw::platform::DisplayFont(shown));
    // QColor::name() gives "#rrggbb", which the style sheet takes as the text colour.
    Text1_->setStyleSheet(QStringLiteral("color: %1;").arg(gw::platform::ToQColor(color_).name()));
}
