#pragma once
// Numbers typed into text boxes and read from language files: the leading
// number of a text, as the size dialog takes it.
#include <string_view>

namespace gw::core {

// The number at the start of `text`: leading blanks and tabs skipped, an
// optional sign, then digits with at most one decimal point; blanks between
// digits are skipped ("1 2" reads as 12). Anything else ends the number.
// 0 when the text holds no number. Never throws; a huge digit run gives a
// huge (or infinite) value, which callers range-check.
double LeadingNumber(std::string_view text);

}  // namespace gw::core
