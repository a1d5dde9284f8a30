#pragma once
// An icon drawn by code that is drawn only for the sizes and modes actually
// shown, each once, instead of every size and mode up front. A window with a
// few dozen such icons shows one size of each, and the disabled look of a few.
#include <QIcon>
#include <functional>

class QPainter;

namespace gw::platform {

// draw paints the picture on a designSize x designSize square (the painter is
// scaled to the size asked for and antialiased); the disabled look is the
// same picture at disabledOpacity. availableSizes() names designSize.
QIcon PaintedIcon(std::function<void(QPainter&)> draw, int designSize, qreal disabledOpacity = 0.35);

}  // namespace gw::platform
