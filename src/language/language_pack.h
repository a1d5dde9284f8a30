#pragma once
// Texts of the current language: window captions and control texts by window
// section, the numbered messages of section MSGX, and the tool-button tooltips.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "language/ini_file.h"

namespace gw::language {

// The text a missing message key gives. The spelling is deliberate: it is the
// language files' own default text, which translators and tests compare with.
inline constexpr std::string_view kMissingMessage = "Defalut";

class Messages {
public:
    Messages() = default;
    explicit Messages(std::vector<std::string> texts) : texts_(std::move(texts)) {}
    // Message `index`; an index past the table (a language file with fewer
    // messages than the program uses) gives an empty text.
    const std::string& operator[](int index) const;
    int count() const { return static_cast<int>(texts_.size()); }

private:
    std::vector<std::string> texts_;
};

// Count of MSGX (default "0", read as a number and rounded) gives the highest
// index N; keys 0..N hold the messages, a missing one gives "Defalut".
Messages LoadMessages(const IniFile& file);

// The value of `name` in ToolTips, or the name itself.
std::string GetToolTip(const IniFile& file, std::string_view name);

// The caption of window `window`: its own key in its own section, default the name.
std::string WindowCaption(const IniFile& file, std::string_view window);
// The text of a control: key `control` + IndexSuffix in the window's section,
// default empty.
std::string ControlText(const IniFile& file, std::string_view window, std::string_view key);
// "_" and the index for a member of a control array, "" otherwise (index < 0).
std::string IndexSuffix(int index);

// `pattern` with %1, %2, ... replaced by `arguments` in order, for texts that
// take values; other text, and a placeholder without its argument, stay as
// they are.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments);


}  // namespace gw::language
