#include "platform/user_prompts.h"

#include <QColorDialog>
#include <QMessageBox>

namespace gw::platform {

namespace {
Answer FromButton(int button) {
    switch (button) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        case QMessageBox::Ok: return Answer::Ok;
        default: return Answer::Cancel;
    }
}
}  // namespace

Answer QtUserPrompts::askYesNoCancel(QWidget* parent, const QString& text, const QString& title) {
    return FromButton(QMessageBox::question(parent, title, text,
                                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                            QMessageBox::Yes));
}

Answer QtUserPrompts::askYesNo(QWidget* parent, const QString& text, const QString& title) {
    return FromButton(QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes));
}

void QtUserPrompts::inform(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox::information(parent, title, text);
}

void QtUserPrompts::critical(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox::critical(parent, title, text);
}

std::optional<QColor> QtUserPrompts::chooseColor(QWidget* parent, const QColor& initial) {
    QColorDialog dialog(initial, parent);
    dialog.setOption(QColorDialog::DontUseNativeDialog, false);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.selectedColor();
}

}  // namespace gw::platform
