#pragma once
// A deliberately small INI reader for checking the shipped language files.
// It follows the rules the program's reader applies: "[Name]" opens a
// section, "key=value" holds a key, the value is the text after the first
// "=" without surrounding blanks, and section and key names compare without
// regard to case. Unlike the program's reader it also records what a lenient
// reader would silently skip (stray lines, repeated keys and sections), so a
// test can report them.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gwtest {

struct IniEntry {
  std::string key;    // as written in the file
  std::string value;  // trimmed
  int line = 0;       // 1-based
};

struct IniSection {
  std::string name;  // as written in the file
  std::vector<IniEntry> entries;
  // lower-cased key -> index into entries (first occurrence)
  std::map<std::string, std::size_t> index;

  const IniEntry* find(std::string_view key) const;
};

struct IniFile {
  std::vector<IniSection> sections;
  std::map<std::string, std::size_t> index;  // lower-cased name -> section
  std::vector<std::string> problems;         // "line 12: ..." texts

  const IniSection* section(std::string_view name) const;
  // nullptr when the section or the key is missing.
  const IniEntry* find(std::string_view section, std::string_view key) const;
};

std::string LowerAscii(std::string_view s);

// Parses text already read from a file. Accepts LF and CRLF line ends.
IniFile ParseIni(std::string_view text);

}  // namespace gwtest
