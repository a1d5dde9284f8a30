// Headers of a PE file, in the order they are found:
//   0x00  DOS header: "MZ" ... 0x3C: offset of the PE header (e_lfanew)
//   PE header: "PE\0\0", COFF header (20 bytes: machine, section count, ...,
//              size of the optional header, characteristics)
//   optional header: magic 0x10B (PE32) or 0x20B (PE32+), ..., the count of
//              data directories and the directories (RVA, size); entry 2 is
//              the resource directory
//   section table: 40 bytes a section (name, virtual size, virtual address,
//              raw size, raw offset, ...)
#include "peicon/pe_file.h"

#include <algorithm>
#include <cstdio>

#include "peicon/limits.h"

namespace gw::peicon {
namespace {

using iconfile::HasBytes;
using iconfile::LoadU16;
using iconfile::LoadU32;

// Reading all 64 bytes first guarantees that the e_lfanew field at 0x3C can be read.
constexpr std::size_t kDosHeaderSize = 64;
constexpr std::size_t kPeOffsetField = 0x3C;
constexpr std::size_t kCoffHeaderSize = 20;
constexpr std::size_t kSectionHeaderSize = 40;
constexpr std::uint16_t kPe32Magic = 0x10B;
constexpr std::uint16_t kPe32PlusMagic = 0x20B;
constexpr std::uint32_t kResourceDirectoryIndex = 2;

// 24 characters hold "0x", at most 16 hex digits and the terminator.
std::string Hex(std::uint64_t v) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(v));
    return text;
}

// Bytes of a section backed by the file: the raw data, cut to the virtual
// size when that is smaller (the rest is alignment padding).
std::uint64_t FileBackedSize(const Section& s) {
    // A virtual size of 0 leaves the raw size alone. Example: raw 0x400 and virtual 0x2A8 give
    // 0x2A8 bytes backed by the file.
    return s.virtualSize != 0 ? std::min(s.virtualSize, s.rawSize) : s.rawSize;
}

// An RVA belongs to a section when its offset is below this larger size, even past the file data;
// map then reports it as unbacked rather than as lying in no section.
std::uint64_t MemorySize(const Section& s) {
    return std::max<std::uint64_t>(s.virtualSize, s.rawSize);
}

}  // namespace

bool LooksLikePe(ByteSpan data) {
    if (!HasBytes(data, 0, kDosHeaderSize) || data[0] != 'M' || data[1] != 'Z') return false;
    const std::uint32_t peOffset = LoadU32(data.data() + kPeOffsetField);
    // HasBytes checks the offset taken from the file, so any e_lfanew value stays inside the data.
    if (!HasBytes(data, peOffset, 4)) return false;
    const std::uint8_t* p = data.data() + peOffset;
    return p[0] == 'P' && p[1] == 'E' && p[2] == 0 && p[3] == 0;
}

bool LooksLikePe(const ProgramBytes& bytes) {
    if (!bytes.has(0, kDosHeaderSize)) return false;
    // This overload reads only the 64-byte DOS header and the 4-byte signature, never the whole
    // file.
    const Result<ByteSpan> dos = bytes.read(0, kDosHeaderSize);
    if (!dos || dos.value()[0] != 'M' || dos.value()[1] != 'Z') return false;
    const std::uint32_t peOffset = LoadU32(dos->data() + kPeOffsetField);
    if (!bytes.has(peOffset, 4)) return false;
    const Result<ByteSpan> p = bytes.read(peOffset, 4);
    return p && p.value()[0] == 'P' && p.value()[1] == 'E' && p.value()[2] == 0 && p.value()[3] == 0;
}

Result<PeFile> PeFile::Parse(ByteSpan file) { return Parse(ProgramBytes::InMemory(file)); }

Result<PeFile> PeFile::Parse(const ProgramBytes& file) {
    // The headers are walked in file order. Each piece is checked with has() before read(), so
    // offsets taken from the file never reach past its end.
    const std::uint64_t fileSize = file.size();
    if (!file.has(0, kDosHeaderSize)) {
        return MakeError(iconfile::ErrorKind::CutShort, "DOS header", "file is " + std::to_string(fileSize) + " bytes, shorter than the 64-byte DOS header");
    }
    const Result<ByteSpan> dos = file.read(0, kDosHeaderSize);
    if (!dos) return dos.error();
    if (dos.value()[0] != 'M' || dos.value()[1] != 'Z') return MakeError("DOS header", "does not start with \"MZ\"");
    const std::uint32_t peOffset = LoadU32(dos->data() + kPeOffsetField);
    // One check and one read cover the signature and the COFF header together.
    if (!file.has(peOffset, 4 + kCoffHeaderSize)) {
        return MakeError("PE header offset",
                         std::to_string(peOffset) + " leaves no room for the PE header in the " + std::to_string(fileSize) + "-byte file");
    }
    const Result<ByteSpan> peHeader = file.read(peOffset, 4 + kCoffHeaderSize);
    if (!peHeader) return peHeader.error();
    const std::uint8_t* pe = peHeader->data();
    if (pe[0] != 'P' || pe[1] != 'E' || pe[2] != 0 || pe[3] != 0) {
        return MakeError("PE signature", "no \"PE\\0\\0\" at offset " + std::to_string(peOffset) + " (not a Windows program)");
    }
    const std::uint8_t* coff = pe + 4;
    PeFile out;
    out.file_ = file;
    out.machine_ = LoadU16(coff);
    const std::uint16_t sectionCount = LoadU16(coff + 2);
    const std::uint16_t optionalSize = LoadU16(coff + 16);
    // 64-bit arithmetic keeps an e_lfanew near 4 GiB from wrapping around.
    const std::uint64_t optionalOffset = std::uint64_t{peOffset} + 4 + kCoffHeaderSize;
    if (!file.has(optionalOffset, optionalSize)) {
        return MakeError(iconfile::ErrorKind::CutShort, "optional header", std::to_string(optionalSize) + " bytes from offset " + std::to_string(optionalOffset) +
                                                " run past the end of the file (" + std::to_string(fileSize) + " bytes)");
    }
    // The magic needs its two bytes.
    if (optionalSize < 2) return MakeError("optional header", "is missing (size " + std::to_string(optionalSize) + ")");
    const Result<ByteSpan> optional = file.read(optionalOffset, optionalSize);
    if (!optional) return optional.error();
    const std::uint8_t* opt = optional->data();
    const std::uint16_t magic = LoadU16(opt);
    if (magic != kPe32Magic && magic != kPe32PlusMagic) {
        return MakeError("optional header magic", Hex(magic) + " is neither 0x10B (PE32) nor 0x20B (PE32+)");
    }
    out.pe32Plus_ = magic == kPe32PlusMagic;
    // The field holding the number of data directories sits at 92 in PE32 and 108 in PE32+, and
    // the directories begin 4 bytes after it.
    const std::uint64_t countField = out.pe32Plus_ ? 108 : 92;
    const std::uint64_t directories = countField + 4;
    if (optionalSize < directories) {
        return MakeError("optional header", std::to_string(optionalSize) + " bytes are too few for a " +
                                                (out.pe32Plus_ ? "PE32+" : "PE32") + " header");
    }
    const std::uint32_t directoryCount = LoadU32(opt + countField);
    // Each directory is 8 bytes (RVA, size). Example for PE32: 96 + 16 = 112, so the optional
    // header must hold at least 120 bytes.
    const std::uint64_t resourceEntry = directories + 8 * kResourceDirectoryIndex;
    // Both the declared count and the header size must include entry 2. A resource RVA of 0 leaves
    // resources_ unset.
    if (directoryCount > kResourceDirectoryIndex && resourceEntry + 8 <= optionalSize) {
        DataDirectory resources{LoadU32(opt + resourceEntry), LoadU32(opt + resourceEntry + 4)};
        if (resources.rva != 0) out.resources_ = resources;
    }

    // The count is checked before the table is read or reserved.
    if (sectionCount > kMaxSections) {
        return MakeError("section count",
                         std::to_string(sectionCount) + " is more than the " + std::to_string(kMaxSections) + " sections Windows loads");
    }
    const std::uint64_t tableOffset = optionalOffset + optionalSize;
    if (!file.has(tableOffset, kSectionHeaderSize * sectionCount)) {
        return MakeError(iconfile::ErrorKind::CutShort, "section table", std::to_string(sectionCount) + " sections from offset " + std::to_string(tableOffset) +
                                              " run past the end of the file (" + std::to_string(fileSize) + " bytes)");
    }
    const Result<ByteSpan> table = file.read(tableOffset, kSectionHeaderSize * sectionCount);
    if (!table) return table.error();
    out.sections_.reserve(sectionCount);
    for (std::size_t i = 0; i < sectionCount; ++i) {
        const std::uint8_t* s = table->data() + kSectionHeaderSize * i;
        // The header fields read are virtual address (12), virtual size (8), raw offset (20) and
        // raw size (16), passed in that order.
        out.sections_.push_back(Section{LoadU32(s + 12), LoadU32(s + 8), LoadU32(s + 20), LoadU32(s + 16)});
    }
    return out;
}

// The whole range must lie in the first matching section's file-backed part and then in the file.
// Example: a section at VA 0x1000 with raw offset 0x400, raw size 0x200 and virtual size 0x180.
// RVA 0x1100 with size 0x80 maps to offset 0x500, but size 0x81 fails.
Result<ByteSpan> PeFile::map(std::uint32_t rva, std::uint32_t size, const std::string& what) const {
    for (const Section& s : sections_) {
        // Sections are searched in table order, and the first whose memory range holds the RVA
        // decides; the difference is taken in 64 bits.
        if (rva < s.virtualAddress || rva - std::uint64_t{s.virtualAddress} >= MemorySize(s)) continue;
        const std::uint64_t within = rva - std::uint64_t{s.virtualAddress};
        if (within + size > FileBackedSize(s)) {
            return MakeError(what,
                             std::to_string(size) + " bytes at RVA " + Hex(rva) + " run past the file data of their section");
        }
        const std::uint64_t offset = std::uint64_t{s.rawOffset} + within;
        if (!file_.has(offset, size)) {
            return MakeError(iconfile::ErrorKind::CutShort, what, std::to_string(size) + " bytes at file offset " + std::to_string(offset) +
                                       " run past the end of the file (" + std::to_string(file_.size()) + " bytes)");
        }
        return file_.read(offset, size);
    }
    return MakeError(what, "RVA " + Hex(rva) + " lies in no section");
}

// For data of unknown length: returns from the RVA to the end of its section's file data,
// shortened to the end of the file rather than failing.
Result<ByteSpan> PeFile::mapToSectionEnd(std::uint32_t rva, const std::string& what) const {
    for (const Section& s : sections_) {
        if (rva < s.virtualAddress || rva - std::uint64_t{s.virtualAddress} >= MemorySize(s)) continue;
        const std::uint64_t within = rva - std::uint64_t{s.virtualAddress};
        const std::uint64_t backed = FileBackedSize(s);
        if (within >= backed) return MakeError(what, "RVA " + Hex(rva) + " lies past the file data of its section");
        const std::uint64_t offset = std::uint64_t{s.rawOffset} + within;
        if (offset >= file_.size()) {
            return MakeError(iconfile::ErrorKind::CutShort, what, "file offset " + std::to_string(offset) + " lies past the end of the file (" +
                                       std::to_string(file_.size()) + " bytes)");
        }
        // Example: 0x100 backed bytes remaining but the file ending 0x40 bytes after the offset
        // gives 0x40 bytes.
        const std::uint64_t length = std::min<std::uint64_t>(backed - within, file_.size() - offset);
        return file_.read(offset, length);
    }
    return MakeError(what, "RVA " + Hex(rva) + " lies in no section");
}

}  // namespace gw::peicon
