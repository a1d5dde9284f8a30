#pragma once
// Answers message boxes from a script and records what was asked.
#include <QApplication>
#include <QDialog>
#include <QString>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <functional>
#include <QStringList>
#include <deque>
#include <optional>
#include <memory>

#include "app/Canvas.h"
#include "app/CommandTable.h"
#include "app/EditCommands.h"
#include "app/EffectsCommands.h"
#include "app/FileCommands.h"
#include "app/LanguageMenu.h"
#include "app/MainWindow.h"
#include "app/PalettePanel.h"
#include "app/RecentFiles.h"
#include "app/AppSettings.h"
#include "language/ini_file.h"
#include "platform/data_paths.h"
#include "platform/desktop_file_work.h"
#include "platform/user_prompts.h"
#include "tools/session_test_access.h"

struct FakePrompts : gw::platform::UserPrompts {
    std::deque<gw::platform::Answer> answers;
    QStringList asked;  // "title|text" of every box shown

    gw::platform::Answer next() {
        if (answers.empty()) return gw::platform::Answer::Cancel;
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
    gw::platform::Answer askYesNoCancel(QWidget*, const QString& text, const QString& title) override {
        asked << title + QLatin1Char('|') + text;
        return next();
    }
    gw::platform::Answer askYesNo(QWidget*, const QString& text, const QString& title) override {
        asked << title + QLatin1Char('|') + text;
        return next();
    }
    void inform(QWidget*, const QString& text, const QString& title) override { asked << title + QLatin1Char('|') + text; }
    void critical(QWidget*, const QString& text, const QString& title) override { asked << title + QLatin1Char('|') + text; }
    QStringList warnings;  // "title|text" of the warning boxes, which also count as asked
    void warn(QWidget*, const QString& text, const QString& title) override {
        asked << title + QLatin1Char('|') + text;
        warnings << asked.last();
    }
    // Answers of the file dialogs; none left, or one with an empty path: Cancel. The last request is kept.
    std::deque<gw::platform::FileChoice> files;
    QString lastFolder, lastName;
    int lastFilterIndex = 0;
    std::optional<gw::platform::FileChoice> nextFile(const QString& folder, int index) {
        lastFolder = folder;
        lastFilterIndex = index;
        if (files.empty()) return std::nullopt;
        auto f = files.front();
        files.pop_front();
        if (f.path.isEmpty()) return std::nullopt;
        return f;
    }
    QStringList lastFilters;
    QString lastSaveTitle;  // the title the last save dialog was given
    std::optional<gw::platform::FileChoice> openFile(QWidget*, const QString& folder, const QStringList& filters,
                                                     int index) override {
        lastFilters = filters;
        return nextFile(folder, index);
    }
    std::optional<gw::platform::FileChoice> saveFile(QWidget*, const QString& folder, const QString& name,
                                                     const QStringList& filters, int index, const QString& title) override {
        lastName = name;
        lastFilters = filters;
        lastSaveTitle = title;
        return nextFile(folder, index);
    }
    std::deque<std::optional<QColor>> colors;  // answers of the colour dialog; empty: Cancel
    int colorDialogs = 0;
    bool lastColorWithAlpha = false;
    std::optional<QColor> chooseColor(QWidget*, const QColor&, bool withAlpha) override {
        ++colorDialogs;
        lastColorWithAlpha = withAlpha;
        if (colors.empty()) return std::nullopt;
        auto c = colors.front();
        colors.pop_front();
        return c;
    }
};

// A started main window with scripted prompts, in the given language.
struct Editor {
    FakePrompts prompts;
    std::unique_ptr<MainWindow> form;
    explicit Editor(const QString& commandLine = {}, const QString& language = QStringLiteral("English")) {
        AppSettings().setLanguage(language);
        MainWindow::Options options;
        options.commandLine = commandLine;
        options.prompts = &prompts;
        form = std::make_unique<MainWindow>(options);
        form->start();
    }
    ~Editor() {
        form->session().markSaved();
        form->close();
    }
    MainWindow* operator->() { return form.get(); }
    // The document, writable for a test's set-up (the window only reads it).
    gw::core::Document& document() { return gw::tools::EditSessionTestAccess::DocumentOf(form->session()); }
};

// The first recent file, given a moment to become `expected`: a file opened
// at start goes on the recent lists once the window has painted.
inline std::string FirstRecentFile(const std::string& expected) {
    const auto first = [] { return AppSettings().store().get("RecentFiles", "0").value_or(std::string()); };
    (void)QTest::qWaitFor([&] { return first() == expected; }, 30000);  // the caller compares
    return first();
}

// Lets the work the editor runs off the GUI thread (an extraction, the
// association, the desktop's recent list) finish and its results arrive.
inline void FinishBackgroundWork() {
    for (int round = 0; round < 3; ++round) {  // a result may start more work
        QThreadPool::globalInstance()->waitForDone();
        gw::platform::FinishDesktopFileWork();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Runs `act` on the next modal dialog once it is shown (dialogs block in exec()).
inline void OnNextModal(std::function<void(QDialog*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(dialog);
        }
    });
    timer->start();
}

inline gw::language::IniFile LanguageIni(const QString& name) {
    return gw::language::IniFile::Load(gw::platform::LanguageFilePath(name).toStdString());
}
