#include "app/IconSizeCommand.h"

#include "app/SizeDialog.h"
#include "tools/edit_session.h"

IconSizeCommand::IconSizeCommand(gw::tools::EditSession& session, DialogContext dialogs, QWidget* window)
    : QObject(window), session_(session), dialogs_(std::move(dialogs)), window_(window) {}

void IconSizeCommand::ask() {
    if (dialog_ == nullptr) {
        dialog_ = new SizeDialog(dialogs_, window_);
        connect(dialog_, &SizeDialog::sizeChosen, this,
                [this](int width, int height) { session_.resize(width, height); });
    }
    const auto& g = session_.document().geometry();
    dialog_->setCurrentSize(QSize(g.iconWidth, g.iconHeight));
    dialog_->exec();
}
