/*
 * Byte-level checks for shipped data files. Utf8Problem walks the buffer one encoded sequence at a
 * time. FlagBmpProblem checks BMP header fields in file order. Both return an empty string on
 * success, or otherwise a description of the first fault found. Multi-byte header fields are
 * assembled low byte first, so the host byte order plays no part.
 */
#include "language_data/file_checks.h"

#include <cstdlib>

namespace gwtest {
namespace {

std::uint32_t ByteAt(std::string_view b, std::size_t i) {
  // Casting to unsigned char first keeps bytes 0x80 to 0xFF from sign-extending into large values.
  return static_cast<unsigned char>(b[i]);
}

std::uint32_t Le16(std::string_view b, std::size_t at) {
  return ByteAt(b, at) | ByteAt(b, at + 1) << 8;
}

std::uint32_t Le32(std::string_view b, std::size_t at) {
  return Le16(b, at) | Le16(b, at + 2) << 16;
}

}  // namespace

std::string Utf8Problem(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::uint32_t lead = ByteAt(bytes, i);
    std::size_t len = 0;
    std::uint32_t cp = 0;
    std::uint32_t minimum = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      // Each lead pattern sets the sequence length, its payload bits and the smallest code point
      // that length may carry. For example, C0 AF decodes to 0x2F, which is below 0x80, so it is
      // reported as overlong.
      len = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      len = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      len = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
      return "invalid lead byte at offset " + std::to_string(i);
    }
    // The length is checked before any continuation byte is read, so ByteAt never indexes past the
    // end.
    if (i + len > bytes.size()) return "truncated sequence at offset " + std::to_string(i);
    for (std::size_t k = 1; k < len; ++k) {
      const std::uint32_t cont = ByteAt(bytes, i + k);
      if ((cont & 0xC0) != 0x80) return "missing continuation byte at offset " + std::to_string(i + k);
      cp = cp << 6 | (cont & 0x3F);
    }
    if (cp < minimum) return "overlong sequence at offset " + std::to_string(i);
    // ED A0 80 decodes to 0xD800, a UTF-16 surrogate, and is rejected here.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
      return "code point out of range at offset " + std::to_string(i);
    i += len;
  }
  return {};
}

std::string FlagBmpProblem(std::string_view b) {
  constexpr std::size_t kFileHeader = 14;
  constexpr std::size_t kInfoHeader = 40;
  if (b.size() < kFileHeader + kInfoHeader) return "shorter than the two BMP headers";
  if (b.substr(0, 2) != "BM") return "does not start with BM";
  if (Le32(b, 2) != b.size())
    return "file-size field " + std::to_string(Le32(b, 2)) + " but file has " +
           std::to_string(b.size()) + " bytes";
  const std::uint32_t infoSize = Le32(b, 14);
  if (infoSize < kInfoHeader) return "info header smaller than 40 bytes";
  const auto width = static_cast<std::int32_t>(Le32(b, 18));
  const auto height = static_cast<std::int32_t>(Le32(b, 22));
  // A negative height marks top-down row order, so only its magnitude counts as the row count.
  const std::int32_t rows = std::abs(height);
  if (width < 1 || width > 64 || rows < 1 || rows > 64)
    return "size " + std::to_string(width) + " x " + std::to_string(height) +
           " is not a small flag";
  if (Le16(b, 26) != 1) return "planes is not 1";
  if (Le16(b, 28) != 24) return "bit count " + std::to_string(Le16(b, 28)) + ", not 24";
  if (Le32(b, 30) != 0) return "compressed (compression field is not 0)";
  const std::uint32_t offset = Le32(b, 10);
  if (offset < kFileHeader + infoSize) return "pixel offset lies inside the headers";
  // Rows are padded to 4 bytes. Width 1 gives (24+31)/32*4 = 4 bytes, so a 1 x 1 image needs 54 +
  // 4 = 58 bytes.
  const auto rowSize = static_cast<std::uint64_t>((width * 24 + 31) / 32 * 4);
  if (offset + rowSize * static_cast<std::uint64_t>(rows) > b.size())
    return "pixel rows run past the end of the file";
  return {};
}

}  // namespace gwtest
