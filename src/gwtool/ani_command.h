#pragma once
// gwtool ani OUTPUT.ani --interval MS FRAME.cur...: an animated cursor made
// of cursor files, as the editor's animated-cursor writer makes it; and the
// listing of an animated cursor for gwtool info.
#include <optional>
#include <string>
#include <vector>

#include "iconfile/byte_io.h"

namespace gw::gwtool {

struct AniOptions {
    std::string output;
    std::string interval;  // as typed: the number at its start counts ("12abc" is 12)
    std::vector<std::string> frames;
};

// The texts of messages 30 and 31 of the English language file, which the
// editor shows for the same two mistakes.
inline constexpr const char* kIntervalMessage = "Please enter a time interval of at least 1.";
inline constexpr const char* kNoFramesMessage = "Add at least one cursor file to the frame list first.";

// args[0] is "ani". Nothing, with `error` set, when the arguments are wrong.
std::optional<AniOptions> ParseAniArgs(const std::vector<std::string>& args, std::string& error);

// An interval below 1 and an empty frame list are bad input (exit 1) with
// messages 30 and 31, checked in that order before any file is read.
int RunAni(const AniOptions& options);

// gwtool info for an animated cursor: its header, one line per frame and one
// per step.
int RunAniInfo(const std::string& file, iconfile::ByteSpan data);

}  // namespace gw::gwtool
