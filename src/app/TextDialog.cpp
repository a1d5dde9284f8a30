#include "app/TextDialog.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt_image.h"

namespace {

// The text box shows the chosen font, but no larger than this, so a big
// font keeps the dialog on the screen.
constexpr double kMaxShownPoints = 36;

// Its caption comes from the language file at each showing.
QPushButton* Button(const char* name, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

}  // namespace

TextDialog::TextDialog(DialogContext context, ChooseFont chooseFont, QWidget* parent)
    : LocalizedDialog("Form4", std::move(context), parent), chooseFont_(std::move(chooseFont)) {
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    font_.family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    font_.pointSize = 8;

    textBox_ = new QLineEdit(this);
    textBox_->setObjectName(QStringLiteral("Text1"));
    textBox_->setMinimumWidth(280);
    auto* fontButton = Button("cmdFont", this);
    auto* okButton = Button("cmdOK", this);
    auto* cancelButton = Button("cmdCancel", this);
    // Enter in the text box reaches the dialog, which clicks its default button.
    okButton->setDefault(true);

    connect(fontButton, &QPushButton::clicked, this, &TextDialog::chooseFont);
    connect(okButton, &QPushButton::clicked, this, &TextDialog::ok);
    connect(cancelButton, &QPushButton::clicked, this, &TextDialog::cancel);

    // The font button on the left, OK and Cancel on the right, each as wide
    // as its caption.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(fontButton);
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textBox_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    showTextStyle();
}

std::optional<TextChoice> TextDialog::ask(gw::core::Color color) {
    color_ = color;
    showTextStyle();
    if (exec() != QDialog::Accepted) return std::nullopt;
    return current();
}

TextChoice TextDialog::current() const { return TextChoice{textBox_->text(), font_, color_}; }

void TextDialog::setTextFont(const gw::platform::TextFont& font) {
    font_ = font;
    showTextStyle();
}

void TextDialog::chooseFont() {
    const FontPick now{font_, color_};
    const FontDialogTexts texts{text("Texts", "FontTitle"), text("Texts", "FontColor"), text("Texts", "TextColorTitle")};
    const auto chosen = chooseFont_ ? chooseFont_(this, now, texts) : TextFontDialog::Choose(this, now, texts);
    if (!chosen) return;  // cancelled: nothing changes
    font_ = chosen->font;
    color_ = chosen->color;
    showTextStyle();
}

void TextDialog::ok() { accept(); }

void TextDialog::cancel() { reject(); }

void TextDialog::applyLanguageAndSkin() {
    // The language file also holds the start text of Text1; a text the user
    // typed stays over it.
    const QString typed = textBox_->text();
    LocalizedDialog::applyLanguageAndSkin();
    const QString start = textBox_->text();
    if (shownBefore_ && typed != startText_) textBox_->setText(typed);
    startText_ = start;
    shownBefore_ = true;
    showTextStyle();
}

void TextDialog::prepareShowing() {
    layout()->activate();
    adjustSize();
    textBox_->selectAll();
    textBox_->setFocus();
}

void TextDialog::showTextStyle() {
    gw::platform::TextFont shown = font_;
    shown.pointSize = std::min(shown.pointSize, kMaxShownPoints);
    textBox_->setFont(gw::platform::DisplayFont(shown));
    textBox_->setStyleSheet(QStringLiteral("color: %1;").arg(gw::platform::ToQColor(color_).name()));
}
