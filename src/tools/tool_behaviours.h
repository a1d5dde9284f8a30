#pragma once
// What a tool's own file (pencil_tool.cpp, shape_tools.cpp, ...) needs to
// define its pointer behaviour and its row of the tool list, and the
// declarations of the rows that the list (tool_list.h) names.
#include "tools/hot_keys.h"
#include "tools/pointer_context.h"
#include "tools/tool_descriptors.h"
#include "tools/tool_list.h"

namespace gw::tools {

#define GW_TOOL_DESCRIPTOR(name) const ToolDescriptor& name##Descriptor();
GW_TOOL_LIST(GW_TOOL_DESCRIPTOR)
#undef GW_TOOL_DESCRIPTOR

}  // namespace gw::tools
