/*
 * Offers the colour depths 1, 4, 8 and 24 bits as radio buttons in a modal dialog and hands back
 * the chosen depth. Each button's id in the button group is its depth, so the selection is read
 * and set by depth without a lookup table. askDepth runs the dialog and gives the checked depth on
 * OK, or nothing on Cancel, Escape or closing the window. Cancel puts the default depth back, so
 * the next askDepth starts from it. Every showing made by the program applies the current language
 * and skin.
 */
#include "app/Form2.h"
#include "app/NamedWidgets.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

struct DepthOption {
    const char* name;
    int depth;
};
// The names become the buttons' object names, and the depths become their ids in the button group.
constexpr DepthOption kOptions[] = {{"opt1Bit", 1}, {"opt4Bit", 4}, {"opt8Bit", 8}, {"opt24Bit", 24}};


}  // namespace

Form2::Form2(DialogContext context, QWidget* parent) : QDialog(parent), context_(std::move(context)) {
    setObjectName(QStringLiteral("Form2"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* column = new QVBoxLayout(frame);
    options_ = new QButtonGroup(this);
    for (const DepthOption& option : kOptions) {
        auto* button = new QRadioButton(frame);
        button->setObjectName(QLatin1String(option.name));
        // With the depth as the id, checkedId() and button(depth) give and find depths directly.
        options_->addButton(button, option.depth);
        column->addWidget(button);
    }
    selectDepth(kDefaultDepth);

    auto* cmdOK = DialogButton("cmdOK", this);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    auto* cmdCancel = DialogButton("cmdCancel", this);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addStretch(1);

    auto* row = new QHBoxLayout(this);
    row->setSizeConstraint(QLayout::SetFixedSize);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    row->addWidget(frame);
    row->addLayout(buttons);
}

std::optional<int> Form2::askDepth() {
    cancelled_ = false;
    // Only cmdOK_Click ends exec with Accepted.
    if (exec() != QDialog::Accepted) return std::nullopt;
    return selectedDepth();
}

// QButtonGroup::checkedId gives -1 when no button is checked.
int Form2::selectedDepth() const { return options_->checkedId(); }

bool Form2::selectDepth(int depth) {
    // A depth that is not in kOptions, such as 16, has no button: the selection is left as it was
    // and false is returned.
    QAbstractButton* option = options_->button(depth);
    if (option == nullptr) return false;
    option->setChecked(true);
    return true;
}

void Form2::cmdOK_Click() {
    cancelled_ = false;
    done(QDialog::Accepted);
}

void Form2::cmdCancel_Click() {
    cancelled_ = true;
    // The discarded choice is undone, so the next askDepth opens on the default depth.
    selectDepth(kDefaultDepth);
    done(QDialog::Rejected);
}

// Escape and the window's close button come here, so they act exactly like Cancel.
void Form2::reject() { cmdCancel_Click(); }

void Form2::showEvent(QShowEvent* event) {
    // Each showing by the program, not a restore by the window manager.
    if (!event->spontaneous()) ApplyDialogLanguageAndSkin(this, context_);
    QDialog::showEvent(event);
}
