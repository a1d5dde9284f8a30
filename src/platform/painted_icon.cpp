/*
 * Implements a code-drawn icon as a QIconEngine that renders one pixmap per requested pixel size
 * and normal-or-disabled look, on first request, and keeps it in a map. paint converts the target
 * rectangle to device pixels and goes through pixmap, so painting and Qt's own pixmap requests
 * share one cache. A clone shares the drawing function but starts with an empty cache.
 */
#include "platform/painted_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <map>
#include <memory>
#include <tuple>

namespace gw::platform {
namespace {

class PaintedIconEngine final : public QIconEngine {
public:
    PaintedIconEngine(std::shared_ptr<const std::function<void(QPainter&)>> draw, int designSize, qreal disabledOpacity)
        : draw_(std::move(draw)), designSize_(designSize), disabledOpacity_(disabledOpacity) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // For example, a 16x16 rectangle on a device of ratio 2 asks for a 32x32 pixmap, which is
        // then marked ratio 2 so it covers the 16x16 rectangle.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap pm = pixmap(rect.size() * ratio, mode, state);
        pm.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, pm);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const bool disabled = mode == QIcon::Disabled;
        // State and every mode except Disabled are left out of the key, so Active and Selected
        // reuse the Normal pixmap.
        const auto key = std::make_tuple(size.width(), size.height(), disabled);
        auto it = cache_.find(key);
        if (it != cache_.end()) return it->second;
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        {
            // The painter lives in its own scope so it has finished with `pm` before `pm` is
            // copied into the cache.
            QPainter p(&pm);
            p.setRenderHint(QPainter::Antialiasing);
            // Maps design units to pixels; for example, design size 24 asked at 48x48 scales by 2
            // on each axis.
            p.scale(size.width() / qreal(designSize_), size.height() / qreal(designSize_));
            if (disabled) p.setOpacity(disabledOpacity_);
            (*draw_)(p);
        }
        return cache_.emplace(key, pm).first->second;
    }

    // Any size can be drawn, so the size asked for is the size given.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(designSize_, designSize_)}; }

    QIconEngine* clone() const override { return new PaintedIconEngine(draw_, designSize_, disabledOpacity_); }

    QString key() const override { return QStringLiteral("gw.painted"); }

private:
    // Shared so that every clone calls the same drawing function.
    std::shared_ptr<const std::function<void(QPainter&)>> draw_;
    int designSize_;
    qreal disabledOpacity_;
    // One entry per distinct size and look; entries are never removed.
    std::map<std::tuple<int, int, bool>, QPixmap> cache_;
};

}  // namespace

QIcon PaintedIcon(std::function<void(QPainter&)> draw, int designSize, qreal disabledOpacity) {
    return QIcon(new PaintedIconEngine(std::make_shared<const std::function<void(QPainter&)>>(std::move(draw)),
                                       designSize, disabledOpacity));
}

}  // namespace gw::platform
