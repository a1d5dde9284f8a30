/*
 * Builds the size dialog. It has one radio option per SizeOption in a button group whose ids are
 * the option values, plus width and height boxes that are enabled only while Custom is checked. OK
 * hands the checked id and the two box texts to ChooseSize. A refused choice shows its message and
 * keeps the dialog open. An accepted one stores the size, emits sizeChosen and closes with
 * Accepted.
 */
#include "app/frmSize.h"
#include "app/NamedWidgets.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <memory>

#include "core/size_choice.h"
#include "platform/user_prompts.h"

namespace {

// The group id of the Custom option. Ids equal the SizeOption values because the constructor adds
// each button with its loop index.
constexpr int kCustom = static_cast<int>(gw::core::SizeOption::Custom);


QLineEdit* SizeBox(const char* name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setFixedWidth(56);
    return box;
}


}  // namespace

frmSize::frmSize(DialogContext context, QWidget* parent) : QDialog(parent), context_(std::move(context)) {
    setObjectName(QStringLiteral("frmSize"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(18);
    options_ = new QButtonGroup(this);
    // Ids run from 0 to kSizeOptionCount - 1. With i % 3 as the row and i / 3 as the column, id 4
    // lands in row 1 of column 1.
    for (int i = 0; i < gw::core::kSizeOptionCount; ++i) {
        auto* option = new QRadioButton(frame);
        option->setObjectName(QStringLiteral("optSize_%1").arg(i));
        options_->addButton(option, i);
        // Two columns: 16, 24, 32 on the left; 48, 64, Custom on the right.
        grid->addWidget(option, i % 3, i / 3);
    }
    // The first option starts checked, so selectedOption gives a valid id before any click.
    options_->button(static_cast<int>(gw::core::kFirstSizeOption))->setChecked(true);
    connect(options_, &QButtonGroup::idClicked, this, [this](int id) { optSize_Click(id); });

    auto* custom = new QHBoxLayout;
    custom->setContentsMargins(22, 6, 0, 0);
    auto* label1 = NamedLabel("Label1", frame);
    lblW_ = SizeBox("lblW", frame);
    label1->setBuddy(lblW_);
    auto* label2 = NamedLabel("Label2", frame);
    lblH_ = SizeBox("lblH", frame);
    label2->setBuddy(lblH_);
    custom->addWidget(label1);
    custom->addWidget(lblW_);
    custom->addSpacing(12);
    custom->addWidget(label2);
    custom->addWidget(lblH_);
    custom->addStretch(1);
    grid->addLayout(custom, 3, 0, 1, 2);

    auto* buttons = OkCancelRow(this, &frmSize::cmdOK_Click, &frmSize::cmdCancel_Click);

    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(12);
    column->addWidget(frame);
    column->addLayout(buttons);

    // The custom boxes start at 32 by 32 and are disabled by enableCustomBoxes unless the checked
    // option is Custom.
    lblW_->setText(QStringLiteral("32"));
    lblH_->setText(QStringLiteral("32"));
    enableCustomBoxes();
}

int frmSize::selectedOption() const { return options_->checkedId(); }

// The option is checked here as well, so a direct call with an id works the same as a click. An id
// with no button only refreshes the boxes.
void frmSize::optSize_Click(int index) {
    if (QAbstractButton* option = options_->button(index)) option->setChecked(true);
    enableCustomBoxes();
}

void frmSize::enableCustomBoxes() {
    const bool custom = selectedOption() == kCustom;
    lblW_->setEnabled(custom);
    lblH_->setEnabled(custom);
}

void frmSize::cmdOK_Click() {
    const int option = selectedOption();
    // checkedId gives -1 when nothing is checked. This range check also keeps the cast to
    // SizeOption within its values.
    if (option < 0 || option >= gw::core::kSizeOptionCount) return;
    const gw::core::SizeChoice choice = gw::core::ChooseSize(
        static_cast<gw::core::SizeOption>(option), lblW_->text().toStdString(), lblH_->text().toStdString());
    if (!choice.accepted()) {
        // Without a message source the box shows an empty text. The context's prompts are used
        // when present, otherwise a QtUserPrompts made for this one message.
        const QString text = context_.message ? context_.message(choice.message) : QString();
        if (context_.prompts) {
            context_.prompts->inform(this, text, QStringLiteral("Glyphwright"));
        } else {
            gw::platform::QtUserPrompts().inform(this, text, QStringLiteral("Glyphwright"));
        }
        return;
    }
    DoOK(choice.width, choice.height);
}

// The size is stored and the signal emitted before done, so receivers of sizeChosen run while the
// dialog is still open, and exec returns Accepted after them.
void frmSize::DoOK(int width, int height) {
    chosen_ = QSize(width, height);
    emit sizeChosen(width, height);
    done(QDialog::Accepted);
}

void frmSize::cmdCancel_Click() { done(QDialog::Rejected); }

void frmSize::showEvent(QShowEvent* event) {
    // Each showing by the program, not a restore by the window manager.
    if (!event->spontaneous()) ApplyDialogLanguageAndSkin(this, context_);
    QDialog::showEvent(event);
}
