#pragma once
// The read-outs: the icon size (lblD), which follows the document, the
// pointer position (lblMsePos, along the bottom of the window) and the colour
// under the pointer (lblRGB, its four lines always whole, beside the
// actual-size view).
#include <QObject>
#include <string>

class LanguageTexts;
struct WindowAreas;
class LinesReadOut;
class QLineEdit;
class QWidget;

namespace gw::tools {
class EditSession;
}

class StatusReadouts : public QObject {
    Q_OBJECT
public:
    StatusReadouts(gw::tools::EditSession& session, const LanguageTexts& texts, const WindowAreas& areas);

    QLineEdit* sizeReadout() const { return size_; }
    QLineEdit* positionReadout() const { return position_; }
    LinesReadOut* colorReadout() const { return color_; }

    // The texts of the current language: the size read-out anew, and the
    // colour read-out sized for its longest text.
    void applyTexts();
    // The current size in the words of [Texts] SizeIs ("Width 32, height 32").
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
    QLineEdit* position_ = nullptr;
    LinesReadOut* color_ = nullptr;
};
