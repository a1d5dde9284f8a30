#pragma once
// The gwtool commands. Each returns the exit status: 0 done, 1 bad input
// (one line "gwtool: FILE: reason" on stderr).
#include "gwtool/options.h"

namespace gw::gwtool {

constexpr int kExitOk = 0;
constexpr int kExitBadInput = 1;
constexpr int kExitUsage = 2;

int RunConvert(const ConvertOptions& options);
int RunInfo(const std::string& file);
// RunAni, RunAniInfo, RunXcursor and RunXcursorTheme: in their own headers,
// included by options.h.

// Prints "gwtool: FILE: reason" on stderr; returns kExitBadInput.
int ReportBadInput(const std::string& file, const std::string& reason);

}  // namespace gw::gwtool
