#include "platform/start_up_warm_up.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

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

}  // namespace gw::platform
