#pragma once
// Message boxes the editor asks or tells through. Windows take a UserPrompts
// so tests can answer them without a person.
#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace gw::platform {

enum class Answer { Yes, No, Cancel, Ok };

// A file chosen in a file dialog and the filter it was chosen with (from 1).
struct FileChoice {
    QString path;
    int filterIndex = 1;
};

class UserPrompts {
public:
    virtual ~UserPrompts() = default;
    virtual Answer askYesNoCancel(QWidget* parent, const QString& text, const QString& title) = 0;
    virtual Answer askYesNo(QWidget* parent, const QString& text, const QString& title) = 0;
    virtual void inform(QWidget* parent, const QString& text, const QString& title) = 0;
    virtual void critical(QWidget* parent, const QString& text, const QString& title) = 0;
    // Something went wrong and the program goes on: the warning icon and OK.
    // Prompts without a box of this kind show it as information.
    virtual void warn(QWidget* parent, const QString& text, const QString& title) { inform(parent, text, title); }
    // The colour dialog, opened with its custom colours shown; nothing on
    // Cancel. With `withAlpha` it offers the colour's alpha channel too.
    virtual std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial, bool withAlpha = false) = 0;
    // File dialogs; nothing on Cancel. `filters` are Qt name filters such as
    // "Icons (*.ico *.cur)"; `filterIndex` (from 1) is preselected. Folders,
    // names and the chosen path are in the form of native_path.h, so names
    // that are not UTF-8 keep their bytes.
    virtual std::optional<FileChoice> openFile(QWidget* parent, const QString& folder, const QStringList& filters,
                                               int filterIndex) = 0;
    // Asks before replacing an existing file. An empty `title` leaves the dialog's own.
    virtual std::optional<FileChoice> saveFile(QWidget* parent, const QString& folder, const QString& name,
                                               const QStringList& filters, int filterIndex,
                                               const QString& title = QString()) = 0;
};

// The real thing: QMessageBox.
class QtUserPrompts : public UserPrompts {
public:
    Answer askYesNoCancel(QWidget* parent, const QString& text, const QString& title) override;
    Answer askYesNo(QWidget* parent, const QString& text, const QString& title) override;
    void inform(QWidget* parent, const QString& text, const QString& title) override;
    void critical(QWidget* parent, const QString& text, const QString& title) override;
    void warn(QWidget* parent, const QString& text, const QString& title) override;
    std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial, bool withAlpha = false) override;
    std::optional<FileChoice> openFile(QWidget* parent, const QString& folder, const QStringList& filters,
                                       int filterIndex) override;
    std::optional<FileChoice> saveFile(QWidget* parent, const QString& folder, const QString& name,
                                       const QStringList& filters, int filterIndex,
                                       const QString& title = QString()) override;
};

}  // namespace gw::platform
