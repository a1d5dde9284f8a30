#pragma once
// Errors of system calls as Error values: the kind a user is told about,
// from errno, with the system's own text as the detail.
#include <string>

#include "core/result.h"

namespace gw::core {

// NotFound, NoPermission, NotAFile, NoSpace or, for any other errno, SystemFailure.
ErrorKind ErrorKindOf(int errnoValue);

// An Error "what: <strerror>" of the kind ErrorKindOf gives.
Error SystemError(const std::string& what, int errnoValue);

}  // namespace gw::core
