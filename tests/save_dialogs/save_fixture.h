#pragma once
// The main window's side of the save dialogs: a language file from the data
// folder, a skin text, and message boxes that record what they were asked.
// Also a way to act inside a modal exec().
#include <gtest/gtest.h>

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

#include "app/ApplyLanguage.h"
#include "app/LocalizedDialog.h"
#include "language/ini_file.h"
#include "language/language_pack.h"
#include "platform/data_paths.h"
#include "main_window_side.h"
#include "platform/user_prompts.h"

// Built on the real prompts so it keeps compiling as the interface grows; the
// save dialogs only ever inform and report errors.
struct RecordingPrompts : gw::platform::QtUserPrompts {
    QStringList asked;   // "title|text" of every inform box
    QStringList errors;  // "title|text" of every critical or warning box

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
        errors << title + QLatin1Char('|') + text;
    }
    void warn(QWidget*, const QString& text, const QString& title) override {
        errors << title + QLatin1Char('|') + text;
        warnings << errors.last();
    }
    QStringList warnings;  // those of the errors shown with the warning icon
};

using MainWindowSide = MainWindowSideOf<RecordingPrompts>;

// Runs `action` once `dialog` is showing inside `runModal` (which calls its
// exec()), and returns what runModal returned. A dialog the action leaves
// open is closed after a while and the test fails, instead of hanging.
template <class RunModal>
auto WhileModal(QDialog& dialog, const std::function<void()>& action, RunModal runModal) {
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &dialog, [&dialog] {
        ADD_FAILURE() << "the dialog was left open";
        dialog.done(QDialog::Rejected);
    });
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.isModal());
        action();
        guard.start(5000);
    });
    return runModal();
}
