/*
 * Maps button names to vector drawing functions on a 20-unit design square and turns the one asked
 * for into an icon through PaintedIcon; an unknown name yields a null QIcon. The table is built
 * once, on the first lookup. The drawings share three helpers: InkColor, which reads the
 * application palette each time a picture is drawn rather than when the table is built; Arrow, a
 * shaft with a two-stroke head in the accent colour; and Page, a sheet with one folded corner.
 * Each drawing sets its own pen and brush before drawing.
 */
#include "app/SkinIcons.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPainterPath>
#include <functional>
#include <map>

#include "platform/painted_icon.h"

namespace {

using Draw = std::function<void(QPainter&)>;

// Kept apart from InkColor because Inverse uses it as a fixed half whatever the panel.
const QColor kInk(0x30, 0x36, 0x40);

// The ink of the pictures: dark on a light panel, the palette's own text
// colour on a dark one, so the lines read on either.
QColor InkColor() {
    const QPalette palette = QGuiApplication::palette();
    // lightness() runs 0..255: a base at 240 gives kInk, one at 30 gives the palette's text
    // colour.
    return palette.color(QPalette::Base).lightness() >= 128 ? kInk : palette.color(QPalette::Text);
}
const QColor kAccent(0x2f, 0x7d, 0xd1);
const QColor kWarm(0xe0, 0x6c, 0x3c);

// Round caps and joins soften line ends and corners at small sizes.
QPen Ink(qreal width = 1.6) { return QPen(InkColor(), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

void Arrow(QPainter& p, QPointF from, QPointF to) {
    p.setPen(QPen(kAccent, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
    // d is the unit vector along the shaft and n that vector turned a quarter turn; every caller
    // passes two distinct points, so the length is never zero.
    const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF n(-d.y(), d.x());
    // Each head stroke reaches 5 units back along the shaft and 4 to one side: for MoveR, ending
    // at (17,10), d is (1,0), n is (0,1) and the strokes end at (12,14) and (12,6).
    p.drawLine(to, to - d * 5 + n * 4);
    p.drawLine(to, to - d * 5 - n * 4);
}

void Page(QPainter& p) {
    QPainterPath page;
    // The outline cuts the top-right corner from (13,2) to (17,6).
    page.moveTo(5, 2);
    page.lineTo(13, 2);
    page.lineTo(17, 6);
    page.lineTo(17, 18);
    page.lineTo(5, 18);
    page.closeSubpath();
    p.setPen(Ink(1.3));
    p.setBrush(Qt::white);
    p.drawPath(page);
    // These two lines draw the fold inside that cut corner.
    p.drawLine(QPointF(13, 2), QPointF(13, 6));
    p.drawLine(QPointF(13, 6), QPointF(17, 6));
}

// A function-local static: the language initialises it once, on the first call.
const std::map<QString, Draw>& Drawings() {
    static const std::map<QString, Draw> kDrawings = {
        {"New", [](QPainter& p) { Page(p); }},
        {"Open",
         [](QPainter& p) {
             p.setPen(Ink(1.3));
             p.setBrush(QColor(0xf2, 0xc9, 0x4c));
             // The back of the folder, drawn before the front so the front covers it.
             p.drawRect(QRectF(2, 5, 16, 12));
             p.setBrush(QColor(0xf7, 0xdc, 0x80));
             // The front is a slanted shape over the back's lower part, offset to the right.
             QPolygonF flap({{2, 17}, {5, 9}, {19, 9}, {16, 17}});
             p.drawPolygon(flap);
         }},
        {"Save",
         [](QPainter& p) {
             p.setPen(Ink(1.3));
             p.setBrush(kAccent);
             // A rounded square with a white strip along the top edge and a larger white panel at
             // the bottom.
             p.drawRoundedRect(QRectF(2.5, 2.5, 15, 15), 2, 2);
             p.setBrush(Qt::white);
             p.drawRect(QRectF(6, 3, 8, 5));
             p.drawRect(QRectF(5, 11, 10, 6));
         }},
        {"Cut",
         [](QPainter& p) {
             p.setPen(Ink(1.5));
             p.setBrush(Qt::NoBrush);
             // Two rings at the bottom with lines that cross above them, each starting just above
             // one ring.
             p.drawEllipse(QPointF(6, 15), 2.6, 2.6);
             p.drawEllipse(QPointF(14, 15), 2.6, 2.6);
             p.drawLine(QPointF(7.5, 13), QPointF(14, 2));
             p.drawLine(QPointF(12.5, 13), QPointF(6, 2));
         }},
        {"Copy",
         [](QPainter& p) {
             p.setPen(Ink(1.3));
             p.setBrush(Qt::white);
             p.drawRect(QRectF(3, 3, 9, 11));
             // The second sheet is offset by (5,4) and drawn after, so it overlaps the first.
             p.drawRect(QRectF(8, 7, 9, 11));
         }},
        {"Paste",
         [](QPainter& p) {
             p.setPen(Ink(1.3));
             p.setBrush(QColor(0xc8, 0x9b, 0x62));
             p.drawRoundedRect(QRectF(3, 4, 12, 14), 1.5, 1.5);
             p.setBrush(Qt::white);
             // A white sheet over the lower right of the board, then a small ink-filled tab across
             // the board's top edge.
             p.drawRect(QRectF(8, 8, 9, 10));
             p.setBrush(InkColor());
             p.drawRect(QRectF(6, 2.5, 6, 3));
         }},
        {"Delete",
         [](QPainter& p) {
             // Two crossing strokes in the warm colour.
             p.setPen(QPen(kWarm, 2.6, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(5, 5), QPointF(15, 15));
             p.drawLine(QPointF(15, 5), QPointF(5, 15));
         }},
        {"Undo",
         [](QPainter& p) {
             p.setPen(QPen(kAccent, 2.2, Qt::SolidLine, Qt::RoundCap));
             p.setBrush(Qt::NoBrush);
             // Qt counts angles in sixteenths of a degree: this arc starts at the top of its box,
             // (10.5,5), and runs 250 degrees clockwise; both head strokes leave from that start
             // point.
             p.drawArc(QRectF(4, 5, 13, 11), 90 * 16, -250 * 16);
             p.drawLine(QPointF(10.5, 5), QPointF(7, 2.5));
             p.drawLine(QPointF(10.5, 5), QPointF(7.5, 8));
         }},
        {"Redo",
         [](QPainter& p) {
             p.setPen(QPen(kAccent, 2.2, Qt::SolidLine, Qt::RoundCap));
             p.setBrush(Qt::NoBrush);
             // Mirror of Undo: the box sits one unit further left, so its top is (9.5,5), and the
             // arc runs 250 degrees anticlockwise.
             p.drawArc(QRectF(3, 5, 13, 11), 90 * 16, 250 * 16);
             p.drawLine(QPointF(9.5, 5), QPointF(13, 2.5));
             p.drawLine(QPointF(9.5, 5), QPointF(12.5, 8));
         }},
        {"Help",
         [](QPainter& p) {
             p.setPen(Ink(1.3));
             p.setBrush(kAccent);
             p.drawEllipse(QRectF(2.5, 2.5, 15, 15));
             // The question mark drawn as strokes: no bold font to load for one sign.
             p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
             p.setBrush(Qt::NoBrush);
             QPainterPath hook;
             hook.moveTo(7.6, 8);
             // Two cubics, the round hook over the top, then the stem bending down to (10,12); the
             // dot below it is filled with no pen.
             hook.cubicTo(7.6, 5.2, 12.4, 5.2, 12.4, 8);
             hook.cubicTo(12.4, 9.8, 10, 10, 10, 12);
             p.drawPath(hook);
             p.setPen(Qt::NoPen);
             p.setBrush(Qt::white);
             p.drawEllipse(QPointF(10, 14.6), 1.2, 1.2);
         }},
        {"Pencil",
         [](QPainter& p) {
             p.setPen(Ink(1.2));
             p.setBrush(QColor(0xf2, 0xc9, 0x4c));
             // The body runs diagonally; the tip triangle shares its edge from (3,13) to (7,17).
             QPolygonF body({{14, 2}, {18, 6}, {7, 17}, {3, 13}});
             p.drawPolygon(body);
             p.setBrush(InkColor());
             QPolygonF tip({{3, 13}, {7, 17}, {2, 18}});
             p.drawPolygon(tip);
         }},
        {"Eraser",
         [](QPainter& p) {
             p.setPen(Ink(1.2));
             p.setBrush(QColor(0xf0, 0x9a, 0xb0));
             QPolygonF body({{11, 3}, {18, 10}, {11, 17}, {4, 10}});
             p.drawPolygon(body);
             p.setBrush(Qt::white);
             // The white foot starts at the body's left corner (4,10) and runs along its
             // lower-left edge.
             QPolygonF foot({{4, 10}, {7.5, 13.5}, {4.5, 16.5}, {1, 13}});
             p.drawPolygon(foot);
         }},
        {"Line",
         [](QPainter& p) {
             p.setPen(QPen(InkColor(), 2.2, Qt::SolidLine, Qt::RoundCap));
             // A single diagonal from the bottom left to the top right.
             p.drawLine(QPointF(3, 17), QPointF(17, 3));
         }},
        {"Flood",
         [](QPainter& p) {
             p.setPen(Ink(1.2));
             p.setBrush(Qt::white);
             QPolygonF bucket({{3, 8}, {10, 2}, {16, 9}, {9, 16}});
             p.drawPolygon(bucket);
             p.setBrush(kAccent);
             p.setPen(Qt::NoPen);
             QPainterPath drop;
             // The drop is two cubics from its point at (16.5,11) round to its base at (16.5,18)
             // and back.
             drop.moveTo(16.5, 11);
             drop.cubicTo(19, 15, 19, 18, 16.5, 18);
             drop.cubicTo(14, 18, 14, 15, 16.5, 11);
             p.drawPath(drop);
         }},
        {"Rect",
         [](QPainter& p) {
             p.setPen(Ink(2));
             p.setBrush(Qt::NoBrush);
             // Rect and FilledRect share one rectangle and differ in pen width and fill.
             p.drawRect(QRectF(3, 5, 14, 10));
         }},
        {"FilledRect",
         [](QPainter& p) {
             p.setPen(Ink(1.5));
             p.setBrush(kAccent);
             p.drawRect(QRectF(3, 5, 14, 10));
         }},
        {"Ellipse",
         [](QPainter& p) {
             p.setPen(Ink(2));
             p.setBrush(Qt::NoBrush);
             // Ellipse and FilledEllipse also share one box.
             p.drawEllipse(QRectF(2.5, 4.5, 15, 11));
         }},
        {"FilledEllipse",
         [](QPainter& p) {
             p.setPen(Ink(1.5));
             p.setBrush(kAccent);
             p.drawEllipse(QRectF(2.5, 4.5, 15, 11));
         }},
        {"Text",
         [](QPainter& p) {
             // A bold serif "A" drawn as lines: no font file to load for one letter.
             p.setPen(QPen(InkColor(), 2.4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
             // The two legs meet at the apex (10,3); the crossbar and the two foot serifs follow
             // in a thinner pen.
             p.drawPolyline(QPolygonF({QPointF(4.5, 16.5), QPointF(10, 3), QPointF(15.5, 16.5)}));
             p.setPen(QPen(InkColor(), 1.6, Qt::SolidLine, Qt::FlatCap));
             p.drawLine(QPointF(6.8, 11.5), QPointF(13.2, 11.5));
             p.drawLine(QPointF(2.5, 16.7), QPointF(7, 16.7));
             p.drawLine(QPointF(13, 16.7), QPointF(17.5, 16.7));
         }},
        {"Region",
         [](QPainter& p) {
             // Dashed outline of a square.
             p.setPen(QPen(InkColor(), 1.5, Qt::DashLine));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(3, 3, 14, 14));
         }},
        {"Picker",
         [](QPainter& p) {
             p.setPen(Ink(1.2));
             p.setBrush(InkColor());
             p.drawEllipse(QPointF(15, 5), 3, 3);
             p.setBrush(Qt::white);
             // A filled bulb at the top right with a white glass running down to the bottom left.
             QPolygonF glass({{12, 6}, {14, 8}, {5, 17}, {3, 17}, {3, 15}});
             p.drawPolygon(glass);
         }},
        {"Changer",
         [](QPainter& p) {
             p.setPen(Qt::NoPen);
             p.setBrush(kWarm);
             p.drawRect(QRectF(2, 3, 7, 7));
             p.setBrush(kAccent);
             p.drawRect(QRectF(11, 10, 7, 7));
             // The arrow and the short ink stroke sit between the two squares, down the left side.
             Arrow(p, QPointF(6, 13), QPointF(9, 16));
             p.setPen(QPen(InkColor(), 1.6, Qt::SolidLine, Qt::RoundCap));
             p.drawLine(QPointF(5, 12), QPointF(5, 16));
         }},
        {"Gray",
         [](QPainter& p) {
             // The gradient runs horizontally from x 2 to x 18, across the whole rectangle.
             QLinearGradient g(2, 0, 18, 0);
             g.setColorAt(0, Qt::black);
             g.setColorAt(1, Qt::white);
             p.setPen(Ink(1.2));
             p.setBrush(g);
             p.drawRect(QRectF(2.5, 4.5, 15, 11));
         }},
        {"Inverse",
         [](QPainter& p) {
             p.setPen(Ink(1.2));
             p.setBrush(Qt::white);
             p.drawEllipse(QRectF(2.5, 2.5, 15, 15));
             // Black and white halves, whatever the panel: the picture of inverting.
             p.setBrush(kInk);
             // The pie starts at the top and turns 180 degrees anticlockwise, filling the left
             // half.
             p.drawPie(QRectF(2.5, 2.5, 15, 15), 90 * 16, 180 * 16);
         }},
        {"Blur",
         [](QPainter& p) {
             // Accent colour at the centre fading to transparent at radius 8.
             QRadialGradient g(10, 10, 8);
             g.setColorAt(0, kAccent);
             g.setColorAt(1, QColor(255, 255, 255, 0));
             p.setPen(Qt::NoPen);
             p.setBrush(g);
             p.drawEllipse(QRectF(1, 1, 18, 18));
         }},
        {"Sharp",
         [](QPainter& p) {
             p.setPen(Ink(1.3));
             p.setBrush(kAccent);
             // A diamond through the four edge midpoints.
             QPolygonF diamond({{10, 2}, {17, 10}, {10, 18}, {3, 10}});
             p.drawPolygon(diamond);
         }},
        {"MoveL", [](QPainter& p) { Arrow(p, QPointF(17, 10), QPointF(3, 10)); }},
        {"MoveR", [](QPainter& p) { Arrow(p, QPointF(3, 10), QPointF(17, 10)); }},
        {"MoveU", [](QPainter& p) { Arrow(p, QPointF(10, 17), QPointF(10, 3)); }},
        {"MoveD", [](QPainter& p) { Arrow(p, QPointF(10, 3), QPointF(10, 17)); }},
        // The animated-cursor writer's buttons between its two lists.
        {"cmdAdd", [](QPainter& p) { Arrow(p, QPointF(3, 10), QPointF(17, 10)); }},
        {"cmdAddAll",
         [](QPainter& p) {
             // The arrows overlap: the second starts at x 9, before the first ends at 11.
             Arrow(p, QPointF(2, 10), QPointF(11, 10));
             Arrow(p, QPointF(9, 10), QPointF(18, 10));
         }},
        {"cmdDelete", [](QPainter& p) { Arrow(p, QPointF(17, 10), QPointF(3, 10)); }},
        {"cmdDeleteAll",
         [](QPainter& p) {
             // The same overlapping pair, pointing left.
             Arrow(p, QPointF(18, 10), QPointF(9, 10));
             Arrow(p, QPointF(11, 10), QPointF(2, 10));
         }},
    };
    return kDrawings;
}

}  // namespace

QIcon SkinIcon(const QString& buttonName) {
    const auto& drawings = Drawings();
    const auto it = drawings.find(buttonName);
    // Names without a drawing give a null QIcon.
    if (it == drawings.end()) return {};
    // Drawn on a 20-unit square, each size and look only once it is shown.
    return gw::platform::PaintedIcon(it->second, 20, 0.35);
}
