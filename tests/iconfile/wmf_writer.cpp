/*
 * Builds Windows metafile bytes for tests, one record at a time. Each builder call appends a
 * record to records_ and keeps two running values the header needs: largest_, the largest record
 * size in words, and objects_, the count of object-creating records. plain() and placeable() only
 * read that state, so a writer can be emitted many times, either bare or behind a placeable
 * header. Dib24 encodes an image as a headered 24-bit bitmap that the bitmap and pattern records
 * take as their tail.
 */
#include "wmf_writer.h"

#include <algorithm>

namespace gw::iconfile::test {

WmfWriter& WmfWriter::record(std::uint16_t function, std::initializer_list<int> words, const Bytes& tail) {
    // Record size in bytes is a 6-byte prefix (32-bit word count plus 16-bit function), two bytes
    // per parameter word, and the tail rounded up to even. For example, rectangle has 4 words, so
    // 6 + 8 = 14 bytes, or 7 words.
    const std::size_t size = 6 + 2 * words.size() + tail.size() + tail.size() % 2;
    AppendU32(records_, static_cast<std::uint32_t>(size / 2));
    AppendU16(records_, function);
    // Masking keeps only the low 16 bits, so negative coordinates are written as two's-complement
    // words.
    for (int w : words) AppendU16(records_, static_cast<std::uint16_t>(w & 0xFFFF));
    records_.insert(records_.end(), tail.begin(), tail.end());
    if (tail.size() % 2) records_.push_back(0);
    largest_ = std::max(largest_, static_cast<std::uint32_t>(size / 2));
    // These are the function codes used by pen, brush, font and patternBrush, so objects_ counts
    // the object slots the file creates.
    if (function == 0x02FA || function == 0x02FC || function == 0x02FB || function == 0x0142) ++objects_;
    return *this;
}

WmfWriter& WmfWriter::raw(const Bytes& recordBytes) {
    // Raw bytes are counted in the file size that header() writes, but they do not change largest_
    // or objects_.
    records_.insert(records_.end(), recordBytes.begin(), recordBytes.end());
    return *this;
}

WmfWriter& WmfWriter::points16(std::uint16_t function, const std::vector<Point>& points) {
    Bytes tail;
    for (const auto& [x, y] : points) {
        AppendU16(tail, static_cast<std::uint16_t>(x & 0xFFFF));
        AppendU16(tail, static_cast<std::uint16_t>(y & 0xFFFF));
    }
    return record(function, {static_cast<int>(points.size())}, tail);
}

WmfWriter& WmfWriter::polyPolygon(const std::vector<std::vector<Point>>& polygons) {
    Bytes tail;
    // Every polygon's point count comes first, then all points in order, with the polygon count as
    // the single parameter word.
    for (const auto& polygon : polygons) AppendU16(tail, static_cast<std::uint16_t>(polygon.size()));
    for (const auto& polygon : polygons) {
        for (const auto& [x, y] : polygon) {
            AppendU16(tail, static_cast<std::uint16_t>(x & 0xFFFF));
            AppendU16(tail, static_cast<std::uint16_t>(y & 0xFFFF));
        }
    }
    return record(0x0538, {static_cast<int>(polygons.size())}, tail);
}

Bytes WmfWriter::header() const {
    Bytes out;
    AppendU16(out, 1);  // in memory
    AppendU16(out, 9);  // header words
    AppendU16(out, 0x300);
    // The file size is in 16-bit words: the 18-byte header, the records, and the 6-byte end record
    // that is appended below.
    AppendU32(out, static_cast<std::uint32_t>((18 + records_.size() + 6) / 2));
    AppendU16(out, static_cast<std::uint16_t>(objects_));
    // largest_ starts at 3 because the end record, at 3 words, is present even when no other
    // record is.
    AppendU32(out, largest_);
    AppendU16(out, 0);
    out.insert(out.end(), records_.begin(), records_.end());
    AppendU32(out, 3);  // META_EOF
    AppendU16(out, 0);
    return out;
}

Bytes WmfWriter::placeable(int left, int top, int right, int bottom, int inch) const {
    Bytes out;
    AppendU32(out, 0x9AC6CDD7);
    AppendU16(out, 0);
    for (int v : {left, top, right, bottom}) AppendU16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    AppendU16(out, static_cast<std::uint16_t>(inch));
    AppendU32(out, 0);
    std::uint16_t checksum = 0;
    // The checksum XORs the ten 16-bit words written so far, which is all 20 bytes before it.
    for (std::size_t i = 0; i < 20; i += 2) checksum ^= LoadU16(out.data() + i);
    AppendU16(out, checksum);
    const Bytes rest = header();
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

Bytes WmfWriter::plain() const {
    return header();
}

Bytes Dib24(const core::Image& image, bool topDown) {
    Bytes out;
    const int w = image.width(), h = image.height();
    // Each row is padded to a multiple of 4 bytes. For example, width 5 gives 15 bytes of pixels
    // and a stride of 16.
    const std::size_t stride = ((static_cast<std::size_t>(w) * 24 + 31) / 32) * 4;
    AppendU32(out, 40);
    AppendI32(out, w);
    // A negative height marks the rows as stored top-down.
    AppendI32(out, topDown ? -h : h);
    AppendU16(out, 1);
    AppendU16(out, 24);
    AppendU32(out, 0);
    AppendU32(out, static_cast<std::uint32_t>(stride * static_cast<std::size_t>(h)));
    for (int i = 0; i < 4; ++i) AppendU32(out, 0);
    for (int r = 0; r < h; ++r) {
        // In bottom-up order, the first row written is the image's last row.
        const int y = topDown ? r : h - 1 - r;
        std::size_t written = 0;
        for (int x = 0; x < w; ++x) {
            const core::Color c = image.pixel(x, y);
            AppendU8(out, static_cast<std::uint8_t>(core::Blue(c)));
            AppendU8(out, static_cast<std::uint8_t>(core::Green(c)));
            AppendU8(out, static_cast<std::uint8_t>(core::Red(c)));
            written += 3;
        }
        for (; written < stride; ++written) AppendU8(out, 0);
    }
    return out;
}

}  // namespace gw::iconfile::test
