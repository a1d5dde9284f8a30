#pragma once
// A stand-in for the main window's side of the dialogs: the language files
// shipped in the data folder, a skin text, and message boxes that record what
// they were asked instead of showing anything.
#include <QString>
#include <QStringList>

#include "app/ApplyLanguage.h"
#include "app/LocalizedDialog.h"
#include "language/ini_file.h"
#include "language/language_pack.h"
#include "platform/data_paths.h"
#include "main_window_side.h"
#include "platform/user_prompts.h"

struct RecordingPrompts : gw::platform::UserPrompts {
    QStringList asked;  // "title|text" of every box shown

    gw::platform::Answer askYesNoCancel(QWidget*, const QString& text, const QString& title) override {
        asked << title + QLatin1Char('|') + text;
        return gw::platform::Answer::Cancel;
    }
    gw::platform::Answer askYesNo(QWidget*, const QString& text, const QString& title) override {
        asked << title + QLatin1Char('|') + text;
        return gw::platform::Answer::No;
    }
    void inform(QWidget*, const QString& text, const QString& title) override {
        asked << title + QLatin1Char('|') + text;
    }
    void critical(QWidget*, const QString& text, const QString& title) override {
        asked << title + QLatin1Char('|') + text;
    }
    QStringList warnings;  // "title|text" of the warning boxes, which also count as asked
    void warn(QWidget*, const QString& text, const QString& title) override {
        asked << title + QLatin1Char('|') + text;
        warnings << asked.last();
    }
    std::optional<QColor> chooseColor(QWidget*, const QColor&, bool) override { return std::nullopt; }
    std::optional<gw::platform::FileChoice> openFile(QWidget*, const QString&, const QStringList&, int) override {
        return std::nullopt;
    }
    std::optional<gw::platform::FileChoice> saveFile(QWidget*, const QString&, const QString&, const QStringList&,
                                                     int, const QString&) override {
        return std::nullopt;
    }
};

using MainWindowSide = MainWindowSideOf<RecordingPrompts>;
