#include "platform/start_up_warm_up.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace gw::platform {

BackgroundStep::BackgroundStep(std::function<void()> step) {
    try {
        thread_ = std::thread(std::move(step));
    } catch (const std::system_error&) {
        // No thread to spare: the work is done where it is first needed.
    }
}

BackgroundStep::~BackgroundStep() { wait(); }

void BackgroundStep::wait() {
    if (thread_.joinable()) thread_.join();
}

void ReadFontConfiguration() { (void)FcInit(); }

void ShareOneHeap() {
#if defined(__GLIBC__)
    (void)mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace gw::platform
