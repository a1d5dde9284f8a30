// The box for a file that could not be opened or saved: a warning that
// names the file and says what is wrong in the user's language.
#include <gtest/gtest.h>

#include <QStringList>

#include "iconfile/result.h"
#include "language/ini_file.h"
#include "platform/data_paths.h"
#include "platform/file_error_box.h"
#include "platform/user_prompts.h"

using gw::iconfile::ErrorKind;
using gw::language::FileAction;

namespace {

// Records the warnings as "title|text"; any other box fails the test.
struct WarningRecorder : gw::platform::UserPrompts {
    // Each warning as title, a bar, then text.
    QStringList warnings;

    // warn receives the text before the title, while the record puts the title first.
    void warn(QWidget*, const QString& text, const QString& title) override {
        warnings << title + QLatin1Char('|') + text;
    }
    // The question methods record a failure but still return Cancel or No, so the code under test
    // can go on.
    gw::platform::Answer askYesNoCancel(QWidget*, const QString& text, const QString&) override {
        ADD_FAILURE() << "asked: " << text.toStdString();
        return gw::platform::Answer::Cancel;
    }
    gw::platform::Answer askYesNo(QWidget*, const QString& text, const QString&) override {
        ADD_FAILURE() << "asked: " << text.toStdString();
        return gw::platform::Answer::No;
    }
    void inform(QWidget*, const QString& text, const QString&) override { ADD_FAILURE() << "told: " << text.toStdString(); }
    void critical(QWidget*, const QString& text, const QString&) override {
        ADD_FAILURE() << "told: " << text.toStdString();
    }
    // The choosers decline by returning nothing, without failing the test.
    std::optional<QColor> chooseColor(QWidget*, const QColor&, bool) override { return std::nullopt; }
    std::optional<gw::platform::FileChoice> openFile(QWidget*, const QString&, const QStringList&, int) override {
        return std::nullopt;
    }
    std::optional<gw::platform::FileChoice> saveFile(QWidget*, const QString&, const QString&, const QStringList&,
                                                     int, const QString&) override {
        return std::nullopt;
    }
};

}  // namespace

TEST(FileErrorBox, AWarningNamingTheFileInTheUsersLanguage) {
    // The expected details show the error's two strings joined by a colon: "PNG header: end of
    // stream".
    const auto error = gw::iconfile::MakeError(ErrorKind::CutShort, "PNG header", "end of stream");
    for (const char* language : {"English", "German"}) {
        const auto words =
            gw::language::IniFile::Load(gw::platform::LanguageFilePath(QLatin1String(language)).toStdString());
        WarningRecorder prompts;
        // No parent widget; the path holds a space and must appear unchanged inside the quotes.
        gw::platform::ShowFileError(prompts, nullptr, words, FileAction::Open, QStringLiteral("/tmp/a b/x.png"), error);
        // Exactly one warning per error, in each language.
        ASSERT_EQ(prompts.warnings.size(), 1);
        const bool german = QLatin1String(language) == QLatin1String("German");
        // Each language uses its own quotation marks around the path.
        EXPECT_EQ(prompts.warnings[0],
                  german ? QStringLiteral("Glyphwright|„/tmp/a b/x.png“ konnte nicht geöffnet werden. Diese PNG-Datei ist "
                                          "leer oder unvollständig.\nEinzelheiten: PNG header: end of stream")
                         : QStringLiteral("Glyphwright|“/tmp/a b/x.png” could not be opened. This PNG file is empty or "
                                          "cut short.\nDetails: PNG header: end of stream"));
    }
}
