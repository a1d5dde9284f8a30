#pragma once
// The folders of the user's XDG files, made when they are missing.
#include <filesystem>

#include "core/result.h"

namespace gw::settings {

// Creates dir and any missing parents; new folders get mode 0700 as the XDG
// rules ask for per-user data. The error's field names the folder that could
// not be made.
core::Status MakeDirectories(const std::filesystem::path& dir);

}  // namespace gw::settings
