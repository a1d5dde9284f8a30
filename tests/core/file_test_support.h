/*
 * TempDir makes a unique folder from a mkdtemp pattern when built and deletes the whole tree when
 * destroyed, so tests build names with path() and need no cleanup. Copying is deleted, since two
 * copies would remove the same folder. WriteFile and ReadFile move raw bytes in binary mode, with
 * no text translation.
 */
#pragma once
// A private folder for a test's files, removed with everything in it, and
// whole-file helpers for setting up and checking its files.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/bytes.h"

namespace gw::core::test {

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gw-test-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in place, so after success the pattern holds the
        // real folder name; failure throws.
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
        dir_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    // The name is appended after a slash without any checking, so names with slashes reach
    // subfolders.
    std::string path(std::string_view name) const { return dir_ + "/" + std::string(name); }
    const std::string& dir() const { return dir_; }

private:
    std::string dir_;
};

inline void WriteFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace gw::core::test
