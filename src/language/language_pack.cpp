/*
 * Turns an IniFile into the program's texts. LoadMessages builds a Messages table from MSGX, the
 * lookups fall back to the name or an empty text, and FillIn puts arguments into %1..%9
 * placeholders.
 */
#include "language/language_pack.h"

#include "core/leading_number.h"

#include <cmath>

namespace gw::language {

const std::string& Messages::operator[](int index) const {
    // Out-of-range indices return a reference to this static, so the returned reference never
    // dangles.
    static const std::string kEmpty;
    if (index < 0 || index >= count()) return kEmpty;
    return texts_[static_cast<std::size_t>(index)];
}

Messages LoadMessages(const IniFile& file) {
    // A language file has a few dozen messages; a Count beyond this is a typo,
    // not a reason to allocate.
    constexpr double kMaxCount = 10000;
    double n = std::nearbyint(core::LeadingNumber(file.value("MSGX", "Count", "0")));
    // A negative Count becomes -1, so the loop reads no keys; Count=2.6 rounds to 3 and reads keys
    // 0..3.
    if (n < 0) n = -1;
    if (n > kMaxCount) n = kMaxCount;
    const int highest = static_cast<int>(n);
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(highest + 1));
    for (int i = 0; i <= highest; ++i) texts.push_back(file.value("MSGX", std::to_string(i), kMissingMessage));
    return Messages(std::move(texts));
}

std::string GetToolTip(const IniFile& file, std::string_view name) { return file.value("ToolTips", name, name); }

std::string WindowCaption(const IniFile& file, std::string_view window) { return file.value(window, window, window); }

std::string ControlText(const IniFile& file, std::string_view window, std::string_view key) {
    return file.value(window, key, "");
}

std::string IndexSuffix(int index) { return index < 0 ? std::string() : "_" + std::to_string(index); }

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Only %1..%9 are placeholders: "%10" is %1 followed by a literal 0, and "%5" with two
        // arguments stays as written.
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < arguments.size()) {
                out += *(arguments.begin() + n);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace gw::language
