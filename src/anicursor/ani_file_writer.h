#pragma once
// Writing an animated cursor from cursor files on disk.
#include <cstdint>
#include <filesystem>
#include <span>

#include "anicursor/ani_reader.h"
#include "iconfile/result.h"

namespace gw::anicursor {

// Reads every frame file before anything is written, so a missing or
// unreadable one is found first; refuses a frame that is not an icon or
// cursor file ReadAni would read back (within `limits`, frame count and
// pixels of all frames included); then writes the file of BuildAniFile to
// `target`, replacing an existing file only once the new one is complete.
// Errors name the file at fault in their field.
iconfile::Status WriteAniFile(const std::filesystem::path& target, std::span<const std::filesystem::path> frameFiles,
                              std::uint32_t displayRate, const AniLimits& limits = {});

}  // namespace gw::anicursor
