#pragma once
// A read-only text box of several lines that never takes the focus and is
// always tall enough to show all its lines whole, and wide enough for its
// sample text, in whatever font and skin it has (the colour read-out lblRGB).
#include <QPlainTextEdit>
#include <QString>

class LinesReadOut : public QPlainTextEdit {
    Q_OBJECT
public:
    // `lines` lines high; `name` is its objectName.
    LinesReadOut(const char* name, int lines, QWidget* parent = nullptr);

    // The widest text it is expected to show, one line per "\n"; the box is
    // at least as wide as its longest line.
    void setSample(const QString& sample);
    // `lines` lines high from now on.
    void setLines(int lines);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int lines_;
    QString sample_;
};
