#pragma once
// Byte-level checks of shipped data files: UTF-8 text and flag bitmaps.

#include <cstdint>
#include <string>
#include <string_view>

namespace gwtest {

// Empty when bytes are well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF); otherwise a description with the byte offset.
std::string Utf8Problem(std::string_view bytes);

// Empty when bytes are an uncompressed 24-bit BMP (BITMAPFILEHEADER followed
// by a BITMAPINFOHEADER or a later, longer info header) of 1..64 pixels each
// way whose pixel rows fit inside the file; otherwise what is wrong.
std::string FlagBmpProblem(std::string_view bytes);

}  // namespace gwtest
