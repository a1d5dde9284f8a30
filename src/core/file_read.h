#pragma once
// The one whole-file reader. A size cap, so a wrong path (a huge file) gives
// an error instead of a huge allocation; and only regular files, opened so
// that nothing can block the caller: a FIFO, device or socket put where a
// file was expected (a desktop list, a picture) is refused at once with
// ErrorKind::NotAFile, a folder likewise.
#include <cstdint>
#include <filesystem>

#include "core/bytes.h"
#include "core/result.h"

namespace gw::core {

constexpr std::uint64_t kMaxFileBytes = std::uint64_t{256} << 20;

// What a file larger than the reader's limit gives.
enum class PastLimit {
    Refuse,         // nothing: ErrorKind::TooLarge
    ReadFirstPart,  // its first maxBytes, for files whose useful part is their start (a language file)
};

// A missing file gives ErrorKind::NotFound.
Result<Bytes> ReadWholeFile(const std::filesystem::path& path, std::uint64_t maxBytes = kMaxFileBytes,
                            PastLimit pastLimit = PastLimit::Refuse);

}  // namespace gw::core
