// Each directory: 16 bytes (characteristics, time stamp, version, the count
// of named entries, the count of numbered entries), then 8 bytes an entry:
// a name field (high bit: offset of a counted UTF-16 string, else the number)
// and a data field (high bit: offset of a subdirectory, else of a 16-byte
// data entry: RVA, size, code page, reserved).
#include "peicon/resources.h"

#include "peicon/limits.h"
#include "core/utf8.h"

namespace gw::peicon {
namespace {

using iconfile::HasBytes;
using iconfile::LoadU16;
using iconfile::LoadU32;

// The flag bit of both entry fields; masking it off leaves an offset counted from the start of the
// resource directory.
constexpr std::uint32_t kHighBit = 0x80000000u;
constexpr std::size_t kDirectoryHeaderSize = 16;
constexpr std::size_t kEntrySize = 8;
constexpr std::size_t kDataEntrySize = 16;
// A UTF-16 unit takes at most 3 bytes of UTF-8 (a surrogate pair, 2 units, takes 4).
constexpr std::uint64_t kMaxUtf8BytesPerUnit = 3;

// One 8-byte directory entry, with both fields kept raw; offset() has meaning only after named()
// or subdirectory() says which kind of offset it is.
struct Entry {
    std::uint32_t nameField = 0;
    std::uint32_t dataField = 0;
    bool named() const { return (nameField & kHighBit) != 0; }
    bool subdirectory() const { return (dataField & kHighBit) != 0; }
    std::uint32_t offset() const { return dataField & ~kHighBit; }
};

// Reads the directories, names and data entries of one resource tree, every offset checked against
// tree_. Two budgets carry over from call to call: entriesRead_ sums every directory's entries and
// nameBytesLeft_ the UTF-8 bytes of all names. A whole walk must therefore use one reader, or the
// limits apply to each directory alone.
class TreeReader {
public:
    explicit TreeReader(ByteSpan tree) : tree_(tree) {}

    // The entries of the directory at `offset`, counted against the budget.
    Result<std::vector<Entry>> directory(std::uint32_t offset, const std::string& what) {
        if (!HasBytes(tree_, offset, kDirectoryHeaderSize)) {
            return MakeError(iconfile::ErrorKind::CutShort, what, "directory at offset " + std::to_string(offset) + " runs past the resource data (" +
                                       std::to_string(tree_.size()) + " bytes)");
        }
        const std::uint8_t* d = tree_.data() + offset;
        // The named count (bytes 12-13) plus the numbered count (bytes 14-15), added in 64 bits:
        // two counts of 65535 give 131070 and do not wrap.
        const std::uint64_t count = std::uint64_t{LoadU16(d + 12)} + LoadU16(d + 14);
        // entriesRead_ grows only by counts that passed this test, so it never exceeds
        // kMaxResourceEntries and the subtraction cannot wrap.
        if (count > kMaxResourceEntries - entriesRead_) {
            return MakeError(
                what, std::to_string(count) + " entries are more than the " + std::to_string(kMaxResourceEntries) + " this program reads");
        }
        // The offset is widened before adding, so a directory near 2^32 cannot wrap round to a
        // small offset that passes the check.
        if (!HasBytes(tree_, std::uint64_t{offset} + kDirectoryHeaderSize, kEntrySize * count)) {
            return MakeError(what, std::to_string(count) + " entries at offset " + std::to_string(offset) + " run past the resource data (" +
                                       std::to_string(tree_.size()) + " bytes)");
        }
        // The budget is charged only after both checks pass, so a refused directory charges
        // nothing.
        entriesRead_ += static_cast<std::size_t>(count);
        std::vector<Entry> entries(static_cast<std::size_t>(count));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::uint8_t* e = d + kDirectoryHeaderSize + kEntrySize * i;
            entries[i] = Entry{LoadU32(e), LoadU32(e + 4)};
        }
        return entries;
    }

    Result<ResourceName> name(const Entry& entry, const std::string& what) {
        ResourceName name;
        if (!entry.named()) {
            // A numbered entry keeps the low 16 bits; the bits between them and the flag are
            // dropped.
            name.id = static_cast<std::uint16_t>(entry.nameField & 0xFFFF);
            return name;
        }
        name.named = true;
        const std::uint64_t offset = entry.nameField & ~kHighBit;
        if (!HasBytes(tree_, offset, 2))
            return MakeError(what + " name", "offset " + std::to_string(offset) + " lies past the resource data");
        // The length is counted in UTF-16 units, with no terminator after them.
        const std::uint16_t length = LoadU16(tree_.data() + offset);
        if (!HasBytes(tree_, offset + 2, 2 * std::uint64_t{length})) {
            return MakeError(what + " name",
                             std::to_string(length) + " characters at offset " + std::to_string(offset) + " run past the resource data");
        }
        // The worst case is charged before decoding: a 10-unit name takes 30 bytes of the budget
        // even when it is ASCII and decodes to 10. A surrogate pair is charged 6 bytes and gives
        // 4.
        const std::uint64_t utf8Bytes = kMaxUtf8BytesPerUnit * length;
        if (utf8Bytes > nameBytesLeft_) {
            return MakeError(what + " name", "the names together are longer than the " + std::to_string(kMaxResourceNameBytes) +
                                                 " bytes this program reads");
        }
        nameBytesLeft_ -= utf8Bytes;
        const std::uint8_t* p = tree_.data() + offset + 2;
        for (std::size_t i = 0; i < length; ++i) {
            std::uint32_t c = LoadU16(p + 2 * i);
            // A high surrogate joins only a low one right after it. For example, D83D DE00 gives
            // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, and i skips the low unit.
            if (c >= 0xD800 && c < 0xDC00 && i + 1 < length) {
                const std::uint32_t low = LoadU16(p + 2 * (i + 1));
                if (low >= 0xDC00 && low < 0xE000) {
                    c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                    ++i;
                }
            }
            if (c >= 0xD800 && c < 0xE000) c = 0xFFFD;  // a lone surrogate
            core::AppendUtf8(name.name, c);
        }
        return name;
    }

    // Only the RVA and size of the 16-byte leaf are read; the code page and the reserved field are
    // not. The RVA is an image address, not a tree offset, so this does not check it.
    Result<ResourceData> dataEntry(std::uint32_t offset, const std::string& what) const {
        if (!HasBytes(tree_, offset, kDataEntrySize)) {
            return MakeError(iconfile::ErrorKind::CutShort, what, "data entry at offset " + std::to_string(offset) + " runs past the resource data (" +
                                       std::to_string(tree_.size()) + " bytes)");
        }
        ResourceData data;
        data.rva = LoadU32(tree_.data() + offset);
        data.size = LoadU32(tree_.data() + offset + 4);
        return data;
    }

private:
    ByteSpan tree_;
    std::size_t entriesRead_ = 0;
    std::uint64_t nameBytesLeft_ = kMaxResourceNameBytes;
};

}  // namespace

Result<std::vector<ResourceData>> ResourcesOfType(const PeFile& pe, std::uint16_t type) {
    std::vector<ResourceData> found;
    if (!pe.resources()) return found;
    // The span reaches the end of the section's file data rather than the directory's stated size,
    // so tree offsets may point anywhere in that section; TreeReader still checks every read
    // against this span.
    Result<ByteSpan> tree = pe.mapToSectionEnd(pe.resources()->rva, "resource directory");
    if (!tree) return tree.error();
    TreeReader reader(tree.value());

    Result<std::vector<Entry>> types = reader.directory(0, "resource directory");
    if (!types) return types.error();
    const Entry* typeEntry = nullptr;
    for (const Entry& e : types.value()) {
        // Only a numbered entry whose high 16 bits are all clear matches: an entry of 0x10003 is
        // not type 3. The first match wins, and any later duplicate is ignored.
        if (!e.named() && (e.nameField & 0xFFFF) == type && (e.nameField >> 16) == 0) {
            typeEntry = &e;
            break;
        }
    }
    if (!typeEntry) return found;
    const std::string typeWhat = "resource type " + std::to_string(type);
    if (!typeEntry->subdirectory()) return MakeError(typeWhat, "points to data instead of a directory of names");
    const std::uint32_t namesOffset = typeEntry->offset();
    // Offset 0 is the root. Reading it again would treat the type list as names; deeper loops are
    // refused at the language level and bounded by the entry budget.
    if (namesOffset == 0) return MakeError(typeWhat, "resource directory loop: the names lead back to the root");
    Result<std::vector<Entry>> names = reader.directory(namesOffset, typeWhat);
    if (!names) return names.error();

    // Names are visited in stored order and each is read through the shared reader, so long names
    // count against one budget. The first failing entry ends the whole call.
    for (std::size_t i = 0; i < names->size(); ++i) {
        const Entry& e = names.value()[i];
        const std::string what = typeWhat + ", entry " + std::to_string(i + 1);
        Result<ResourceName> name = reader.name(e, what);
        if (!name) return name.error();
        if (!e.subdirectory()) return MakeError(what, "points to data instead of a directory of languages");
        const std::uint32_t languagesOffset = e.offset();
        if (languagesOffset == 0 || languagesOffset == namesOffset) {
            return MakeError(what, "resource directory loop: the languages lead back to a directory above");
        }
        Result<std::vector<Entry>> languages = reader.directory(languagesOffset, what + " languages");
        if (!languages) return languages.error();
        // An empty language directory adds nothing to the result and is not an error.
        if (languages->empty()) continue;  // a name without data: nothing to load
        const Entry& first = languages->front();
        // Only the first language entry is examined; the others are neither read nor checked.
        if (first.subdirectory()) {
            return MakeError(what + " language", "points to a directory instead of data (a loop or a deeper tree)");
        }
        Result<ResourceData> data = reader.dataEntry(first.offset(), what);
        if (!data) return data.error();
        data->name = std::move(name).value();
        // The language is the low 16 bits of the first entry's name field.
        data->language = static_cast<std::uint16_t>(first.nameField & 0xFFFF);
        found.push_back(std::move(data).value());
    }
    return found;
}

}  // namespace gw::peicon
