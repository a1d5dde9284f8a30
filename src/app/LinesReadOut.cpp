#include "app/LinesReadOut.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

LinesReadOut::LinesReadOut(const char* name, int lines, QWidget* parent) : QPlainTextEdit(parent), lines_(lines) {
    setObjectName(QLatin1String(name));
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void LinesReadOut::setLines(int lines) {
    if (lines == lines_) return;
    lines_ = lines;
    updateGeometry();
}

void LinesReadOut::setSample(const QString& sample) {
    sample_ = sample;
    updateGeometry();
}

QSize LinesReadOut::sizeHint() const {
    // The viewport holds the document: its margin on each side, then the
    // lines. Around the viewport lie the contents margins (the frame and the
    // skin's border and padding) and any viewport margins.
    const QFontMetrics metrics(font());
    const int margin = static_cast<int>(std::ceil(document()->documentMargin()));
    int widest = 0;
    for (const QString& line : sample_.split(QLatin1Char('\n'))) widest = std::max(widest, metrics.horizontalAdvance(line));
    const QMargins around = contentsMargins() + viewportMargins();
    const int width = widest + 2 * margin + metrics.averageCharWidth() + around.left() + around.right();
    // (Each line takes the font's exact spacing rounded up to whole pixels,
    // and the plain text edit counts a line as shown only with one pixel to
    // spare.)
    const int lineHeight = static_cast<int>(std::ceil(QFontMetricsF(font()).lineSpacing()));
    const int linesHeight = lines_ * std::max(lineHeight, metrics.lineSpacing());
    const int height = linesHeight + 2 * margin + 1 + around.top() + around.bottom();
    return {width, height};
}

QSize LinesReadOut::minimumSizeHint() const { return sizeHint(); }
