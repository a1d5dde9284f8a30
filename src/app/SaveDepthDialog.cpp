/*
 * Builds the Save As bit-depth dialog: a group box of radio buttons whose ids in one QButtonGroup
 * are the depths themselves, beside a column holding OK over Cancel. askDepth clears the cancelled
 * flag, runs the dialog modally and reads the checked id only when it ends Accepted. ok and cancel
 * both close through done(); only cancel puts kDefaultDepth back first, and reject sends Escape
 * and the close box through cancel as well.
 */
#include "app/SaveDepthDialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/NamedWidgets.h"

namespace {

struct DepthOption {
    const char* name;
    int depth;
};
// Each name becomes a radio button's object name and each depth its id in the group, so
// checkedId() is already the depth: with opt24Bit checked it returns 24.
constexpr DepthOption kOptions[] = {{"opt1Bit", 1}, {"opt4Bit", 4}, {"opt8Bit", 8}, {"opt24Bit", 24}};

}  // namespace

SaveDepthDialog::SaveDepthDialog(DialogContext context, QWidget* parent)
    : LocalizedDialog("Form2", std::move(context), parent) {

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* column = new QVBoxLayout(frame);
    options_ = new QButtonGroup(this);
    for (const DepthOption& option : kOptions) {
        auto* button = new QRadioButton(frame);
        button->setObjectName(QLatin1String(option.name));
        options_->addButton(button, option.depth);
        column->addWidget(button);
    }
    // 8 is one of the registered ids, so this succeeds and the dialog starts with exactly one
    // option checked.
    selectDepth(kDefaultDepth);

    // OK above Cancel, beside the options.
    auto* okButton = DialogButton("cmdOK", this);
    // As the default button OK is the one Enter presses.
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, [this] { ok(); });
    auto* cancelButton = DialogButton("cmdCancel", this);
    connect(cancelButton, &QPushButton::clicked, this, [this] { cancel(); });
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addStretch(1);

    auto* row = new QHBoxLayout(this);
    // The dialog takes the layout's size hint and cannot be resized.
    row->setSizeConstraint(QLayout::SetFixedSize);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    row->addWidget(frame);
    row->addLayout(buttons);
}

std::optional<int> SaveDepthDialog::askDepth() {
    cancelled_ = false;
    // Any other result, from Cancel, Escape or the close box, yields no depth.
    if (exec() != QDialog::Accepted) return std::nullopt;
    return selectedDepth();
}

int SaveDepthDialog::selectedDepth() const { return options_->checkedId(); }

bool SaveDepthDialog::selectDepth(int depth) {
    // button() gives null for an id never added: selectDepth(16) returns false and keeps the
    // current check.
    QAbstractButton* option = options_->button(depth);
    if (option == nullptr) return false;
    option->setChecked(true);
    return true;
}

void SaveDepthDialog::ok() {
    cancelled_ = false;
    done(QDialog::Accepted);
}

void SaveDepthDialog::cancel() {
    cancelled_ = true;
    // Reset before closing so the next exec() opens on 8 bits.
    selectDepth(kDefaultDepth);
    done(QDialog::Rejected);
}

// Plain QDialog::reject would close without this reset.
void SaveDepthDialog::reject() { cancel(); }
