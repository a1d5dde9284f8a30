#pragma once
// Whole-file reads with a size cap, so a wrong path (a device, a huge file)
// gives an error instead of an endless read or a huge allocation.
#include <cstdint>
#include <filesystem>

#include "iconfile/byte_io.h"
#include "iconfile/result.h"

namespace gw::iconfile {

constexpr std::uint64_t kMaxFileBytes = std::uint64_t{256} << 20;

Result<Bytes> ReadWholeFile(const std::filesystem::path& path, std::uint64_t maxBytes = kMaxFileBytes);

}  // namespace gw::iconfile
