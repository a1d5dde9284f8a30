#include "app/StatusReadouts.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/LanguageTexts.h"
#include "app/NamedWidgets.h"
#include "tools/edit_session.h"
#include "tools/readout.h"

StatusReadouts::StatusReadouts(gw::tools::EditSession& session, const LanguageTexts& texts, QWidget* window)
    : QObject(window), session_(session), texts_(texts) {
    size_ = ReadOut("lblD", window);
    size_->setMinimumWidth(180);

    panel_ = new QWidget(window);
    auto* row = new QHBoxLayout(panel_);
    row->setContentsMargins(0, 0, 0, 0);
    position_ = ReadOut("lblMsePos", panel_);
    position_->setFixedWidth(220);
    row->addWidget(position_);
    color_ = Named<QPlainTextEdit>("lblRGB", panel_);
    color_->setReadOnly(true);
    color_->setFocusPolicy(Qt::NoFocus);
    color_->setFixedHeight(40);
    color_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    row->addWidget(color_, 1);

    session_.addListener([this](unsigned changes) {
        if (changes & (gw::tools::kImageChanged | gw::tools::kPathChanged)) showSize();
    });
}

void StatusReadouts::showSize() {
    const auto& g = session_.document().geometry();
    size_->setText(QStringLiteral(" %1 =%2 ; %3 = %4")
                       .arg(texts_.message(2))
                       .arg(g.iconWidth)
                       .arg(texts_.message(3))
                       .arg(g.iconHeight));
}

void StatusReadouts::showPointer(const std::string& position, const std::string& color) {
    position_->setText(QString::fromStdString(position));
    showColorText(color);
}

void StatusReadouts::showColor(long long value) {
    showColorText(gw::tools::ColorReadout(texts_.messages()[38], static_cast<gw::tools::ReadColor>(value)));
}

void StatusReadouts::clear() {
    position_->clear();
    color_->clear();
}

void StatusReadouts::showColorText(const std::string& text) {
    color_->setPlainText(QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}
