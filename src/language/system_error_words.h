#pragma once
// The system's own words for a failed call (strerror's "No such file or
// directory") in the current language. Errors carry the system's text, not
// the errno value, so the text is recognised where SystemError puts it: at
// the end of the detail, or just before its closing parenthesis. Each errno
// the file commands meet has a key of [FileErrors] named after its symbol
// ("ENOENT=..."); any other text stays as the system words it.
#include <string>

#include "language/ini_file.h"

namespace gw::language {

// `detail` with the system's text of a known errno, and the failed step it
// starts with ("cannot open", keys Step...), replaced by the language's words
// for them; unchanged where none is recognised or the language lacks the key.
std::string WithSystemWordsOf(const IniFile& language, std::string detail);

}  // namespace gw::language
