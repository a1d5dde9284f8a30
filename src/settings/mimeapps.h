#pragma once
// Editing of a mimeapps.list file (the user's choice of application per MIME
// type) as text, so that everything the edit does not concern stays as it was.
#include <span>
#include <string>
#include <string_view>

namespace gw::settings {

inline constexpr std::string_view kDefaultApplicationsGroup = "[Default Applications]";

// Returns `text` with desktopId made the default application of every type in
// mimeTypes: the type's value in [Default Applications] becomes desktopId
// followed by the applications it listed before (desktopId itself not
// repeated), so those stay as fallbacks. Keys are written as "type=value" at
// the start of a line. A missing key is added at the end of the group, a
// missing group at the end of the text; repeated keys of those types (also in
// a repeated group) are dropped. Every other line, group and comment is kept
// byte for byte. Applying it to its own result gives the same text.
std::string WithDefaultApplication(std::string_view text, std::string_view desktopId,
                                   std::span<const std::string_view> mimeTypes);

}  // namespace gw::settings
