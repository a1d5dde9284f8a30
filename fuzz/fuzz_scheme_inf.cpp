// install.inf of Windows pointer schemes, outside input naming files. A
// scheme that reads names only plain files, in role order; the install.inf
// written for it reads back with the same roles and files.
#include <cstddef>
#include <cstdint>
#include <string>

#include "anicursor/cursor_scheme.h"
#include "fuzz_limits.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gw::anicursor;
    const gw::iconfile::Result<CursorScheme> scheme = ParseCursorSchemeInf(gw::iconfile::ByteSpan(data, size));
    if (!scheme) return 0;
    gw::fuzz::Require(!scheme->entries.empty());
    const WindowsCursorRole* previous = nullptr;
    for (const SchemeEntry& entry : scheme->entries) {
        const std::string& name = entry.fileName;
        gw::fuzz::Require(!name.empty() && name != "." && name != ".." &&
                          name.find_first_of("/\\:") == std::string::npos);
        gw::fuzz::Require(previous == nullptr || previous < entry.role);
        previous = entry.role;
    }
    const std::string text = CursorSchemeInfText(scheme.value());
    const gw::iconfile::Result<CursorScheme> again =
        ParseCursorSchemeInf(gw::iconfile::ByteSpan(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    gw::fuzz::Require(again.ok() && again->entries.size() == scheme->entries.size());
    for (std::size_t i = 0; i < scheme->entries.size(); ++i) {
        gw::fuzz::Require(again->entries[i].role == scheme->entries[i].role);
        gw::fuzz::Require(again->entries[i].fileName == scheme->entries[i].fileName);
    }
    return 0;
}
