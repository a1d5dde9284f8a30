/*
 * Maps errno values to the kinds of error a user is told about, and builds an Error whose reason
 * joins the caller's words with the system's text.
 */
#include "core/system_error.h"

#include <cerrno>
#include <cstring>

namespace gw::core {

ErrorKind ErrorKindOf(int errnoValue) {
    switch (errnoValue) {
        case ENOENT:
        case ENOTDIR: return ErrorKind::NotFound;
        case EACCES:
        case EPERM:
        case EROFS: return ErrorKind::NoPermission;
        case EISDIR:
        case ENXIO:
        case ENODEV: return ErrorKind::NotAFile;
        // A file too large for the file system (EFBIG) is reported as no space, like a full disk
        // or quota.
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return ErrorKind::NoSpace;
        default: return ErrorKind::SystemFailure;
    }
}

Error SystemError(const std::string& what, int errnoValue) {
    return MakeError(ErrorKindOf(errnoValue), "", what + ": " + std::strerror(errnoValue));
}

}  // namespace gw::core
