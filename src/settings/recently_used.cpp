/*
 * Records one use of a file in the XBEL recently-used list, editing the XML text in place so that
 * everything the use does not concern stays as it was. AddToRecentlyUsed reads the file,
 * WithRecentUse parses it and runs a ListEditor, which collects Edits (byte ranges of the original
 * text with their replacements) while it finds or adds the file's bookmark and prunes the oldest
 * others, then applies them all at once. The result is written atomically after its folder has
 * been made.
 */
#include "settings/recently_used.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <exception>
#include <map>
#include <vector>

#include "core/atomic_replace.h"
#include "core/file_read.h"
#include "core/hex_digit.h"
#include "settings/make_directories.h"
#include "settings/xml_scan.h"

namespace gw::settings {
namespace {

constexpr std::string_view kBookmarkNs = "http://www.freedesktop.org/standards/desktop-bookmarks";
constexpr std::string_view kMimeNs = "http://www.freedesktop.org/standards/shared-mime-info";
constexpr std::string_view kMetadataOwner = "http://freedesktop.org";
constexpr std::string_view kAppName = "Glyphwright";
// As GLib stores it: the command shell-quoted, %u standing for the file.
constexpr std::string_view kAppExec = "'glyphwright %u'";

// UTC with microseconds, the form GLib writes ("2026-12-16T10:00:00.000000Z").
std::string Timestamp(std::chrono::system_clock::time_point when) {
    using namespace std::chrono;
    // Working in whole microseconds keeps the fractional part exact.
    const auto micros = duration_cast<microseconds>(when.time_since_epoch()).count();
    std::time_t seconds = static_cast<std::time_t>(micros / 1'000'000);
    long fraction = static_cast<long>(micros % 1'000'000);
    // Before the epoch, / and % round toward zero, so a negative remainder is borrowed from the
    // seconds: micros -1 gives seconds -1 and fraction 999999.
    if (fraction < 0) {
        fraction += 1'000'000;
        --seconds;
    }
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char buffer[40];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S", &utc);
    char out[64];
    std::snprintf(out, sizeof out, "%s.%06ldZ", buffer, fraction);
    return out;
}

// Two spellings of one URI compare equal once percent-decoded.
std::string PercentDecoded(std::string_view uri) {
    std::string out;
    for (std::size_t i = 0; i < uri.size(); ++i) {
        // A '%' needs two characters after it; a short or non-hex escape is copied as literal
        // text.
        if (uri[i] == '%' && i + 2 < uri.size()) {
            const int hi = core::HexDigitValue(uri[i + 1]), lo = core::HexDigitValue(uri[i + 2]);
            if (hi >= 0 && lo >= 0) {
                // Example: "%2F" gives hi 2 and lo 15, so the byte 47, '/'.
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += uri[i];
    }
    return out;
}

// Replaces text_[begin, end) by text; begin equal to end is a plain insertion.
struct Edit {
    std::size_t begin, end;
    std::string text;
};

// An override replaces a same-named attribute in its place, and one without a match is appended;
// every value is escaped again and the tag is rebuilt with single spaces.
std::string StartTag(const xml::Element& e, const std::vector<xml::Attribute>& overrides, bool selfClosing) {
    std::vector<xml::Attribute> attributes = e.attributes;
    for (const xml::Attribute& o : overrides) {
        auto it = std::find_if(attributes.begin(), attributes.end(), [&](const auto& a) { return a.name == o.name; });
        if (it != attributes.end()) it->value = o.value;
        else attributes.push_back(o);
    }
    std::string tag = "<" + e.name;
    for (const xml::Attribute& a : attributes) tag += " " + a.name + "=\"" + xml::Escape(a.value) + "\"";
    return tag + (selfClosing ? "/>" : ">");
}

// The prefix bound to `uri` on the root element; "" when there is none.
std::string PrefixFor(const xml::Element& root, std::string_view uri) {
    for (const xml::Attribute& a : root.attributes)
        if (a.name.starts_with("xmlns:") && a.value == uri) return a.name.substr(6);
    return {};
}

bool PrefixTaken(const xml::Element& root, std::string_view prefix) {
    return root.attribute("xmlns:" + std::string(prefix)) != nullptr;
}

// Holds references to the caller's text, root and use, so it must not outlive them. Every Edit is
// an offset into the unchanged text_, so all are computed first and applied only by apply().
class ListEditor {
public:
    ListEditor(std::string_view text, const xml::Element& root, const RecentUse& use)
        : text_(text), root_(root), use_(use), now_(Timestamp(use.when)) {}

    std::optional<std::string> run(std::size_t maxBookmarks) {
        // When a namespace has no prefix and its usual prefix is bound to another URI, no tag of
        // it can be written, so the list is refused with nullopt.
        if (!bindPrefixes()) return std::nullopt;
        const std::string href = FileUri(use_.file);
        const xml::Element* ours = nullptr;
        for (const xml::Element* b : root_.childrenNamed("bookmark")) {
            const xml::Attribute* h = b->attribute("href");
            // Both hrefs are decoded before comparing, so another escaping of the same file finds
            // its bookmark.
            if (h && PercentDecoded(h->value) == PercentDecoded(href)) {
                ours = b;
                break;
            }
        }
        if (ours) updateBookmark(*ours);
        else appendBookmark(href);
        // The file's own bookmark is always kept, hence maxBookmarks - 1 others; WithRecentUse
        // makes maxBookmarks at least 1, so this cannot wrap.
        prune(ours, maxBookmarks - 1);
        return apply();
    }

private:
    bool bindPrefixes() {
        bp_ = PrefixFor(root_, kBookmarkNs);
        mp_ = PrefixFor(root_, kMimeNs);
        std::vector<xml::Attribute> declarations;
        if (bp_.empty()) {
            if (PrefixTaken(root_, "bookmark")) return false;
            bp_ = "bookmark";
            declarations.push_back({"xmlns:bookmark", std::string(kBookmarkNs)});
        }
        if (mp_.empty()) {
            if (PrefixTaken(root_, "mime")) return false;
            mp_ = "mime";
            declarations.push_back({"xmlns:mime", std::string(kMimeNs)});
        }
        if (!declarations.empty()) {
            // An empty-element root gets a start and an end tag; rootReplaced_ tells
            // appendBookmark to add into this replacement instead of making a second edit over the
            // same range.
            if (root_.selfClosing) {
                edits_.push_back({root_.begin, root_.end, StartTag(root_, declarations, false) + "\n</xbel>"});
                rootReplaced_ = true;
            } else {
                // Only the start tag is rewritten, so edits inside the root keep their offsets.
                edits_.push_back({root_.begin, root_.tagEnd, StartTag(root_, declarations, false)});
            }
        } else if (root_.selfClosing) {
            // Even without new declarations, an empty-element root needs an end tag to hold the
            // bookmark.
            edits_.push_back({root_.begin, root_.end, StartTag(root_, {}, false) + "\n</xbel>"});
            rootReplaced_ = true;
        }
        return true;
    }

    std::string applicationTag(int count) const {
        return "<" + bp_ + ":application name=\"" + xml::Escape(kAppName) + "\" exec=\"" + xml::Escape(kAppExec) +
               "\" modified=\"" + now_ + "\" count=\"" + std::to_string(count) + "\"/>";
    }
    std::string applicationsBlock(const std::string& indent) const {
        return indent + "<" + bp_ + ":applications>\n" + indent + "  " + applicationTag(1) + "\n" + indent + "</" +
               bp_ + ":applications>\n";
    }
    std::string mimeLine(const std::string& indent) const {
        return indent + "<" + mp_ + ":mime-type type=\"" + xml::Escape(use_.mimeType) + "\"/>\n";
    }
    std::string metadataBlock(const std::string& indent) const {
        return indent + "<metadata owner=\"" + std::string(kMetadataOwner) + "\">\n" + mimeLine(indent + "  ") +
               applicationsBlock(indent + "  ") + indent + "</metadata>\n";
    }
    std::string infoBlock(const std::string& indent) const {
        return indent + "<info>\n" + metadataBlock(indent + "  ") + indent + "</info>\n";
    }

    // Puts `content` (whole lines, each indented) at the end of e's content;
    // closingIndent is the indentation of e's end tag when it gets a line of
    // its own.
    void insertInto(const xml::Element& e, const std::string& content, const std::string& closingIndent) {
        if (e.selfClosing) {
            edits_.push_back({e.begin, e.end, StartTag(e, {}, false) + "\n" + content + closingIndent + "</" + e.name + ">"});
            return;
        }
        // Steps back over the blanks before the end tag to see whether the end tag starts its own
        // line.
        std::size_t at = e.innerEnd;
        while (at > e.tagEnd && (text_[at - 1] == ' ' || text_[at - 1] == '\t')) --at;
        // When the element has no content, at equals tagEnd and the character before it is '>', so
        // the else branch is taken.
        if (text_[at - 1] == '\n') {
            // The end tag has a line of its own and keeps its indentation.
            edits_.push_back({at, at, content});
        } else {
            // The end tag follows text on its line, so the content starts on a new line and the
            // end tag moves to a line of its own indented by closingIndent.
            edits_.push_back({e.innerEnd, e.innerEnd, "\n" + content + closingIndent});
        }
    }

    void updateBookmark(const xml::Element& b) {
        const std::vector<xml::Attribute> stamps{{"modified", now_}, {"visited", now_}};
        // The fixed indents assume two-space nesting: bookmark at 2, info at 4, metadata at 6, its
        // children at 8.
        const xml::Element* info = First(b, "info");
        if (b.selfClosing) {
            edits_.push_back({b.begin, b.end, StartTag(b, stamps, false) + "\n" + infoBlock("    ") + "  </bookmark>"});
            return;
        }
        edits_.push_back({b.begin, b.tagEnd, StartTag(b, stamps, false)});
        // Each level that is missing is added whole with everything below it, so the steps below
        // run only when info exists.
        if (!info) return insertInto(b, infoBlock("    "), "  ");
        const xml::Element* metadata = nullptr;
        for (const xml::Element* m : info->childrenNamed("metadata")) {
            const xml::Attribute* owner = m->attribute("owner");
            // No break: the last metadata with this owner is the one edited.
            if (owner && owner->value == kMetadataOwner) metadata = m;
        }
        if (!metadata) return insertInto(*info, metadataBlock("      "), "    ");
        std::string missing;
        // Child names are matched with bp_ and mp_, the prefixes this root binds, so a file using
        // other prefixes is matched as written.
        if (!First(*metadata, mp_ + ":mime-type")) missing += mimeLine("        ");
        const xml::Element* apps = First(*metadata, bp_ + ":applications");
        if (!apps) {
            missing += applicationsBlock("        ");
            // A new applications block already holds this program's entry with count 1, so nothing
            // is left to update.
            return insertInto(*metadata, missing, "      ");
        }
        if (!missing.empty()) insertInto(*metadata, missing, "      ");
        for (const xml::Element* app : apps->childrenNamed(bp_ + ":application")) {
            const xml::Attribute* name = app->attribute("name");
            if (!name || name->value != kAppName) continue;
            int count = 0;
            if (const xml::Attribute* c = app->attribute("count")) {
                const auto [ptr, ec] = std::from_chars(c->value.data(), c->value.data() + c->value.size(), count);
                // A count that does not parse, or is negative, restarts at 0, so this use makes it
                // 1.
                if (ec != std::errc() || count < 0) count = 0;
            }
            std::vector<xml::Attribute> set{{"exec", std::string(kAppExec)},
                                            {"modified", now_},
                                            {"count", std::to_string(count < 1'000'000'000 ? count + 1 : count)}};
            // timestamp, in whole seconds since the epoch, is refreshed only on an entry that
            // already has one.
            if (app->attribute("timestamp")) {
                const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(use_.when.time_since_epoch());
                set.push_back({"timestamp", std::to_string(seconds.count())});
            }
            if (app->selfClosing) {
                edits_.push_back({app->begin, app->end, StartTag(*app, set, true)});
            } else {
                edits_.push_back({app->begin, app->tagEnd, StartTag(*app, set, false)});
            }
            return;
        }
        // The applications block has no entry for this program, so one is added with count 1.
        insertInto(*apps, "          " + applicationTag(1) + "\n", "        ");
    }

    void appendBookmark(const std::string& href) {
        const std::string bookmark = "  <bookmark href=\"" + xml::Escape(href) + "\" added=\"" + now_ + "\" modified=\"" +
                                     now_ + "\" visited=\"" + now_ + "\">\n" + infoBlock("    ") + "  </bookmark>\n";
        if (rootReplaced_) {
            // The root was an empty-element tag: its replacement ends in "\n</xbel>".
            Edit& e = edits_.back();
            // The root edit was the last one pushed, since no bookmark was found to update; the
            // bookmark goes just before its final "</xbel>".
            e.text.insert(e.text.size() - std::string_view("</xbel>").size(), bookmark);
            return;
        }
        insertInto(root_, bookmark, "");
    }

    static std::string LatestStamp(const xml::Element& b) {
        std::string latest;
        for (const char* name : {"added", "modified", "visited"})
            if (const xml::Attribute* a = b.attribute(name)) latest = std::max(latest, a->value);
        return latest;
    }

    void prune(const xml::Element* ours, std::size_t keepOthers) {
        std::vector<const xml::Element*> others;
        for (const xml::Element* b : root_.childrenNamed("bookmark"))
            if (b != ours) others.push_back(b);
        if (others.size() <= keepOthers) return;
        // Oldest first; stable, so bookmarks with equal stamps keep document order and the earlier
        // one goes first.
        std::stable_sort(others.begin(), others.end(),
                         [](const auto* a, const auto* b) { return LatestStamp(*a) < LatestStamp(*b); });
        // Removes the others.size() - keepOthers oldest: 5 others with keepOthers 3 removes two.
        for (std::size_t i = 0; i < others.size() - keepOthers; ++i) {
            const xml::Element& b = *others[i];
            std::size_t begin = b.begin, end = b.end;
            while (begin > root_.tagEnd && (text_[begin - 1] == ' ' || text_[begin - 1] == '\t')) --begin;
            if (end < text_.size() && text_[end] == '\n') ++end;
            edits_.push_back({begin, end, {}});
        }
    }

    std::string apply() {
        // Applying from the highest offset down keeps lower offsets valid, since each replacement
        // only shifts the text after it.
        std::stable_sort(edits_.begin(), edits_.end(), [](const Edit& a, const Edit& b) { return a.begin > b.begin; });
        std::string out(text_);
        for (const Edit& e : edits_) out.replace(e.begin, e.end - e.begin, e.text);
        return out;
    }

    static const xml::Element* First(const xml::Element& e, std::string_view name) {
        auto all = e.childrenNamed(name);
        return all.empty() ? nullptr : all.front();
    }

    std::string_view text_;
    const xml::Element& root_;
    const RecentUse& use_;
    std::string now_;
    std::string bp_, mp_;
    std::vector<Edit> edits_;
    bool rootReplaced_ = false;
};

core::Error Failure(core::ErrorKind kind, const std::filesystem::path& path, std::string reason) {
    return core::MakeError(kind, path.string(), std::move(reason));
}

}  // namespace

std::string RecentMimeType(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    // The extension is lower-cased first, so "A.ICO" maps like ".ico"; an unknown one gives
    // application/octet-stream.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static const std::map<std::string, std::string, std::less<>> kTypes = {
        {".ico", "image/vnd.microsoft.icon"}, {".cur", "image/x-win-bitmap"},
        {".ani", "application/x-navi-animation"}, {".bmp", "image/bmp"},
        {".png", "image/png"}, {".jpg", "image/jpeg"}, {".jpeg", "image/jpeg"}, {".gif", "image/gif"},
        {".exe", "application/x-msdownload"}, {".dll", "application/x-sharedlib"}};
    auto it = kTypes.find(ext);
    return it == kTypes.end() ? "application/octet-stream" : it->second;
}

std::string FileUri(const std::filesystem::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    // GLib's spelling (g_filename_to_uri): lists are matched by exact URI, so
    // another spelling of the same file would become a second bookmark.
    static constexpr std::string_view kKept = "!$&'()*+,-./:=@_~";
    std::string uri = "file://";
    // Each byte of the native path is handled on its own, so a multi-byte UTF-8 character becomes
    // one %XX per byte.
    for (char c : file.native()) {
        const auto u = static_cast<unsigned char>(c);
        const bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          kKept.find(c) != std::string_view::npos;
        if (keep) {
            uri += c;
        } else {
            uri += '%';
            // High nibble, then low: a space, byte 0x20, becomes "%20".
            uri += kHex[u >> 4];
            uri += kHex[u & 0xF];
        }
    }
    return uri;
}

std::optional<std::string> WithRecentUse(std::string_view xbel, const RecentUse& use, std::size_t maxBookmarks) {
    static constexpr std::string_view kEmptyList =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<xbel version=\"1.0\"\n"
        "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
        "      xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\"\n"
        ">\n"
        "</xbel>\n";
    // An empty or blank file is treated as a new list that already declares both namespaces.
    const bool blank = std::all_of(xbel.begin(), xbel.end(), [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; });
    const std::string_view text = blank ? kEmptyList : xbel;
    auto doc = xml::Parse(text);
    // Text that does not parse or whose root is not xbel is refused rather than overwritten.
    if (!doc || doc->root.name != "xbel") return std::nullopt;
    return ListEditor(text, doc->root, use).run(std::max<std::size_t>(maxBookmarks, 1));
}

std::filesystem::path RecentlyUsedPath(const XdgDirs& dirs) { return dirs.dataHome / "recently-used.xbel"; }

core::Status AddToRecentlyUsed(const RecentUse& use, const std::filesystem::path& xbelPath) {
    using core::ErrorKind;
    try {
        // A relative path would give a file URI that names no definite file, so it is refused.
        if (!use.file.is_absolute()) return Failure(ErrorKind::SystemFailure, use.file, "not an absolute path");
        core::Result<core::Bytes> old = core::ReadWholeFile(xbelPath, kMaxRecentlyUsedBytes);
        // A file over the size limit is reported and left untouched.
        if (!old && old.error().kind == ErrorKind::TooLarge) return Failure(ErrorKind::TooLarge, xbelPath, "left as it is");
        // NotFound is not an error here: a missing file is edited as empty and then created.
        if (!old && old.error().kind != ErrorKind::NotFound) return Failure(old.error().kind, xbelPath, old.error().message());
        const std::string_view text = old ? std::string_view(reinterpret_cast<const char*>(old->data()), old->size()) : "";
        auto updated = WithRecentUse(text, use);
        if (!updated) return Failure(ErrorKind::Damaged, xbelPath, "not an XBEL bookmark file");
        // The folder is made only after the edit has succeeded, so a damaged list creates nothing.
        if (core::Status made = MakeDirectories(xbelPath.parent_path()); !made) return made;
        const auto* data = reinterpret_cast<const std::uint8_t*>(updated->data());
        if (core::Status written = core::WriteFileAtomically(xbelPath, core::ByteSpan(data, updated->size())); !written)
            return Failure(written.error().kind, xbelPath, written.error().message());
        return {};
    } catch (const std::exception& e) {  // allocation failure
        return Failure(ErrorKind::SystemFailure, xbelPath, e.what());
    }
}

core::Status AddToRecentlyUsed(const RecentUse& use, const GetEnv& getenv) {
    std::optional<XdgDirs> dirs;
    try {
        // ResolveXdgDirs may throw; that is reported as NotFound with the exception's text.
        dirs = ResolveXdgDirs(getenv);
    } catch (const std::exception& e) {
        return Failure(core::ErrorKind::NotFound, {}, e.what());
    }
    // nullopt from ResolveXdgDirs is reported as HOME not being an absolute path.
    if (!dirs) return Failure(core::ErrorKind::NotFound, {}, "HOME is not an absolute path");
    return AddToRecentlyUsed(use, RecentlyUsedPath(*dirs));
}

}  // namespace gw::settings
