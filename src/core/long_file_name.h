#pragma once
#include <string>

namespace gw::core {

// Resolves each component of `path` to the name the file system stores,
// comparing without regard to case where the exact name does not exist (an
// exact match wins over a case-insensitive one; among several of those the
// first in name order). Relative paths are taken from the current folder.
// Components that match nothing are kept as given.
std::string LongFileName(const std::string& path);

}  // namespace gw::core
