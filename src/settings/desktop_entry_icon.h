#pragma once
// Reading a desktop entry (.desktop file) for the icon it names.
#include <optional>
#include <string>
#include <string_view>

namespace gw::settings {

// The value of the unlocalised Icon key of the [Desktop Entry] group, with
// the escapes \s \n \t \r \\ undone and surrounding blanks removed: an icon
// name of the icon theme, or an absolute path. Nothing when the group or the
// key is missing or the value is empty.
std::optional<std::string> DesktopEntryIcon(std::string_view fileText);

}  // namespace gw::settings
