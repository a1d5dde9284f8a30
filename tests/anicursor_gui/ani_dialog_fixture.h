#pragma once
// The main window's side of the animated-cursor dialogs: language texts from
// the data folder, message boxes that record what they were asked, and file
// dialogs answered from a script. Also cursor files to pick.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>

#include "app/AppSettings.h"
#include "iconfile/cursor.h"
#include "iconfile/test_support.h"
#include "main_window_side.h"
#include "platform/user_prompts.h"

struct ScriptedPrompts : gw::platform::QtUserPrompts {
    QStringList told;                                // "title|text" of every message box
    QStringList icons;                               // its icon: "information", "exclamation" or "stop"
    std::deque<gw::platform::FileChoice> files;      // answers of the file dialogs; empty: Cancel
    QString lastFolder, lastName;
    QStringList lastFilters;  // of the last save dialog
    QString lastTitle;        // of the last save dialog
    int lastFilterIndex = 0;
    int fileDialogs = 0;

    void inform(QWidget*, const QString& text, const QString& title) override { tell(text, title, "information"); }
    void warn(QWidget*, const QString& text, const QString& title) override { tell(text, title, "exclamation"); }
    void critical(QWidget*, const QString& text, const QString& title) override { tell(text, title, "stop"); }
    void tell(const QString& text, const QString& title, const char* icon) {
        told << title + '|' + text;
        icons << QLatin1String(icon);
    }
    std::optional<gw::platform::FileChoice> next(const QString& folder, int index) {
        ++fileDialogs;
        lastFolder = folder;
        lastFilterIndex = index;
        if (files.empty()) return std::nullopt;
        auto f = files.front();
        files.pop_front();
        return f;
    }
    std::optional<gw::platform::FileChoice> openFile(QWidget*, const QString& folder, const QStringList&,
                                                     int index) override {
        return next(folder, index);
    }
    std::optional<gw::platform::FileChoice> saveFile(QWidget*, const QString& folder, const QString& name,
                                                     const QStringList& filters, int index, const QString& title) override {
        lastName = name;
        lastFilters = filters;
        lastTitle = title;
        return next(folder, index);
    }
};

using MainWindowSide = MainWindowSideOf<ScriptedPrompts>;

// A fresh settings file and a folder of files for each test.
class AniDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        QSettings().clear();
        ASSERT_TRUE(dir_.isValid());
    }
    void TearDown() override { QSettings().clear(); }

    QString path(const QString& name) const { return dir_.filePath(name); }
    QString folder(const QString& name) const {
        QDir(dir_.path()).mkpath(name);
        return dir_.filePath(name);
    }
    void put(const QString& name, const gw::iconfile::Bytes& bytes) const {
        gw::iconfile::test::WriteFile(path(name).toStdString(), bytes);
    }
    gw::iconfile::Bytes get(const QString& name) const { return gw::iconfile::test::ReadFile(path(name).toStdString()); }

    static gw::iconfile::Bytes Cursor(std::initializer_list<std::string_view> rows, int x, int y) {
        return gw::iconfile::WriteCursorImage(gw::iconfile::test::ImageFromGrid(rows), gw::core::kDefaultTransparent, 1,
                                              {x, y})
            .value();
    }
    static gw::iconfile::Bytes Dot() { return Cursor({"#...", ".#..", "..#.", "...#"}, 0, 0); }
    static gw::iconfile::Bytes Cross() { return Cursor({".#..", "####", ".#..", ".#.."}, 1, 1); }

    MainWindowSide side_;
    QTemporaryDir dir_;
};
