#pragma once
// Reads and writes of the desktop's shared files (its recent list) run off
// the GUI thread: such a file may be large or on a slow disk, and the window
// must not wait on it. One piece at a time, in the order given, so two
// updates of one file never race.
#include <functional>

namespace gw::platform {

// Queues `work`; it runs on the desktop files' own thread.
void RunDesktopFileWork(std::function<void()> work);

// Waits until every piece queued so far has run (at the program's end, and in tests).
void FinishDesktopFileWork();

}  // namespace gw::platform
