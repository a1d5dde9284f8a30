#pragma once
// Windows programs and libraries (PE32 and PE32+): the headers, the section
// table and the mapping of relative virtual addresses (RVAs) to the bytes of
// the file. Every field read is checked against the file first; nothing here
// throws. A PeFile parsed from bytes in memory refers to them, and they must
// outlive it; one read from a file reads only the parts it is asked for.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "iconfile/byte_io.h"
#include "iconfile/result.h"
#include "peicon/program_bytes.h"

namespace gw::peicon {

using iconfile::Bytes;
using iconfile::ByteSpan;
using iconfile::Error;
using iconfile::MakeError;
using iconfile::Result;

struct Section {
    std::uint32_t virtualAddress = 0;
    std::uint32_t virtualSize = 0;  // 0 means "as much as the raw data"
    std::uint32_t rawOffset = 0;
    std::uint32_t rawSize = 0;
};

struct DataDirectory {
    std::uint32_t rva = 0;
    std::uint32_t size = 0;
};

// True when the bytes start like a PE file: "MZ", a header offset inside the
// data and the "PE\0\0" signature there. Cheap: reads at most a few bytes.
bool LooksLikePe(ByteSpan data);
// The same of a program file read in parts; a read error counts as no.
bool LooksLikePe(const ProgramBytes& bytes);

class PeFile {
public:
    static Result<PeFile> Parse(ByteSpan file);
    static Result<PeFile> Parse(const ProgramBytes& file);

    bool pe32Plus() const { return pe32Plus_; }
    std::uint16_t machine() const { return machine_; }
    const std::vector<Section>& sections() const { return sections_; }
    // The resource directory, when the program has one.
    std::optional<DataDirectory> resources() const { return resources_; }

    // The file bytes of [rva, rva + size): they must lie in the file data of
    // one section. `what` names the structure in the error. The bytes stay
    // valid while this PeFile (or a copy of it) lives.
    Result<ByteSpan> map(std::uint32_t rva, std::uint32_t size, const std::string& what) const;
    // The file bytes from `rva` to the end of its section's file data.
    Result<ByteSpan> mapToSectionEnd(std::uint32_t rva, const std::string& what) const;

private:
    ProgramBytes file_;
    bool pe32Plus_ = false;
    std::uint16_t machine_ = 0;
    std::vector<Section> sections_;
    std::optional<DataDirectory> resources_;
};

}  // namespace gw::peicon
