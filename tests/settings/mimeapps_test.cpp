/*
 * Tests WithDefaultApplication, which edits the text of a mimeapps.list file so that
 * glyphwright.desktop comes first for the icon MIME types, leaving every other line alone. Each
 * parameterised case checks the exact output and then checks that running the edit on that output
 * changes nothing.
 */
#include "settings/mimeapps.h"

#include <gtest/gtest.h>

#include "settings/desktop_entry.h"

namespace gw::settings {
namespace {

// Fixes the desktop file name and the type list, so the cases differ only in input text.
std::string Apply(std::string_view text) { return WithDefaultApplication(text, "glyphwright.desktop", kIcoMimeTypes); }

// The lines added when no default for either icon type exists yet.
constexpr std::string_view kOurs =
    "image/vnd.microsoft.icon=glyphwright.desktop;\n"
    "image/x-icon=glyphwright.desktop;\n";

struct MimeappsCase {
    const char* name;
    std::string input;
    std::string expected;
};

class MimeappsEdit : public testing::TestWithParam<MimeappsCase> {};

TEST_P(MimeappsEdit, SetsOurDefaultAndKeepsTheRest) {
    const MimeappsCase& c = GetParam();
    std::string once = Apply(c.input);
    EXPECT_EQ(once, c.expected);
    // Idempotence: with ours already first and no duplicates left, a second pass must return the
    // same text.
    EXPECT_EQ(Apply(once), once) << "a second run must change nothing";
}

// A std::string copy, so the expectations can join it to literals with '+'.
const std::string kOursText(kOurs);

// The expected results follow these rules. New keys go at the end of the first [Default
// Applications] group, ahead of any blank line. A missing group is appended after a newline is
// supplied. Earlier choices stay after ours, each ending in ';'. Spaces around '=' are dropped on
// rewrite. A key repeated in or across [Default Applications] groups keeps only its first line.
// Other groups, comments and lookalike keys stay untouched.
INSTANTIATE_TEST_SUITE_P(
    Cases, MimeappsEdit,
    testing::Values(
        MimeappsCase{"Empty", "", "[Default Applications]\n" + kOursText},
        MimeappsCase{"OtherDefaultsAndGroupsKept",
             "# mine\n[Default Applications]\ntext/plain=gedit.desktop\n\n[Added Associations]\nimage/png=eog.desktop;\n",
             "# mine\n[Default Applications]\ntext/plain=gedit.desktop\n" + kOursText +
                 "\n[Added Associations]\nimage/png=eog.desktop;\n"},
        MimeappsCase{"NoDefaultsGroupNoFinalNewline", "[Added Associations]\nimage/x-icon=gimp.desktop;",
             "[Added Associations]\nimage/x-icon=gimp.desktop;\n\n[Default Applications]\n" + kOursText},
        MimeappsCase{"PreviousChoiceStaysAsFallback",
             "[Default Applications]\nimage/x-icon=gimp.desktop;eog.desktop\ntext/plain=gedit.desktop;\n",
             "[Default Applications]\nimage/x-icon=glyphwright.desktop;gimp.desktop;eog.desktop;\n"
             "text/plain=gedit.desktop;\nimage/vnd.microsoft.icon=glyphwright.desktop;\n"},
        MimeappsCase{"OursMovesToTheFront",
             "[Default Applications]\nimage/vnd.microsoft.icon = eog.desktop;glyphwright.desktop;\n"
             "image/x-icon=glyphwright.desktop;\n",
             "[Default Applications]\nimage/vnd.microsoft.icon=glyphwright.desktop;eog.desktop;\n"
             "image/x-icon=glyphwright.desktop;\n"},
        MimeappsCase{"RepeatedKeysAndGroupsLoseTheirCopies",
             "[Default Applications]\nimage/x-icon=a.desktop\nimage/x-icon=b.desktop\n"
             "[Removed Associations]\nimage/x-icon=c.desktop;\n"
             "[Default Applications]\nimage/vnd.microsoft.icon=d.desktop\nimage/x-icon=e.desktop\n",
             "[Default Applications]\nimage/x-icon=glyphwright.desktop;a.desktop;\n"
             "[Removed Associations]\nimage/x-icon=c.desktop;\n"
             "[Default Applications]\nimage/vnd.microsoft.icon=glyphwright.desktop;d.desktop;\n"},
        MimeappsCase{"LookalikeKeysUntouched",
             "[Default Applications]\n#image/x-icon=old.desktop\nimage/x-iconic=z.desktop\n",
             "[Default Applications]\n#image/x-icon=old.desktop\nimage/x-iconic=z.desktop\n" + kOursText}),
    [](const testing::TestParamInfo<MimeappsCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace gw::settings
