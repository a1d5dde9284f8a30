#pragma once
// The timing of an animated pointer: which frame shows now and for how long.
// The window drives it from a timer: show frame(), wait delayMs(), advance().
#include <cstddef>
#include <cstdint>
#include <vector>

#include "anicursor/ani_reader.h"

namespace gw::anicursor {

class AniPlayer {
public:
    AniPlayer() = default;
    // Steps as ReadAni returns them: frames in range, rates at least 1.
    explicit AniPlayer(std::vector<AniStep> steps) : steps_(std::move(steps)) {}

    bool empty() const { return steps_.empty(); }
    std::size_t step() const { return step_; }
    // The frame of the current step; 0 when there are no steps.
    std::uint32_t frame() const { return steps_.empty() ? 0 : steps_[step_].frame; }
    // How long the current step shows (RateToMilliseconds of its rate).
    std::uint32_t delayMs() const;
    // On to the next step, after the last back to the first.
    void advance();
    // Back to the first step.
    void rewind() { step_ = 0; }

private:
    std::vector<AniStep> steps_;
    std::size_t step_ = 0;
};

}  // namespace gw::anicursor
