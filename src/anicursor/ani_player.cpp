/*
 * Cycles through ReadAni's steps, timing each by RateToMilliseconds of its rate; with no steps the
 * delay is 0.
 */
#include "anicursor/ani_player.h"

#include "anicursor/interval.h"

namespace gw::anicursor {

std::uint32_t AniPlayer::delayMs() const { return steps_.empty() ? 0 : RateToMilliseconds(steps_[step_].rate); }

void AniPlayer::advance() {
    if (steps_.empty()) return;
    step_ = (step_ + 1) % steps_.size();
}

}  // namespace gw::anicursor
