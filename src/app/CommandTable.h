#pragma once
// Every menu item and named tool button of the main window, declared once as
// a row: the menu it sits in, its shortcut, the tool button that runs it too,
// and what it does. The table builds the menus and the buttons from the rows
// and runs a row by the name of its item or of its button. The rows
// themselves are in MainWindowCommands.cpp.
#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;
class QToolButton;
class QWidget;

namespace gw::language {
class IniFile;
}

// A row's keys: the design's, shown in the menu, and where the desktop's
// usual key for the same command differs, that one as well.
struct Shortcuts {
    Shortcuts() = default;
    // Not explicit: a row with one key names just that key.
    Shortcuts(QKeySequence design) : keys{std::move(design)} {}
    Shortcuts(QKeySequence design, QKeySequence desktop) : keys{std::move(design), std::move(desktop)} {}
    QList<QKeySequence> keys;
};

struct CommandRow {
    const char* menu = nullptr;    // objectName of its menu; nullptr: a tool button only
    const char* item = nullptr;    // objectName of its menu item, the language files' key
    Shortcuts shortcut;
    const char* button = nullptr;  // objectName of the tool button that runs it too
    // What it does. A row without it is shown disabled: its window is not
    // part of the editor yet.
    std::function<void()> run;
    bool separator = false;        // a line between items ("-" in the language files)
};

// A separator named `item` in `menu`.
CommandRow Separator(const char* menu, const char* item);

class CommandTable : public QObject {
    Q_OBJECT
public:
    explicit CommandTable(QObject* parent = nullptr);

    void setRows(std::vector<CommandRow> rows);
    // The menus named in `menuBar` on the window's menu bar, in that order,
    // and the `popups` (context menus) beside it, each holding its rows'
    // items in row order.
    void buildMenus(QMainWindow* window, std::initializer_list<const char*> menuBar,
                    std::initializer_list<const char*> popups);
    // A named tool button with its picture; a click runs its row unless the
    // button or the row's menu item is disabled.
    QToolButton* addButton(const char* name, QWidget* parent);

    QMenu* menu(const QString& name) const { return menus_.value(name); }
    QAction* action(const QString& item) const { return actions_.value(item); }
    QToolButton* button(const QString& name) const { return buttons_.value(name); }
    QList<QToolButton*> buttons() const { return buttons_.values(); }
    void setButtonEnabled(const QString& name, bool enabled);
    // Every named button takes its tooltip from `file`.
    void applyToolTips(const gw::language::IniFile& file);
    // Runs the row whose item or button is `name`, whatever its state (the
    // key table's way); false when there is none.
    bool run(const QString& name);

private:
    const CommandRow* rowFor(const QString& name) const;
    void press(const QString& button);

    std::vector<CommandRow> rows_;
    QHash<QString, QMenu*> menus_;
    QHash<QString, QAction*> actions_;
    QHash<QString, QToolButton*> buttons_;
};
