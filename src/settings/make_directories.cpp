/*
 * Creates a folder and its missing parents one component at a time with mode 0700, reporting the
 * first component that fails as a core error, and checks that the final path really is a folder.
 */
#include "settings/make_directories.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "core/system_error.h"

namespace gw::settings {

core::Status MakeDirectories(const std::filesystem::path& dir) {
    std::filesystem::path partial;
    for (const auto& part : dir) {
        partial /= part;
        // EEXIST is accepted at each step, including the root "/"; the stat below rejects a final
        // component that is not a folder.
        if (::mkdir(partial.c_str(), 0700) == 0 || errno == EEXIST) continue;
        const int err = errno;
        return core::MakeError(core::ErrorKindOf(err), partial.string(), std::strerror(err));
    }
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0) {
        const int err = errno;
        return core::MakeError(core::ErrorKindOf(err), dir.string(), std::strerror(err));
    }
    if (!S_ISDIR(st.st_mode)) return core::MakeError(core::ErrorKind::NotAFile, dir.string(), "not a directory");
    return {};
}

}  // namespace gw::settings
