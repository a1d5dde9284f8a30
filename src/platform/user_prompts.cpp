/*
 * Puts the editor's user prompts on Qt's message boxes, colour dialog and file dialog. Qt's
 * results become Answer values, optional colours and FileChoice records. Folders and names pass
 * through the native_path.h conversions on the way in and out. File filters are numbered from 1,
 * both in the filterIndex argument and in the index returned. When saving, the default suffix
 * follows whichever filter is selected.
 */
#include "platform/user_prompts.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include "platform/native_path.h"

namespace gw::platform {

namespace {
Answer FromButton(int button) {
    switch (button) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        case QMessageBox::Ok: return Answer::Ok;
        // Any other button reads as Cancel.
        default: return Answer::Cancel;
    }
}
}  // namespace

Answer QtUserPrompts::askYesNoCancel(QWidget* parent, const QString& text, const QString& title) {
    // Yes is the default button in both question boxes.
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

std::optional<QColor> QtUserPrompts::chooseColor(QWidget* parent, const QColor& initial, bool withAlpha) {
    QColorDialog dialog(initial, parent);
    // Allows the platform's native dialog; withAlpha controls whether the alpha channel can be
    // edited.
    dialog.setOption(QColorDialog::DontUseNativeDialog, false);
    dialog.setOption(QColorDialog::ShowAlphaChannel, withAlpha);
    // Cancelling gives nullopt, so a caller can tell it apart from choosing the initial colour
    // again.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.selectedColor();
}

namespace {
// Folders and names come in the editor's own form (see native_path.h);
// the chosen name goes back in it.
QString StartFolder(const QString& folder) {
    // When QtFolderFor yields an empty name, the dialog starts in the home folder.
    const QString usable = QtFolderFor(folder);
    return usable.isEmpty() ? QDir::homePath() : usable;
}

// The extension of a filter with one pattern of the form "*.ext" ("Icons
// (*.ico)" gives "ico"); "" for any other filter.
QString ExtensionOf(const QString& filter) {
    // The last parentheses are used, so "Icons (old) (*.ico)" still gives "ico".
    const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
    const qsizetype close = filter.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close <= open) return {};
    const QString pattern = filter.mid(open + 1, close - open - 1).trimmed();
    // Several patterns, such as "*.ico *.cur", contain a space that fails the letter check below
    // and give "".
    if (!pattern.startsWith(QLatin1String("*.")) || pattern.size() < 3) return {};
    const QString extension = pattern.mid(2);
    for (const QChar c : extension)
        if (!c.isLetterOrNumber()) return {};
    return extension;
}

std::optional<FileChoice> RunFileDialog(QFileDialog& dialog, const QStringList& filters, int filterIndex) {
    dialog.setNameFilters(filters);
    // filterIndex is 1-based; an out-of-range value leaves the filter the dialog picks itself.
    if (filterIndex >= 1 && filterIndex <= filters.size()) dialog.selectNameFilter(filters[filterIndex - 1]);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // A selected filter that is not in the list gives indexOf −1, hence 0, and is reported as 1.
    const int index = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    // Only the first selected file is returned.
    return FileChoice{PathFromQtName(dialog.selectedFiles().first()), index > 0 ? index : 1};
}
}  // namespace

std::optional<FileChoice> QtUserPrompts::openFile(QWidget* parent, const QString& folder, const QStringList& filters,
                                                  int filterIndex) {
    QFileDialog dialog(parent, QString(), StartFolder(folder));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return RunFileDialog(dialog, filters, filterIndex);
}

std::optional<FileChoice> QtUserPrompts::saveFile(QWidget* parent, const QString& folder, const QString& name,
                                                  const QStringList& filters, int filterIndex, const QString& title) {
    QFileDialog dialog(parent, title, StartFolder(folder));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The suggested name is given to the dialog in display form.
    dialog.selectFile(DisplayPath(name));
    // A name typed without an extension gets the chosen filter's before the
    // dialog looks for an existing file, so the question whether to replace a
    // file is asked about the file that is then written.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { dialog.setDefaultSuffix(ExtensionOf(filter)); });
    // The starting filter's suffix is set directly here rather than left to the filterSelected
    // connection.
    if (filterIndex >= 1 && filterIndex <= filters.size()) dialog.setDefaultSuffix(ExtensionOf(filters[filterIndex - 1]));
    return RunFileDialog(dialog, filters, filterIndex);
}

}  // namespace gw::platform
