/*
 * Walks a metafile's record stream, checking each record's head and size before handing its
 * parameters to the visitor. The walk stops at the end record, at the end of the bytes, or when
 * the visitor returns false.
 */
#include "iconfile/wmf_records.h"

#include <string>

namespace gw::iconfile {

Status ForEachWmfRecord(ByteSpan records, const std::function<bool(WmfRecord, const WmfParams&)>& visit) {
    // Kept as 64 bits, so adding 2 * words from a 32-bit count cannot overflow.
    std::uint64_t offset = 0;
    std::uint64_t index = 0;
    while (offset < records.size()) {
        ++index;
        if (!HasBytes(records, offset, 6)) {
            return MakeError(ErrorKind::CutShort, "metafile record " + std::to_string(index),
                             "its 6-byte head runs past the end of the file");
        }
        const std::uint64_t words = LoadU32(records.data() + offset);
        const auto function = static_cast<WmfRecord>(LoadU16(records.data() + offset + 4));
        // Below three words a record would not cover its head, and offset would not move past it.
        if (words < 3)
            return MakeError("metafile record " + std::to_string(index) + " size",
                             std::to_string(words) + " words is less than its head");
        if (!HasBytes(records, offset, 2 * words)) {
            return MakeError(ErrorKind::CutShort, "metafile record " + std::to_string(index) + " size",
                             std::to_string(words) + " words from offset " + std::to_string(offset) +
                                 " run past the end of the file");
        }
        // The end record is not visited and ends the walk only after its size passed the checks.
        if (function == WmfRecord::Eof) break;
        if (!visit(function, WmfParams(records.subspan(static_cast<std::size_t>(offset) + 6,
                                                       static_cast<std::size_t>(2 * words - 6))))) {
            break;
        }
        offset += 2 * words;
    }
    return {};
}

}  // namespace gw::iconfile
