#pragma once
// The skin: a Qt style sheet in the data folder (gwsk.skn). Windows apply it
// to themselves; the sheet addresses the skinned parts by objectName
// (#ToolBox, #ToolBar, #cmbBW, #txtTitle, and the active-tool marker bars
// #shSelx_1 and #shSelx_2). The skin's buttons carry kSkinButtonProperty;
// the application style draws them unless a sheet rule gives them a border.
#include <QString>

namespace gw::platform {

// The dynamic property (true) that marks a tool button as one of the skin's.
inline constexpr char kSkinButtonProperty[] = "gwSkinButton";

// The style sheet at `path`, or "" when the file is missing, unreadable,
// empty or not text. "" applied as a style sheet leaves the default style.
QString LoadSkin(const QString& path);

}  // namespace gw::platform
