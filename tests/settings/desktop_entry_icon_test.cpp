/*
 * Checks that DesktopEntryIcon returns the Icon value from the [Desktop Entry] group of a desktop
 * file's text, and nothing when that group gives no usable Icon. One table drives every case.
 */
#include <gtest/gtest.h>

#include "settings/desktop_entry_icon.h"

using gw::settings::DesktopEntryIcon;

TEST(DesktopEntryIcon, TheUnlocalisedKeyOfTheEntryGroup) {
    struct Case {
        const char* text;
        const char* icon;  // nullptr: none
    };
    // The cases expect the following: a localised key such as Icon[de] is skipped; CRLF line ends
    // and spaces around the value are trimmed; "\s" reads as a space; the key counts only inside
    // [Desktop Entry], whichever group comes first; an empty value, a key outside any group, empty
    // text, a longer key name and a bare "Icon" without '=' all give nothing.
    const Case cases[] = {
        {"[Desktop Entry]\nName=Tool\nIcon=tool-icon\nExec=tool\n", "tool-icon"},
        {"# comment\n[Desktop Entry]\r\nIcon[de]=werkzeug\r\nIcon = /opt/tool/icon.png \r\n", "/opt/tool/icon.png"},
        {"[Desktop Entry]\nIcon=/opt/My\\sTools/icon.svg\n", "/opt/My Tools/icon.svg"},
        {"[Desktop Action new]\nIcon=action-icon\n[Desktop Entry]\nIcon=main\n", "main"},
        {"[Desktop Entry]\nName=x\n[Desktop Action a]\nIcon=action-icon\n", nullptr},
        {"[Desktop Entry]\nIcon=\n", nullptr},
        {"Icon=outside\n", nullptr},
        {"", nullptr},
        {"[Desktop Entry]\nIconName=x\nIcon", nullptr},
    };
    for (const Case& c : cases) {
        const auto icon = DesktopEntryIcon(c.text);
        if (c.icon) {
            // ASSERT ends the test on a missing value, so the dereference below never runs on an
            // empty optional.
            ASSERT_TRUE(icon.has_value()) << c.text;
            EXPECT_EQ(*icon, c.icon) << c.text;
        } else {
            EXPECT_FALSE(icon.has_value()) << c.text;
        }
    }
}
