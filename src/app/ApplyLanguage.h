#pragma once
// Gives a window the texts of a language file: its caption from the key named
// after the window, and the caption or text of each label, frame, button,
// text box and menu item from the key named after the control (the objectName,
// which for a member of a control array already ends in "_" and its index).
// A missing key empties the text; a value of "-" makes a menu item a separator.
// Skin buttons (gw::platform::kSkinButtonProperty) take their tooltips elsewhere.
#include "language/ini_file.h"

class QWidget;

void ApplyLanguage(QWidget* window, const gw::language::IniFile& file);
