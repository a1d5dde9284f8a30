/*
 * Builds a minimal program file in memory with one .rsrc section that holds the given resources in
 * a three-level type, name and language tree. Along with the bytes it returns the file offsets of
 * the headers, directories, data entries and data, so tests can damage one chosen field. The
 * section is laid out first because the headers need its size, and then the DOS, PE, optional and
 * section headers are written in front of it. Other helpers make icon image bytes and group
 * directories, and build programs whose many groups share one name or one image.
 */
#include "peicon/pe_builder.h"

#include <algorithm>

#include "core/color.h"
#include "iconfile/write_icon.h"

namespace gw::peicon::test {
namespace {

// Raw data starts and ends on a 0x200 boundary in the file; the single section is mapped at RVA
// 0x1000.
constexpr std::uint32_t kFileAlignment = 0x200;
constexpr std::uint32_t kRsrcRva = 0x1000;

// Appends zero bytes until the size is a multiple of alignment, which must not be zero.
void Pad(Bytes& b, std::size_t alignment) {
    while (b.size() % alignment != 0) b.push_back(0);
}

// Writes the 16-byte resource directory header (characteristics, time stamp, version 4.0, named
// count, numbered count). The entries after it are reserved and filled in later.
void Directory(Bytes& b, std::uint16_t named, std::uint16_t numbered) {
    iconfile::AppendU32(b, 0);
    iconfile::AppendU32(b, 0);
    iconfile::AppendU16(b, 4);
    iconfile::AppendU16(b, 0);
    iconfile::AppendU16(b, named);
    iconfile::AppendU16(b, numbered);
}

}  // namespace

// Both write little-endian values in place without bounds checks; the caller keeps at plus the
// width inside b.
void PutU16(Bytes& b, std::size_t at, std::uint16_t v) {
    iconfile::StoreU16(b.data() + at, v);
}
void PutU32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

BuiltPe BuildPe(const std::vector<TestResource>& resources, bool pe32Plus) {
    // The types in the order they first appear.
    std::vector<std::uint16_t> types;
    for (const TestResource& r : resources) {
        bool known = false;
        // A type is added only the first time it appears, so types keeps that order.
        for (std::uint16_t t : types) known = known || t == r.type;
        if (!known) types.push_back(r.type);
    }

    // The resource section: root, names directories, languages directories,
    // data entries, name strings, data.
    Bytes rsrc;
    BuiltPe out;
    std::vector<std::size_t> typeAt(types.size()), langAt(resources.size()), entryAt(resources.size()),
        nameAt(resources.size()), dataAt(resources.size());
    // The root header is followed by 8 zeroed bytes per type, filled once the subdirectory offsets
    // are known.
    Directory(rsrc, 0, static_cast<std::uint16_t>(types.size()));
    rsrc.resize(rsrc.size() + 8 * types.size());
    for (std::size_t t = 0; t < types.size(); ++t) {
        typeAt[t] = rsrc.size();
        std::uint16_t named = 0, numbered = 0;
        for (const TestResource& r : resources) {
            // A resource with an empty name is counted as numbered and uses its id; any other
            // resource is named.
            if (r.type == types[t]) (r.name.empty() ? numbered : named)++;
        }
        Directory(rsrc, named, numbered);
        rsrc.resize(rsrc.size() + 8 * (named + numbered));
    }
    for (std::size_t i = 0; i < resources.size(); ++i) {
        langAt[i] = rsrc.size();
        // Each resource gets its own language directory with one numbered entry.
        Directory(rsrc, 0, 1);
        rsrc.resize(rsrc.size() + 8);
    }
    for (std::size_t i = 0; i < resources.size(); ++i) {
        entryAt[i] = rsrc.size();
        // A data entry is 16 bytes (RVA, size, code page, reserved); the last two stay zero.
        rsrc.resize(rsrc.size() + 16);
    }
    for (std::size_t i = 0; i < resources.size(); ++i) {
        if (resources[i].name.empty()) continue;
        nameAt[i] = rsrc.size();
        // A name string is its length in UTF-16 units followed by each byte widened to 16 bits, so
        // only ASCII names come out right.
        iconfile::AppendU16(rsrc, static_cast<std::uint16_t>(resources[i].name.size()));
        for (char c : resources[i].name) iconfile::AppendU16(rsrc, static_cast<std::uint8_t>(c));
    }
    for (std::size_t i = 0; i < resources.size(); ++i) {
        Pad(rsrc, 4);
        dataAt[i] = rsrc.size();
        rsrc.insert(rsrc.end(), resources[i].data.begin(), resources[i].data.end());
    }
    // Fill in the entries.
    for (std::size_t t = 0; t < types.size(); ++t) {
        PutU32(rsrc, 16 + 8 * t, types[t]);
        // The high bit marks a subdirectory; every offset is relative to the start of the section.
        PutU32(rsrc, 16 + 8 * t + 4, 0x80000000u | static_cast<std::uint32_t>(typeAt[t]));
        std::size_t slot = 0;
        for (std::size_t i = 0; i < resources.size(); ++i) {
            if (resources[i].type != types[t]) continue;
            const std::size_t e = typeAt[t] + 16 + 8 * slot++;
            PutU32(rsrc, e,
                   resources[i].name.empty() ? resources[i].id : 0x80000000u | static_cast<std::uint32_t>(nameAt[i]));
            PutU32(rsrc, e + 4, 0x80000000u | static_cast<std::uint32_t>(langAt[i]));
        }
    }
    for (std::size_t i = 0; i < resources.size(); ++i) {
        PutU32(rsrc, langAt[i] + 16, 1033);
        // Without the high bit this offset points at the data entry, not a directory.
        PutU32(rsrc, langAt[i] + 20, static_cast<std::uint32_t>(entryAt[i]));
        // Data entries hold an RVA, the section's RVA plus the offset within it, unlike the
        // directory offsets.
        PutU32(rsrc, entryAt[i], kRsrcRva + static_cast<std::uint32_t>(dataAt[i]));
        PutU32(rsrc, entryAt[i] + 4, static_cast<std::uint32_t>(resources[i].data.size()));
    }

    // Headers: DOS header, PE header, optional header with 16 directories, one section.
    Bytes& b = out.bytes;
    b.assign(0x80, 0);
    b[0] = 'M';
    b[1] = 'Z';
    // e_lfanew at 0x3C points to 0x80, just after the zeroed DOS area.
    PutU32(b, 0x3C, 0x80);
    out.peOffset = b.size();
    iconfile::AppendU32(b, 0x00004550);  // "PE\0\0"
    // 224 and 240 bytes give room for the fixed fields plus 16 data directories of 8 bytes.
    const std::uint16_t optionalSize = pe32Plus ? 240 : 224;
    iconfile::AppendU16(b, pe32Plus ? 0x8664 : 0x14C);
    iconfile::AppendU16(b, 1);  // sections
    iconfile::AppendU32(b, 0);
    iconfile::AppendU32(b, 0);
    iconfile::AppendU32(b, 0);
    iconfile::AppendU16(b, optionalSize);
    iconfile::AppendU16(b, 0x0102);
    out.optionalOffset = b.size();
    b.resize(b.size() + optionalSize, 0);
    PutU16(b, out.optionalOffset, pe32Plus ? 0x20B : 0x10B);
    // After NumberOfRvaAndSizes come 8-byte directories; the resource directory is the third, at
    // +4+16.
    const std::size_t countField = out.optionalOffset + (pe32Plus ? 108 : 92);
    PutU32(b, countField, 16);
    out.resourceDirectoryField = countField + 4 + 16;
    PutU32(b, out.resourceDirectoryField, kRsrcRva);
    PutU32(b, out.resourceDirectoryField + 4, static_cast<std::uint32_t>(rsrc.size()));
    out.sectionTableOffset = b.size();
    b.resize(b.size() + 40, 0);
    const char name[8] = {'.', 'r', 's', 'r', 'c', 0, 0, 0};
    for (int i = 0; i < 8; ++i)
        b[out.sectionTableOffset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(name[i]);
    Pad(b, kFileAlignment);
    // Headers end at 0x80+24+224+40 = 416 bytes for PE32 or 432 for PE32+, so both pad to
    // rsrcOffset 0x200.
    out.rsrcOffset = b.size();
    out.rsrcRva = kRsrcRva;
    // Virtual size is the unpadded section; raw size (offset 16) is the padded size, which is
    // known only after padding.
    PutU32(b, out.sectionTableOffset + 8, static_cast<std::uint32_t>(rsrc.size()));
    PutU32(b, out.sectionTableOffset + 12, kRsrcRva);
    b.insert(b.end(), rsrc.begin(), rsrc.end());
    Pad(b, kFileAlignment);
    PutU32(b, out.sectionTableOffset + 16, static_cast<std::uint32_t>(b.size() - out.rsrcOffset));
    PutU32(b, out.sectionTableOffset + 20, static_cast<std::uint32_t>(out.rsrcOffset));

    // typeDirectories[0] is the root, followed by one entry per type in first-appearance order;
    // all offsets are file offsets.
    out.typeDirectories.push_back(out.rsrcOffset);
    for (std::size_t at : typeAt) out.typeDirectories.push_back(out.rsrcOffset + at);
    for (std::size_t at : langAt) out.languageDirectories.push_back(out.rsrcOffset + at);
    for (std::size_t at : entryAt) out.dataEntries.push_back(out.rsrcOffset + at);
    for (std::size_t at : dataAt) out.dataOffsets.push_back(out.rsrcOffset + at);
    return out;
}

Bytes IconImageBytes(const core::Image& image, int depth) {
    const auto file = iconfile::WriteIconFile(image, core::kDefaultTransparent, depth);
    // Drops the 6-byte icon file header and its one 16-byte entry, leaving only the image data;
    // this expects the write to succeed.
    return Bytes(file.value().begin() + 22, file.value().end());
}

Bytes GroupDirectory(const std::vector<GroupEntryLayout>& entries) {
    Bytes b;
    iconfile::AppendU16(b, 0);
    iconfile::AppendU16(b, 1);
    // Group directory header: reserved 0, type 1 for icons, entry count; each entry is 14 bytes.
    iconfile::AppendU16(b, static_cast<std::uint16_t>(entries.size()));
    for (const GroupEntryLayout& e : entries) {
        // A width or height of 256 is stored as 0.
        iconfile::AppendU8(b, static_cast<std::uint8_t>(e.width & 0xFF));
        iconfile::AppendU8(b, static_cast<std::uint8_t>(e.height & 0xFF));
        iconfile::AppendU8(b, 0);
        iconfile::AppendU8(b, 0);
        iconfile::AppendU16(b, 1);
        iconfile::AppendU16(b, static_cast<std::uint16_t>(e.bitCount));
        iconfile::AppendU32(b, e.bytes);
        // A group entry ends in a 2-byte RT_ICON id where an .ico file has a 4-byte offset.
        iconfile::AppendU16(b, e.iconId);
    }
    return b;
}

Bytes ProgramOfGroupsNamingOneName(std::size_t groups, std::size_t nameLength) {
    const Bytes image = IconImageBytes(core::Image(32, 32, 0xFF), 8);
    const Bytes directory = GroupDirectory({{32, 32, 8, static_cast<std::uint32_t>(image.size()), 1}});
    std::vector<TestResource> resources = {{3, "", 1, image}, {14, std::string(nameLength, 'N'), 0, directory}};
    // Groups after the first are given the one-character name "n" so that the file holds the long
    // name only once.
    for (std::size_t i = 1; i < groups; ++i) resources.push_back({14, "n", 0, directory});
    BuiltPe built = BuildPe(resources, false);
    // Types are in the order 3, 14, so typeDirectories[2] is the group type's names directory.
    const std::size_t names = built.typeDirectories[2] + 16;  // the group type's entries
    const std::uint32_t firstName = iconfile::LoadU32(built.bytes.data() + names);
    // Every later entry is pointed at the first group's name string, so all groups name the same
    // long name.
    for (std::size_t i = 1; i < groups; ++i) PutU32(built.bytes, names + 8 * i, firstName);
    return built.bytes;
}

Bytes ProgramOfGroupsNamingOneImage(std::size_t groups, std::size_t entries, std::size_t imageBytes) {
    Bytes image = IconImageBytes(core::Image(32, 32, 0xFF), 8);
    // The image is padded with zeros to at least imageBytes; every entry of every group names icon
    // 1 with that size.
    image.resize(std::max(image.size(), imageBytes), 0);
    const std::vector<GroupEntryLayout> layouts(entries, {32, 32, 8, static_cast<std::uint32_t>(image.size()), 1});
    std::vector<TestResource> resources = {{3, "", 1, image}};
    for (std::size_t i = 0; i < groups; ++i) {
        // Groups are numbered 1 to groups.
        resources.push_back({14, "", static_cast<std::uint16_t>(i + 1), GroupDirectory(layouts)});
    }
    return BuildPe(resources, true).bytes;
}

}  // namespace gw::peicon::test
