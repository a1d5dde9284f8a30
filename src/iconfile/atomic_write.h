#pragma once
// Replacing a file only once its new content is complete: the bytes go to a
// temporary file in the target's folder, are flushed to disk, and the
// temporary file is then renamed over the target. On any failure the target
// is left as it was and the temporary file is removed.
#include <filesystem>

#include "iconfile/byte_io.h"
#include "iconfile/result.h"

namespace gw::iconfile {

// A new file gets the usual permissions (0666 less the umask); a replaced one
// keeps its permissions. A symbolic link is followed: the file it names is
// replaced, the link stays.
Status WriteFileAtomically(const std::filesystem::path& path, ByteSpan bytes);

}  // namespace gw::iconfile
