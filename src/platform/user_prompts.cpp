#include "platform/user_prompts.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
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

void QtUserPrompts::warn(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox::warning(parent, title, text);
}

std::optional<QColor> QtUserPrompts::chooseColor(QWidget* parent, const QColor& initial) {
    QColorDialog dialog(initial, parent);
    dialog.setOption(QColorDialog::DontUseNativeDialog, false);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.selectedColor();
}

namespace {
std::optional<FileChoice> RunFileDialog(QFileDialog& dialog, const QStringList& filters, int filterIndex) {
    dialog.setNameFilters(filters);
    if (filterIndex >= 1 && filterIndex <= filters.size()) dialog.selectNameFilter(filters[filterIndex - 1]);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const int index = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return FileChoice{dialog.selectedFiles().first(), index > 0 ? index : 1};
}
}  // namespace

std::optional<FileChoice> QtUserPrompts::openFile(QWidget* parent, const QString& folder, const QStringList& filters,
                                                  int filterIndex) {
    QFileDialog dialog(parent, QString(), folder.isEmpty() ? QDir::homePath() : folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return RunFileDialog(dialog, filters, filterIndex);
}

std::optional<FileChoice> QtUserPrompts::saveFile(QWidget* parent, const QString& folder, const QString& name,
                                                  const QStringList& filters, int filterIndex) {
    QFileDialog dialog(parent, QString(), folder.isEmpty() ? QDir::homePath() : folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(name);
    return RunFileDialog(dialog, filters, filterIndex);
}

}  // namespace gw::platform
