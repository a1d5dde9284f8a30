/*
 * Creates the status readouts: the icon size in the side area, the pointer position in the main
 * area and a multi-line colour readout in the side area, all owned through the window as QObject
 * parent. A session listener refreshes the size on image or path changes and sets four or five
 * colour lines. applyTexts puts in the current language's texts; show* calls fill the readouts
 * with CRLFs turned into newlines.
 */
#include "app/StatusReadouts.h"

#include <QLineEdit>

#include "app/LanguageTexts.h"
#include "app/LinesReadOut.h"
#include "app/NamedWidgets.h"
#include "app/WindowAreas.h"
#include "core/message_numbers.h"
#include "tools/edit_session.h"
#include "tools/readout.h"

using gw::core::kMessageColorValue;

StatusReadouts::StatusReadouts(gw::tools::EditSession& session, const LanguageTexts& texts, const WindowAreas& areas)
    : QObject(areas.window), session_(session), texts_(texts) {
    size_ = ReadOut("lblD", areas.side);
    size_->setMinimumWidth(180);

    position_ = ReadOut("lblMsePos", areas.main);
    // R, G, B (A for an image with alpha) and the value.
    color_ = new LinesReadOut("lblRGB", 4, areas.side);

    // changes is a bitmask of session change flags.
    session_.addListener([this](unsigned changes) {
        if (changes & (gw::tools::kImageChanged | gw::tools::kPathChanged)) showSize();
        // The colours of an image with alpha read with a fifth line, A.
        if (changes & gw::tools::kImageChanged) color_->setLines(session_.document().paintsAlpha() ? 5 : 4);
    });
}

void StatusReadouts::applyTexts() {
    // The sample is the colour-value message filled with 0xFFFFFF in the current language, with
    // Windows line ends made plain newlines.
    color_->setSample(QString::fromStdString(gw::tools::ColorReadout(texts_.messages()[kMessageColorValue], 0xFFFFFF))
                          .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    showSize();
}

void StatusReadouts::showSize() {
    const auto& g = session_.document().geometry();
    // SizeIs gets the width as its first argument and the height as its second.
    size_->setText(texts_.text("Texts", "SizeIs").arg(g.iconWidth).arg(g.iconHeight));
}

void StatusReadouts::showPointer(const std::string& position, const std::string& color) {
    position_->setText(QString::fromStdString(position));
    showColorText(color);
}

// The alpha flag comes from the document, so the readout matches the line count.
void StatusReadouts::showColor(long long value) {
    showColorText(
        gw::tools::ColorReadout(texts_.messages()[kMessageColorValue], static_cast<gw::tools::ReadColor>(value),
                                session_.document().paintsAlpha()));
}

void StatusReadouts::clear() {
    position_->clear();
    color_->clear();
}

void StatusReadouts::showColorText(const std::string& text) {
    // The readout splits on \n only, so CRLF from the messages must be converted.
    color_->setPlainText(QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}
