#pragma once
// Little-endian loads and stores for the file layouts, and overflow-checked
// size arithmetic. Loads are unchecked: callers first test the range with
// HasBytes() against the data they hold.
#include <cstddef>
#include <cstdint>

#include "core/bytes.h"

namespace gw::iconfile {

using core::Bytes;
using core::ByteSpan;

// True when [offset, offset + count) lies inside data; safe for any values.
inline bool HasBytes(ByteSpan data, std::uint64_t offset, std::uint64_t count) {
    return offset <= data.size() && count <= data.size() - offset;
}

inline std::uint16_t LoadU16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
inline std::uint32_t LoadU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
inline std::int32_t LoadI32(const std::uint8_t* p) { return static_cast<std::int32_t>(LoadU32(p)); }

inline void AppendU8(Bytes& out, std::uint8_t v) { out.push_back(v); }
inline void AppendU16(Bytes& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void AppendU32(Bytes& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xFF));
}
inline void AppendI32(Bytes& out, std::int32_t v) { AppendU32(out, static_cast<std::uint32_t>(v)); }

inline void StoreU16(std::uint8_t* p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v & 0xFF);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

// a * b and a + b, false on overflow (out is then unspecified).
inline bool CheckedMul(std::uint64_t a, std::uint64_t b, std::uint64_t& out) {
    return !__builtin_mul_overflow(a, b, &out);
}
inline bool CheckedAdd(std::uint64_t a, std::uint64_t b, std::uint64_t& out) {
    return !__builtin_add_overflow(a, b, &out);
}

}  // namespace gw::iconfile
