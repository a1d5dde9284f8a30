/*
 * Turns the rows given to setRows into menus, menu items and tool buttons, each kept in a hash by
 * objectName, and runs a row found by the name of its item or of its button. setRows must come
 * before buildMenus, which reads the rows once; each built item keeps its own copy of its row's
 * run function. run goes straight to the row, while press, fed by button clicks, first checks that
 * both the button and the row's menu item are enabled.
 */
#include "app/CommandTable.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "app/SkinIcons.h"
#include "language/language_pack.h"
#include "platform/skin.h"

CommandRow Separator(const char* menu, const char* item) {
    CommandRow row;
    row.menu = menu;
    row.item = item;
    row.separator = true;
    return row;
}

CommandTable::CommandTable(QObject* parent) : QObject(parent) {}

void CommandTable::setRows(std::vector<CommandRow> rows) { rows_ = std::move(rows); }

void CommandTable::buildMenus(QMainWindow* window, std::initializer_list<const char*> menuBar,
                              std::initializer_list<const char*> popups) {
    for (const char* name : menuBar) {
        auto* menu = new QMenu(window->menuBar());
        menu->setObjectName(QLatin1String(name));
        window->menuBar()->addMenu(menu);
        menus_.insert(menu->objectName(), menu);
    }
    for (const char* name : popups) {
        auto* menu = new QMenu(window);
        menu->setObjectName(QLatin1String(name));
        menus_.insert(menu->objectName(), menu);
    }
    // Every row's menu must be one of the names created above. A separator still gets an action
    // registered under its item name; only its shortcut and run are skipped.
    for (const CommandRow& row : rows_) {
        if (row.menu == nullptr) continue;
        QMenu* menu = menus_.value(QLatin1String(row.menu));
        auto* action = new QAction(menu);
        action->setObjectName(QLatin1String(row.item));
        menu->addAction(action);
        actions_.insert(action->objectName(), action);
        if (row.separator) {
            action->setSeparator(true);
            continue;
        }
        if (!row.shortcut.keys.isEmpty()) action->setShortcuts(row.shortcut.keys);
        // A row without run gets no connection and stays disabled, so its menu item does nothing.
        if (row.run) {
            connect(action, &QAction::triggered, this, [run = row.run] { run(); });
        } else {
            action->setEnabled(false);
        }
    }
}

QToolButton* CommandTable::addButton(const char* name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setProperty(gw::platform::kSkinButtonProperty, true);
    button->setProperty("activeTool", false);  // the tool box marks its active tool's button
    button->setAutoRaise(true);
    button->setIcon(SkinIcon(QLatin1String(name)));
    button->setIconSize(QSize(20, 20));
    button->setFixedSize(28, 28);
    button->setFocusPolicy(Qt::NoFocus);
    const QString key = QLatin1String(name);
    // The name is captured by value, so a click looks up its row only at click time, through
    // press.
    connect(button, &QToolButton::clicked, this, [this, key] { press(key); });
    buttons_.insert(key, button);
    return button;
}

void CommandTable::setButtonEnabled(const QString& name, bool enabled) {
    if (QToolButton* b = button(name)) b->setEnabled(enabled);
}

void CommandTable::applyToolTips(const gw::language::IniFile& file) {
    for (auto it = buttons_.begin(); it != buttons_.end(); ++it)
        it.value()->setToolTip(QString::fromStdString(gw::language::GetToolTip(file, it.key().toStdString())));
}

const CommandRow* CommandTable::rowFor(const QString& name) const {
    for (const CommandRow& row : rows_) {
        // Skipping separators keeps a separator from being returned when its name matches an
        // item's; of several matching rows, the first in row order wins.
        if (row.separator) continue;
        if ((row.item && name == QLatin1String(row.item)) || (row.button && name == QLatin1String(row.button)))
            return &row;
    }
    return nullptr;
}

bool CommandTable::run(const QString& name) {
    const CommandRow* row = rowFor(name);
    if (row == nullptr || !row->run) return false;
    row->run();
    return true;
}

void CommandTable::press(const QString& name) {
    // A button never runs a command that its menu item would not.
    if (QToolButton* b = button(name); b != nullptr && !b->isEnabled()) return;
    const CommandRow* row = rowFor(name);
    if (row == nullptr || !row->run) return;
    // Both checks must pass: an enabled button whose row's menu item is disabled runs nothing, and
    // a row with no item is checked by its button alone.
    if (row->item != nullptr)
        if (QAction* item = action(QLatin1String(row->item)); item != nullptr && !item->isEnabled()) return;
    row->run();
}
