/*
 * Runs the icon-size command. The size dialog is created on first use, parented to the window and
 * kept afterwards, and its sizeChosen signal is connected once to the session's resize. Each ask
 * refreshes the dialog's current size and whether wide sizes are allowed before showing it
 * modally.
 */
#include "app/IconSizeCommand.h"

#include "app/SizeDialog.h"
#include "core/icon_family.h"
#include "tools/edit_session.h"

IconSizeCommand::IconSizeCommand(gw::tools::EditSession& session, DialogContext dialogs, QWidget* window)
    : QObject(window), session_(session), dialogs_(std::move(dialogs)), window_(window) {}

void IconSizeCommand::ask() {
    // The dialog is created and connected only once, so each OK triggers exactly one resize.
    if (dialog_ == nullptr) {
        dialog_ = new SizeDialog(dialogs_, window_);
        connect(dialog_, &SizeDialog::sizeChosen, this,
                [this](int width, int height) { session_.resize(width, height); });
    }
    const auto& document = session_.document();
    const auto& g = document.geometry();
    dialog_->setCurrentSize(QSize(g.iconWidth, g.iconHeight));
    // An image with alpha may take any size up to 256.
    bool wide = false;
    // When the current index is outside the family, wide stays false.
    if (document.currentIndex() < document.family().size()) {
        const gw::core::StoredForm form = document.family().image(document.currentIndex()).form;
        wide = form == gw::core::StoredForm::Bits32 || form == gw::core::StoredForm::Png;
    }
    dialog_->setWideSizes(wide);
    // Modal: any resize happens through sizeChosen before exec returns.
    dialog_->exec();
}
