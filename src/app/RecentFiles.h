#pragma once
// The six recent-files items of the File menu (mnuRecentFiles_0 .. _5), kept
// in the settings store; a click asks for the file to be opened.
#include <QObject>
#include <QString>

#include "settings/recent_files.h"

class CommandTable;

class RecentFiles : public QObject {
    Q_OBJECT
public:
    explicit RecentFiles(CommandTable& commands, QObject* parent = nullptr);

    // The items as the settings store holds the list.
    void reload();
    // `path` on top of the list, the oldest entry dropped.
    void add(const QString& path);
    // A click on item `index`.
    void open(int index);

signals:
    void openRequested(const QString& path);

private:
    void show(const gw::settings::RecentFilesMenu& menu);

    CommandTable& commands_;
};
