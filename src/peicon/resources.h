#pragma once
// The resource directory of a PE file: a tree of three levels (type, name,
// language) whose directories list named entries first, then numbered ones,
// as stored. Offsets inside the tree count from the start of the resource
// directory; the leaves give the RVA and size of each resource's data.
#include <cstdint>
#include <string>
#include <vector>

#include "core/terminal_text.h"
#include "peicon/pe_file.h"

namespace gw::peicon {

constexpr std::uint16_t kResourceTypeIcon = 3;        // RT_ICON: one image of an icon
constexpr std::uint16_t kResourceTypeGroupIcon = 14;  // RT_GROUP_ICON: the directory of an icon

struct ResourceName {
    bool named = false;
    std::uint16_t id = 0;  // numbered entries
    std::string name;      // named entries, as UTF-8
    // The name, or the number in decimal.
    std::string text() const { return named ? name : std::to_string(id); }
    // The text as a message quotes it: a long name cut short.
    std::string quoted() const { return core::CutText(text()); }
    bool operator==(const ResourceName&) const = default;
};

struct ResourceData {
    ResourceName name;
    std::uint16_t language = 0;
    std::uint32_t rva = 0;
    std::uint32_t size = 0;
};

// Every resource of one type, in the order the directory stores the names,
// each with the data of its first language. A program without resources, or
// without that type, gives an empty list. Entries past the directory's bytes,
// a subdirectory that leads back to one above it, and more than
// kMaxResourceEntries entries are errors.
Result<std::vector<ResourceData>> ResourcesOfType(const PeFile& pe, std::uint16_t type);

}  // namespace gw::peicon
