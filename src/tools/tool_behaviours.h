#pragma once
// Each tool's pointer behaviour, defined in the tool's own file
// (pencil_tool.cpp, shape_tools.cpp, ...) and named in the tool list
// (tool_descriptors.cpp).
#include "tools/pointer_context.h"

namespace gw::tools {

const PointerBehaviour& PencilBehaviour();  // the pencil and the eraser
const PointerBehaviour& LineBehaviour();
const PointerBehaviour& RectangleBehaviour();  // outlined and filled
const PointerBehaviour& EllipseBehaviour();    // outlined and filled
const PointerBehaviour& FloodFillBehaviour();
const PointerBehaviour& TextBehaviour();
const PointerBehaviour& RegionBehaviour();
const PointerBehaviour& PickerBehaviour();
const PointerBehaviour& ChangerBehaviour();

}  // namespace gw::tools
