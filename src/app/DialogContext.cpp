/*
 * Sets the dialog's language texts and then its style sheet, each only when its callback is set.
 */
#include "app/DialogContext.h"

#include <QDialog>

void ApplyDialogLanguageAndSkin(QDialog* dialog, const DialogContext& context) {
    if (context.applyLanguage) context.applyLanguage(dialog);
    if (context.styleSheet) dialog->setStyleSheet(context.styleSheet());
}
