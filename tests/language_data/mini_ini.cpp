/*
 * Splits the text into lines and sorts each trimmed line into a blank or comment line, a section
 * header or a key. Sections and keys go into vectors in file order, and maps from lower-cased
 * names to vector positions let IniFile::section, IniFile::find and IniSection::find look them up
 * without regard to case. A line that is refused is recorded in problems as "line N: ..." and
 * otherwise dropped. After a bad or repeated header, keys are refused until the next good header.
 */
#include "language_data/mini_ini.h"

namespace gwtest {
namespace {

// Strips only spaces and tabs from both ends; an all-blank input gives an empty view, and " a b\t"
// gives "a b".
std::string_view TrimBlanks(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

}  // namespace

std::string LowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    // Only ASCII A to Z change; every other byte, including UTF-8 sequences, is kept, so non-ASCII
    // names still compare by exact bytes.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

const IniEntry* IniSection::find(std::string_view key) const {
  const auto it = index.find(LowerAscii(key));
  return it == index.end() ? nullptr : &entries[it->second];
}

const IniSection* IniFile::section(std::string_view name) const {
  const auto it = index.find(LowerAscii(name));
  return it == index.end() ? nullptr : &sections[it->second];
}

const IniEntry* IniFile::find(std::string_view sectionName, std::string_view key) const {
  const IniSection* s = section(sectionName);
  return s ? s->find(key) : nullptr;
}

IniFile ParseIni(std::string_view text) {
  IniFile file;
  IniSection* current = nullptr;
  int lineNo = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    auto end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    // After the last line pos may pass text.size() by one, which ends the loop, so a trailing "\n"
    // adds no empty line.
    pos = end + 1;
    ++lineNo;
    // TrimBlanks strips only spaces and tabs, so without this a CRLF line would keep its "\r" in
    // the value.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string where = "line " + std::to_string(lineNo) + ": ";

    const std::string_view body = TrimBlanks(line);
    if (body.empty() || body.front() == ';' || body.front() == '#') continue;

    if (body.front() == '[') {
      if (body.back() != ']') {
        file.problems.push_back(where + "unclosed section header");
        // With no current section, the keys that follow are reported as outside any section
        // instead of being filed under the previous one.
        current = nullptr;
        continue;
      }
      // "[ Name ]" gives "Name"; "[]" gives an empty name, which is accepted.
      const std::string name(TrimBlanks(body.substr(1, body.size() - 2)));
      const std::string lower = LowerAscii(name);
      if (file.index.count(lower)) {
        // A reader stops at the first section of a name; keys of a repeat are lost.
        file.problems.push_back(where + "section [" + name + "] appears again");
        current = nullptr;
        continue;
      }
      // The position is taken before the push, so it is the new section's index.
      file.index[lower] = file.sections.size();
      file.sections.push_back(IniSection{name, {}, {}});
      current = &file.sections.back();
      continue;
    }

    // The first "=" splits the line, so "a=b=c" gives key "a" and value "b=c".
    const auto eq = body.find('=');
    if (eq == std::string_view::npos) {
      file.problems.push_back(where + "neither a section, a key nor a comment");
      continue;
    }
    if (current == nullptr) {
      file.problems.push_back(where + "key outside any section");
      continue;
    }
    IniEntry entry{std::string(TrimBlanks(body.substr(0, eq))),
                   std::string(TrimBlanks(body.substr(eq + 1))), lineNo};
    if (entry.key.empty()) {
      file.problems.push_back(where + "empty key name");
      continue;
    }
    const std::string lower = LowerAscii(entry.key);
    // "Name" after "name" counts as a repeat; the first one stays in entries.
    if (current->index.count(lower)) {
      file.problems.push_back(where + "key " + entry.key + " repeated in [" + current->name + "]");
      continue;
    }
    current->index[lower] = current->entries.size();
    current->entries.push_back(std::move(entry));
  }
  return file;
}

}  // namespace gwtest
