// The box for a file that could not be opened or saved: a warning that
// names the file and says what is wrong in the user's language.
#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "iconfile/result.h"
#include "platform/file_error_box.h"

using gw::iconfile::ErrorKind;
using gw::language::FileAction;

TEST(FileErrorBox, AWarningNamingTheFileInTheUsersLanguage) {
    const auto error = gw::iconfile::MakeError(ErrorKind::CutShort, "PNG header", "end of stream");
    for (const char* language : {"English", "German"}) {
        MainWindowSide side{QLatin1String(language)};
        gw::platform::ShowFileError(side.prompts, nullptr, side.ini, FileAction::Open, QStringLiteral("/tmp/a b/x.png"),
                                    error);
        ASSERT_EQ(side.prompts.warnings.size(), 1);
        const bool german = QLatin1String(language) == QLatin1String("German");
        EXPECT_EQ(side.prompts.warnings[0],
                  german ? QStringLiteral("Glyphwright|„/tmp/a b/x.png“ konnte nicht geöffnet werden. Diese PNG-Datei ist "
                                          "leer oder unvollständig.\nEinzelheiten: PNG header: end of stream")
                         : QStringLiteral("Glyphwright|“/tmp/a b/x.png” could not be opened. This PNG file is empty or "
                                          "cut short.\nDetails: PNG header: end of stream"));
    }
}
