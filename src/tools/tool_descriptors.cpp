/*
 * Gathers every tool's row, each defined in its own file, into one array in tool-list order, and
 * finds rows by tool.
 */
#include "tools/tool_descriptors.h"

#include <array>
#include <cstddef>

#include "tools/tool_behaviours.h"

namespace gw::tools {

namespace {

using RowOf = const ToolDescriptor& (*)();

constexpr RowOf kRowsOf[] = {
#define GW_TOOL_ROW(name) name##Descriptor,
    GW_TOOL_LIST(GW_TOOL_ROW)
#undef GW_TOOL_ROW
};

// The rows side by side, in the list's order (which is Tool's).
const std::array<ToolDescriptor, kToolCount>& Rows() {
    // Built on the first call by calling each row function, so no other file's statics need to be
    // initialised before this one.
    static const std::array<ToolDescriptor, kToolCount> kRows = [] {
        std::array<ToolDescriptor, kToolCount> rows{};
        for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = kRowsOf[i]();
        return rows;
    }();
    return kRows;
}

}  // namespace

std::span<const ToolDescriptor> ToolDescriptors() { return Rows(); }

const ToolDescriptor& DescriptorFor(Tool tool) {
    for (const ToolDescriptor& d : Rows())
        if (d.tool == tool) return d;
    // A tool with no row gets the first row.
    return Rows()[0];
}

}  // namespace gw::tools
