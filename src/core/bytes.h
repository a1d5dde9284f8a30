#pragma once
// Bytes of a file: what the whole-file reader returns and the writers take.
#include <cstdint>
#include <span>
#include <vector>

namespace gw::core {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

}  // namespace gw::core
