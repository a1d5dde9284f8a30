#pragma once
// The read-outs: the icon size beside the grid (lblD), which follows the
// document, and below the grid the pointer position (lblMsePos) and the
// colour under the pointer (lblRGB).
#include <QObject>
#include <string>

class LanguageTexts;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace gw::tools {
class EditSession;
}

class StatusReadouts : public QObject {
    Q_OBJECT
public:
    StatusReadouts(gw::tools::EditSession& session, const LanguageTexts& texts, QWidget* window);

    QLineEdit* sizeReadout() const { return size_; }
    // The row of the position and colour read-outs.
    QWidget* pointerPanel() const { return panel_; }

    // " <message 2> =W ; <message 3> = H" of the current size.
    void showSize();
    // The texts the grid's pointer handlers made (lines end in "\r\n").
    void showPointer(const std::string& position, const std::string& color);
    // The colour read-out of a colour control: "R=..", "G=..", "B=..", message 38 and the value.
    void showColor(long long value);
    // The pointer left the grid and the colour controls.
    void clear();

private:
    void showColorText(const std::string& text);

    gw::tools::EditSession& session_;
    const LanguageTexts& texts_;
    QLineEdit* size_ = nullptr;
    QWidget* panel_ = nullptr;
    QLineEdit* position_ = nullptr;
    QPlainTextEdit* color_ = nullptr;
};
