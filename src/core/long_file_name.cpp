/*
 * Rewrites a path with each component spelled as its folder stores it. It walks from the root one
 * component at a time, so each lookup sees the folder already resolved. A relative path is first
 * made absolute against the current folder.
 */
#include "core/long_file_name.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace gw::core {

namespace fs = std::filesystem;

namespace {

bool EqualNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// The stored name in `folder` matching `name` without regard to case, or `name`.
std::string StoredName(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    // An exact match wins. Otherwise the smallest of the case-insensitive matches is taken, and a
    // folder that cannot be read leaves the name unchanged.
    if (fs::exists(folder / name, ec)) return name;
    std::string best;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string candidate = it->path().filename().string();
        if (EqualNoCase(candidate, name) && (best.empty() || candidate < best)) best = candidate;
    }
    return best.empty() ? name : best;
}

}  // namespace

std::string LongFileName(const std::string& path) {
    if (path.empty()) return path;
    std::error_code ec;
    fs::path input(path);
    if (input.is_relative()) input = fs::current_path(ec) / input;
    fs::path result = input.root_path();
    for (const auto& part : input.relative_path()) {
        const std::string name = part.string();
        // Dots and empty parts pass through unchanged and are resolved by lexically_normal at the
        // end.
        if (name.empty() || name == "." || name == "..") {
            result /= part;
            continue;
        }
        result /= StoredName(result, name);
    }
    return result.lexically_normal().string();
}

}  // namespace gw::core
