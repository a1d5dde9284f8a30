/*
 * Each command hands one effect function to the edit session: flips, turns and shifts go through
 * transform, the colour filters through filter. The shifts and every filter but sharpen emit
 * brushWidthHidden before their step, and each filter gives the window focus back afterwards.
 */
#include "app/EffectsCommands.h"

#include <QWidget>

#include "effects/filters.h"
#include "effects/transforms.h"
#include "tools/edit_session.h"

using gw::core::Color;
using gw::core::Image;
using gw::effects::Region;

EffectsCommands::EffectsCommands(gw::tools::EditSession& session, QWidget* window)
    : QObject(window), session_(session), window_(window) {}

void EffectsCommands::flipHorizontal() { session_.transform(&gw::effects::FlipHorizontal); }
void EffectsCommands::flipVertical() { session_.transform(&gw::effects::FlipVertical); }
// Turning left passes RotatePlus90 and turning right passes RotateMinus90.
void EffectsCommands::rotateLeft() { session_.transform(&gw::effects::RotatePlus90); }
void EffectsCommands::rotateRight() { session_.transform(&gw::effects::RotateMinus90); }

void EffectsCommands::shiftUp() {
    emit brushWidthHidden();
    session_.transform(&gw::effects::ShiftUp);
}
void EffectsCommands::shiftDown() {
    emit brushWidthHidden();
    session_.transform(&gw::effects::ShiftDown);
}
void EffectsCommands::shiftLeft() {
    emit brushWidthHidden();
    session_.transform(&gw::effects::ShiftLeft);
}
void EffectsCommands::shiftRight() {
    emit brushWidthHidden();
    session_.transform(&gw::effects::ShiftRight);
}

void EffectsCommands::gray() {
    emit brushWidthHidden();
    // Gray takes no colour, so the lambda fits it to the filter's signature and ignores the
    // optional colour.
    session_.filter(
        [](Image& image, const Region& region, std::optional<Color>) { gw::effects::Gray(image, region); });
    window_->activateWindow();
}
void EffectsCommands::inverse() {
    emit brushWidthHidden();
    session_.filter(&gw::effects::Inverse);
    window_->activateWindow();
}
void EffectsCommands::blur() {
    emit brushWidthHidden();
    session_.filter(
        [](Image& image, const Region& region, std::optional<Color>) { gw::effects::Blur(image, region); });
    window_->activateWindow();
}
// Unlike the other filters, sharpen leaves the brush-width frame as it is.
void EffectsCommands::sharpen() {
    session_.filter(&gw::effects::Sharpen);
    window_->activateWindow();
}
