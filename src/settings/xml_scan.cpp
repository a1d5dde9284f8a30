/*
 * Reads XML text by hand into a tree of Elements, each recording byte offsets for its start tag,
 * content and end, so an edit can splice the original text. Parse runs a Parser, which skips a
 * byte-order mark and the prolog, reads exactly one root element recursively, and then allows only
 * blanks, comments and processing instructions up to the end. Attribute values are unescaped and
 * stored. Content text is unescaped only to check it and is then dropped, while comments, CDATA
 * and processing instructions inside elements are skipped. Escape produces text that Unescape
 * turns back into its input.
 */
#include "settings/xml_scan.h"

#include <cstdint>
#include <unordered_set>

#include "core/hex_digit.h"
#include "core/utf8.h"

namespace gw::settings::xml {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
// Every byte from 0x80 up counts as a name character, so multibyte UTF-8 names pass without being
// decoded.
bool IsNameChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == ':' || c == '-' || c == '.';
}

// Resolves the five predefined entities and character references.
std::optional<std::string> Unescape(std::string_view raw) {
    std::string out;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // A raw '<' may not appear in attribute values or in text, so finding one fails the parse.
        if (raw[i] == '<') return std::nullopt;
        if (raw[i] != '&') {
            out += raw[i];
            continue;
        }
        const auto semi = raw.find(';', i);
        // The ';' must lie within 12 bytes of the '&', which caps the reference at 11 bytes; a
        // stray '&' cannot reach a far-off ';'.
        if (semi == std::string_view::npos || semi - i > 12) return std::nullopt;
        const std::string_view ref = raw.substr(i + 1, semi - i - 1);
        if (ref == "amp") out += '&';
        else if (ref == "lt") out += '<';
        else if (ref == "gt") out += '>';
        else if (ref == "quot") out += '"';
        else if (ref == "apos") out += '\'';
        else if (ref.size() >= 2 && ref[0] == '#') {
            // Only a lowercase 'x' marks a hex reference; "&#X41;" fails, because 'X' is not a
            // decimal digit.
            const bool hex = ref[1] == 'x';
            const std::string_view digits = ref.substr(hex ? 2 : 1);
            if (digits.empty()) return std::nullopt;
            std::uint32_t cp = 0;
            for (char d : digits) {
                const int v = hex ? core::HexDigitValue(d) : (d >= '0' && d <= '9' ? d - '0' : -1);
                if (v < 0) return std::nullopt;
                cp = cp * (hex ? 16 : 10) + static_cast<std::uint32_t>(v);
                // Checked after each digit, so cp stays at most 0x10FFFF * 16 + 15 and cannot
                // overflow 32 bits.
                if (cp > 0x10FFFF) return std::nullopt;
            }
            // NUL and surrogates are refused: "&#xD800;" gives 0xD800 and fails, while "&#x41;"
            // appends 'A'.
            if (cp == 0 || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
            core::AppendUtf8(out, cp);
        } else {
            return std::nullopt;  // an entity only a DTD could define
        }
        i = semi;
    }
    return out;
}

class Parser {
public:
    Parser(std::string_view text, std::size_t maxDepth) : s_(text), maxDepth_(maxDepth) {}

    std::optional<Document> run() {
        if (startsWith("\xEF\xBB\xBF")) pos_ = 3;  // a byte-order mark
        if (!skipMisc(true)) return std::nullopt;
        // The root must start right after the prolog; text or the end of input there makes the
        // document invalid.
        if (pos_ >= s_.size() || s_[pos_] != '<') return std::nullopt;
        Document doc;
        if (!element(doc.root, 1)) return std::nullopt;
        // After the root no DOCTYPE is allowed, and the skip must reach the end, so a second root
        // or trailing text fails.
        if (!skipMisc(false) || pos_ != s_.size()) return std::nullopt;
        return doc;
    }

private:
    bool startsWith(std::string_view prefix) const { return s_.substr(pos_).starts_with(prefix); }

    bool skipPast(std::string_view terminator) {
        const auto at = s_.find(terminator, pos_);
        if (at == std::string_view::npos) return false;
        pos_ = at + terminator.size();
        return true;
    }

    // Blanks, comments and processing instructions around the root; before it
    // also the XML declaration and a DOCTYPE (without an internal subset).
    bool skipMisc(bool beforeRoot) {
        for (;;) {
            while (pos_ < s_.size() && IsSpace(s_[pos_])) ++pos_;
            if (startsWith("<!--")) {
                if (!skipPast("-->")) return false;
            } else if (startsWith("<?")) {
                if (!skipPast("?>")) return false;
            } else if (beforeRoot && startsWith("<!DOCTYPE")) {
                const auto close = s_.find('>', pos_);
                // A '[' before the first '>' marks an internal subset, whose declarations this
                // reader cannot apply, so the document is refused.
                if (close == std::string_view::npos || s_.substr(pos_, close - pos_).find('[') != std::string_view::npos)
                    return false;
                pos_ = close + 1;
            } else {
                return true;
            }
        }
    }

    std::string name() {
        const std::size_t start = pos_;
        while (pos_ < s_.size() && IsNameChar(s_[pos_])) ++pos_;
        return std::string(s_.substr(start, pos_ - start));
    }

    bool element(Element& e, std::size_t depth) {
        // The root has depth 1; nesting past maxDepth fails, which bounds the recursion on deeply
        // nested input.
        if (depth > maxDepth_) return false;
        // The names seen on this tag, as views into the text: a duplicate is
        // found in constant time, so any number of attributes scans linearly.
        std::unordered_set<std::string_view> seen;
        e.begin = pos_;
        ++pos_;  // '<'
        e.name = name();
        if (e.name.empty()) return false;
        for (;;) {
            const std::size_t before = pos_;
            while (pos_ < s_.size() && IsSpace(s_[pos_])) ++pos_;
            if (pos_ >= s_.size()) return false;
            if (s_[pos_] == '>') {
                ++pos_;
                break;
            }
            if (startsWith("/>")) {
                pos_ += 2;
                e.selfClosing = true;
                // An empty-element tag has no content, so tagEnd, innerEnd and end all lie just
                // past the "/>".
                e.tagEnd = e.innerEnd = e.end = pos_;
                return true;
            }
            if (pos_ == before) return false;  // attributes are separated by blanks
            Attribute a;
            const std::size_t nameStart = pos_;
            a.name = name();
            if (a.name.empty()) return false;
            if (!seen.insert(s_.substr(nameStart, a.name.size())).second) return false;
            while (pos_ < s_.size() && IsSpace(s_[pos_])) ++pos_;
            if (pos_ >= s_.size() || s_[pos_] != '=') return false;
            ++pos_;
            while (pos_ < s_.size() && IsSpace(s_[pos_])) ++pos_;
            if (pos_ >= s_.size() || (s_[pos_] != '"' && s_[pos_] != '\'')) return false;
            const char quote = s_[pos_++];
            // The value ends at the next matching quote, so the other quote character may appear
            // inside it.
            const auto close = s_.find(quote, pos_);
            if (close == std::string_view::npos) return false;
            auto value = Unescape(s_.substr(pos_, close - pos_));
            if (!value) return false;
            a.value = std::move(*value);
            e.attributes.push_back(std::move(a));
            pos_ = close + 1;
        }
        e.tagEnd = pos_;
        // Content up to the matching end tag.
        for (;;) {
            const auto lt = s_.find('<', pos_);
            if (lt == std::string_view::npos) return false;
            // The unescaped text is discarded; only its validity matters, since edits keep the
            // original bytes.
            if (!Unescape(s_.substr(pos_, lt - pos_))) return false;
            pos_ = lt;
            if (startsWith("</")) {
                e.innerEnd = pos_;
                pos_ += 2;
                // The end tag must repeat the start tag's name exactly, so improperly nested
                // elements fail here.
                if (name() != e.name) return false;
                while (pos_ < s_.size() && IsSpace(s_[pos_])) ++pos_;
                if (pos_ >= s_.size() || s_[pos_] != '>') return false;
                e.end = ++pos_;
                return true;
            }
            if (startsWith("<!--")) {
                if (!skipPast("-->")) return false;
            } else if (startsWith("<![CDATA[")) {
                if (!skipPast("]]>")) return false;
            } else if (startsWith("<?")) {
                if (!skipPast("?>")) return false;
            } else {
                // Anything else starting with '<' is read as a child element; a "<!DOCTYPE" or a
                // bare '<' fails there because its name is empty.
                Element child;
                if (!element(child, depth + 1)) return false;
                e.children.push_back(std::move(child));
            }
        }
    }

    std::string_view s_;
    std::size_t maxDepth_;
    std::size_t pos_ = 0;
};

}  // namespace

// A linear scan returning the first match; Parse refuses duplicate names, so there is at most one
// match.
const Attribute* Element::attribute(std::string_view attributeName) const {
    for (const Attribute& a : attributes)
        if (a.name == attributeName) return &a;
    return nullptr;
}

std::vector<const Element*> Element::childrenNamed(std::string_view childName) const {
    std::vector<const Element*> out;
    for (const Element& c : children)
        if (c.name == childName) out.push_back(&c);
    return out;
}

std::optional<Document> Parse(std::string_view text, std::size_t maxDepth) { return Parser(text, maxDepth).run(); }

// Replaces all five characters that Unescape resolves by name, so the result fits either quote
// style and content.
std::string Escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace gw::settings::xml
