#pragma once
// Small-file reading and crash-safe replacement for the files the desktop
// integration keeps in the user's XDG folders.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace gw::settings {

struct FileError {
    std::filesystem::path path;
    std::string detail;  // the system's description of the failure
};

struct ReadResult {
    enum class Status { Ok, Missing, TooLarge, Failed } status = Status::Ok;
    std::string content;  // only for Ok
    std::string detail;   // for Failed
};

// Reads a whole file of at most maxBytes bytes; a larger one is not read.
ReadResult ReadSmallFile(const std::filesystem::path& path, std::size_t maxBytes);

// Creates dir and any missing parents; new folders get mode 0700 as the XDG
// rules ask for per-user data.
std::optional<FileError> MakeDirectories(const std::filesystem::path& dir);

// Replaces path with content so that a reader sees either the old or the new
// file, never a part: a temporary file beside it is written, flushed and
// renamed over it. An existing file keeps its permission bits; a symbolic
// link is followed, so the link itself survives.
std::optional<FileError> ReplaceFileAtomically(const std::filesystem::path& path, const std::string& content);

}  // namespace gw::settings
