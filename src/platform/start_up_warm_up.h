#pragma once
// The process's first steps, before the window: work done on a second
// thread while the main thread connects to the display (something global
// that Qt would otherwise prepare on the main thread, waiting, the first
// time it is needed), and how the threads share the heap.
#include <functional>
#include <thread>

namespace gw::platform {

class BackgroundStep {
public:
    explicit BackgroundStep(std::function<void()> step);
    ~BackgroundStep();  // waits for the step
    BackgroundStep(const BackgroundStep&) = delete;
    BackgroundStep& operator=(const BackgroundStep&) = delete;

    void wait();

private:
    std::thread thread_;
};

// Reads the desktop's font configuration (several milliseconds of parsing and
// cache loading). Needs no application object; the first text measured finds it ready.
void ReadFontConfiguration();

// One heap for every thread. The editor's other threads (the display's event
// reader, the message bus, the start-up step) allocate little; a heap of
// their own each would keep its pages resident for the whole run.
void ShareOneHeap();

}  // namespace gw::platform
