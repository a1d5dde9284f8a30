#pragma once
// The six recent-files items of the File menu (mnuRecentFiles_0 .. _5), kept
// in the settings store, each file once by its real path; a click asks for the
// file to be opened. The item after them (mnuRecentClear) empties the list.
#include <QObject>
#include <QString>

#include "settings/recent_files.h"

class CommandTable;
class LanguageTexts;

class RecentFiles : public QObject {
    Q_OBJECT
public:
    // `texts`: the empty list's placeholder is shown in the current language.
    RecentFiles(CommandTable& commands, const LanguageTexts& texts, QObject* parent = nullptr);

    // The items as the settings store holds the list.
    void reload();
    // `path` on top of the list (moved there when listed), the oldest entry dropped.
    void add(const QString& path);
    // Empties the list.
    void clear();
    // A click on item `index`.
    void open(int index);

signals:
    void openRequested(const QString& path);

private:
    void show(const gw::settings::RecentFilesMenu& menu);

    CommandTable& commands_;
    const LanguageTexts& texts_;
};
