/*
 * Turns one size of an animated Xcursor into the form the animated-cursor writer takes: one cursor
 * file for each step, encoded from that step's image alone, plus one shared interval.
 * StepCursorFiles makes the numbered files, CommonDelayMs picks the interval, and DelaysDiffer
 * says whether one interval loses timing. The three only read the steps and share no state.
 */
#include "anicursor/xcursor_steps.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "iconfile/write_icon_family.h"

namespace gw::anicursor {

iconfile::Result<std::vector<StepCursorFile>> StepCursorFiles(const XcursorSizeSteps& size) {
    std::vector<StepCursorFile> files;
    files.reserve(size.steps.size());
    // Enough digits that the names sort in play order.
    const int digits = std::max(2, static_cast<int>(std::to_string(size.steps.size()).size()));
    for (std::size_t i = 0; i < size.steps.size(); ++i) {
        core::IconFamily cursor(core::FamilyKind::Cursor);
        cursor.append(size.steps[i].image);
        // Straight alpha is written as it is; no pixel is keyed.
        iconfile::Result<iconfile::Bytes> bytes = iconfile::WriteIconFamily(cursor, core::kDefaultTransparent);
        // One failing step drops the whole list, and the error names the step counting from 1.
        if (!bytes) return iconfile::MakeError("step " + std::to_string(i + 1), bytes.error().message());
        char name[32];
        std::snprintf(name, sizeof name, "frame-%0*zu.cur", digits, i + 1);
        files.push_back({name, std::move(bytes).value()});
    }
    return files;
}

std::uint32_t CommonDelayMs(const XcursorSizeSteps& size) {
    std::map<std::uint32_t, std::size_t> counts;
    for (const XcursorStep& step : size.steps) ++counts[step.delayMs];
    std::uint32_t best = 0;
    std::size_t bestCount = 0;
    // This walks the steps in play order and replaces only on a strictly larger count, so a tie
    // goes to the earliest step: delays 50, 100, 100, 50 count 2 each and give 50.
    for (const XcursorStep& step : size.steps) {
        const std::size_t count = counts[step.delayMs];
        if (count > bestCount) {
            best = step.delayMs;
            bestCount = count;
        }
    }
    // No steps, or only zero delays, leave best at 0, which becomes 1.
    return std::max<std::uint32_t>(best, 1);
}

// With no steps, any_of never calls the lambda, so front() is never reached and the result is
// false.
bool DelaysDiffer(const XcursorSizeSteps& size) {
    return std::any_of(size.steps.begin(), size.steps.end(),
                       [&](const XcursorStep& step) { return step.delayMs != size.steps.front().delayMs; });
}

}  // namespace gw::anicursor
