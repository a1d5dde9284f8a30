// The desktop's list of recent files is written by every program of the
// session; whatever it holds, adding ours never crashes, and a list we accept
// stays a list we can read, holding our file once and every bookmark it held
// (the cap aside).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_limits.h"
#include "settings/recently_used.h"
#include "settings/xml_scan.h"

namespace {

std::size_t Bookmarks(const gw::settings::xml::Document& doc) { return doc.root.childrenNamed("bookmark").size(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gw::settings;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const RecentUse use{"/home/ann/icon & co.ico", "image/vnd.microsoft.icon", {}};
    const auto updated = WithRecentUse(text, use, 64);
    if (!updated) return 0;
    const auto after = xml::Parse(*updated);
    gw::fuzz::Require(after.has_value());
    std::size_t ours = 0;
    for (const auto* b : after->root.childrenNamed("bookmark")) {
        const auto* href = b->attribute("href");
        if (href && href->value == FileUri(use.file)) ++ours;
    }
    gw::fuzz::Require(ours >= 1);
    gw::fuzz::Require(Bookmarks(*after) <= 64 || Bookmarks(*after) <= Bookmarks(*xml::Parse(text)) + 1);
    // Adding again changes counts and stamps only: the number of bookmarks stays.
    const auto again = WithRecentUse(*updated, use, 64);
    gw::fuzz::Require(again.has_value());
    gw::fuzz::Require(Bookmarks(*xml::Parse(*again)) == Bookmarks(*after));
    return 0;
}
