/*
 * Builds the icon-size dialog around one QButtonGroup: the standard options take ids from 0 up to
 * kSizeOptionCount - 1 and the extra presets the ids after them, kept hidden until
 * setWideSizes(true). Every click goes through selectOption, which enables the width and height
 * boxes only for Custom. ok turns the checked id into a size by one of three routes (extra preset,
 * wide custom check, ChooseSize), shows the refusal message and stays open when the size is
 * refused, and otherwise hands the size to acceptSize, which stores it, emits sizeChosen and
 * closes.
 */
#include "app/SizeDialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <iterator>

#include "app/NamedWidgets.h"
#include "core/size_choice.h"
#include "platform/user_prompts.h"

namespace {

// Held as an int so it can be compared with checkedId().
constexpr int kCustom = static_cast<int>(gw::core::SizeOption::Custom);
// The presets only images with alpha are offered, after the six options.
constexpr int kExtraSides[] = {20, 40, 96, 128, 256};

QLineEdit* SizeBox(const char* name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    // Fixed width keeps both boxes the same size.
    box->setFixedWidth(56);
    return box;
}

}  // namespace

SizeDialog::SizeDialog(DialogContext context, QWidget* parent)
    : LocalizedDialog("frmSize", std::move(context), parent) {
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(18);
    options_ = new QButtonGroup(this);
    for (int i = 0; i < gw::core::kSizeOptionCount; ++i) {
        auto* option = new QRadioButton(frame);
        option->setObjectName(QStringLiteral("optSize_%1").arg(i));
        options_->addButton(option, i);
        // Two columns: 16, 24, 32 on the left; 48, 64, Custom on the right.
        grid->addWidget(option, i % 3, i / 3);
    }
    for (int i = 0; i < static_cast<int>(std::size(kExtraSides)); ++i) {
        auto* option = new QRadioButton(QStringLiteral("%1 × %1").arg(kExtraSides[i]), frame);
        option->setObjectName(QStringLiteral("optWideSize_%1").arg(kExtraSides[i]));
        // Ids continue after the standard options, so ok() maps them back by subtraction: id
        // kSizeOptionCount + 3 is kExtraSides[3], 128.
        options_->addButton(option, gw::core::kSizeOptionCount + i);
        // Extra presets fill columns 2 and 3 three rows at a time: i 0..2 land in column 2 rows
        // 0..2, i 3 and 4 in column 3 rows 0 and 1.
        grid->addWidget(option, i % 3, 2 + i / 3);
        option->hide();
        widePresets_.append(option);
    }
    // Some option must start checked, or checkedId() would be -1.
    options_->button(static_cast<int>(gw::core::kFirstSizeOption))->setChecked(true);
    // Routing clicks through selectOption keeps the boxes' enabled state in step with the
    // selection.
    connect(options_, &QButtonGroup::idClicked, this, [this](int id) { selectOption(id); });

    auto* custom = new QHBoxLayout;
    custom->setContentsMargins(22, 6, 0, 0);
    auto* widthCaption = NamedLabel("Label1", frame);
    widthBox_ = SizeBox("lblW", frame);
    widthCaption->setBuddy(widthBox_);
    auto* heightCaption = NamedLabel("Label2", frame);
    heightBox_ = SizeBox("lblH", frame);
    heightCaption->setBuddy(heightBox_);
    custom->addWidget(widthCaption);
    custom->addWidget(widthBox_);
    custom->addSpacing(12);
    custom->addWidget(heightCaption);
    custom->addWidget(heightBox_);
    custom->addStretch(1);
    // The custom row sits in row 3, spanning the two standard columns under the options.
    grid->addLayout(custom, 3, 0, 1, 2);

    auto* buttons = okCancelRow([this] { ok(); }, [this] { cancel(); });

    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(12);
    column->addWidget(frame);
    column->addLayout(buttons);

    widthBox_->setText(QStringLiteral("32"));
    heightBox_->setText(QStringLiteral("32"));
    // The boxes start at 32 by 32 and stay disabled until Custom is selected.
    enableCustomBoxes();
}

int SizeDialog::selectedOption() const { return options_->checkedId(); }

void SizeDialog::selectOption(int index) {
    // An unknown index leaves the check as it was but still refreshes the boxes.
    if (QAbstractButton* option = options_->button(index)) option->setChecked(true);
    enableCustomBoxes();
}

void SizeDialog::setWideSizes(bool wide) {
    wide_ = wide;
    for (QAbstractButton* option : widePresets_) option->setVisible(wide);
    // Falls back so the checked option is never a hidden one.
    if (!wide && selectedOption() >= gw::core::kSizeOptionCount) selectOption(static_cast<int>(gw::core::kFirstSizeOption));
}

void SizeDialog::applyLanguageAndSkin() {
    LocalizedDialog::applyLanguageAndSkin();
    // Runs after the base call, so the current size is what the boxes keep; an invalid or empty
    // current size leaves them as they are.
    if (selectedOption() == kCustom && current_.isValid() && !current_.isEmpty()) {
        widthBox_->setText(QString::number(current_.width()));
        heightBox_->setText(QString::number(current_.height()));
    }
}

void SizeDialog::enableCustomBoxes() {
    const bool custom = selectedOption() == kCustom;
    widthBox_->setEnabled(custom);
    heightBox_->setEnabled(custom);
}

void SizeDialog::ok() {
    const int option = selectedOption();
    // Extra preset ids only count while they are offered.
    if (wide_ && option >= gw::core::kSizeOptionCount) {
        const int side = kExtraSides[option - gw::core::kSizeOptionCount];
        acceptSize(side, side);
        return;
    }
    if (wide_ && option == kCustom) {
        const auto size = gw::core::CheckWideCustomSize(widthBox_->text().toStdString(), heightBox_->text().toStdString());
        if (!size) {
            // The refusal message is filled with the wide minimum and maximum sides.
            prompts().inform(this,
                             text("Texts", "WideSizeRange").arg(gw::core::kMinWideSize).arg(gw::core::kMaxWideSize),
                             QStringLiteral("Glyphwright"));
            return;
        }
        acceptSize(size->first, size->second);
        return;
    }
    // With no option checked (-1), or a non-wide extra id, OK does nothing and the dialog stays
    // open.
    if (option < 0 || option >= gw::core::kSizeOptionCount) return;
    const gw::core::SizeChoice choice = gw::core::ChooseSize(
        static_cast<gw::core::SizeOption>(option), widthBox_->text().toStdString(), heightBox_->text().toStdString());
    // ChooseSize decides on the standard option and the typed boxes; a refusal carries a message
    // number that message() turns into text.
    if (!choice.accepted()) {
        prompts().inform(this, message(choice.message), QStringLiteral("Glyphwright"));
        return;
    }
    acceptSize(choice.width, choice.height);
}

void SizeDialog::acceptSize(int width, int height) {
    // Stored before emitting, so a slot on sizeChosen can already read chosenSize().
    chosen_ = QSize(width, height);
    emit sizeChosen(width, height);
    done(QDialog::Accepted);
}

void SizeDialog::cancel() { done(QDialog::Rejected); }
