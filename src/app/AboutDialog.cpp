/*
 * Builds the about box: a painted mark beside a column holding the title, the version, four
 * wrapped text lines and a composed legal line, with OK beneath. Named labels and the button are
 * left for the base class to fill when a language is applied. The version and legal labels carry
 * no name, so that pass skips them. applyLanguageAndSkin runs the base pass first and then
 * composes the legal line from a [Texts] entry and the home page. The layout fixes the dialog's
 * size.
 */
#include "app/AboutDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/NamedWidgets.h"
#include "gw/project_info.h"

namespace {

// The program's mark: a small pixel picture on a rounded tile, drawn at
// `side` pixels for the screen's device pixel ratio.
QPixmap Mark(int side, qreal ratio) {
    // The pixmap is made in device pixels and marked with the ratio, so it draws at side logical
    // pixels: side 56 at ratio 2 gives 112 x 112.
    QPixmap pixmap(QSize(side, side) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2f, 0x7d, 0xd1));
    // The corner radius is a fifth of the side.
    p.drawRoundedRect(QRectF(0, 0, side, side), side * 0.2, side * 0.2);
    // A 4 x 4 icon of coloured cells: a diagonal stroke over a light ground.
    const QColor cells[4][4] = {
        {QColor(0xf4, 0xf6, 0xfa), QColor(0xf4, 0xf6, 0xfa), QColor(0xf2, 0xc9, 0x4c), QColor(0xe0, 0x6c, 0x3c)},
        {QColor(0xf4, 0xf6, 0xfa), QColor(0xf2, 0xc9, 0x4c), QColor(0xe0, 0x6c, 0x3c), QColor(0xf4, 0xf6, 0xfa)},
        {QColor(0xf2, 0xc9, 0x4c), QColor(0xe0, 0x6c, 0x3c), QColor(0xf4, 0xf6, 0xfa), QColor(0xf4, 0xf6, 0xfa)},
        {QColor(0x30, 0x36, 0x40), QColor(0xf4, 0xf6, 0xfa), QColor(0xf4, 0xf6, 0xfa), QColor(0xf4, 0xf6, 0xfa)},
    };
    // At side 56: margin 10.08, cell (56 - 20.16) / 4 = 8.96, gap 1.0752.
    const qreal margin = side * 0.18, cell = (side - 2 * margin) / 4, gap = cell * 0.12;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            p.setBrush(cells[y][x]);
            // Each cell is inset by half the gap on every side, so neighbouring cells are one gap
            // apart.
            p.drawRoundedRect(QRectF(margin + x * cell + gap / 2, margin + y * cell + gap / 2, cell - gap, cell - gap),
                              gap, gap);
        }
    }
    return pixmap;
}

}  // namespace

AboutDialog::AboutDialog(const QString& version, DialogContext context, QWidget* parent)
    : LocalizedDialog("frmAbout", std::move(context), parent) {

    auto* mark = new QLabel(this);
    // The ratio is read once, when the dialog is built.
    mark->setPixmap(Mark(56, devicePixelRatioF()));
    mark->setAlignment(Qt::AlignTop);

    auto* name = NamedLabel("Label1", this);
    QFont title = name->font();
    title.setBold(true);
    // The title is 1.6 times the label's own font size.
    title.setPointSizeF(title.pointSizeF() * 1.6);
    name->setFont(title);
    // The version carries no name: the language file has no key for it, and
    // applying a language leaves unnamed controls alone.
    version_ = new QLabel(version, this);
    version_->setProperty("skinElement", QStringLiteral("Version"));
    // Being selectable lets the version be copied.
    version_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* heading = new QHBoxLayout;
    heading->setSpacing(8);
    // Baseline alignment lines the version up with the larger title text.
    heading->addWidget(name, 0, Qt::AlignBaseline);
    heading->addWidget(version_, 0, Qt::AlignBaseline);
    heading->addStretch(1);

    auto* text = new QVBoxLayout;
    text->setSpacing(6);
    text->addLayout(heading);
    for (const char* name : {"Label2", "Label3", "Label4", "Label5"}) {
        auto* line = NamedLabel(name, this);
        line->setWordWrap(true);
        // The minimum width keeps wrapped lines from being squeezed into a narrow column.
        line->setMinimumWidth(320);
        text->addWidget(line);
    }
    // No name: its text is composed, with the home page as a link.
    legal_ = new QLabel(this);
    legal_->setWordWrap(true);
    legal_->setTextFormat(Qt::RichText);
    // With this set, Qt opens a clicked link in the system's browser instead of emitting a signal.
    legal_->setOpenExternalLinks(true);
    legal_->setTextInteractionFlags(Qt::TextBrowserInteraction);
    text->addWidget(legal_);
    text->addStretch(1);

    auto* body = new QHBoxLayout;
    body->setSpacing(16);
    body->addWidget(mark, 0, Qt::AlignTop);
    body->addLayout(text, 1);

    auto* ok = DialogButton("cmdOK", this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);

    auto* column = new QVBoxLayout(this);
    // SetFixedSize sizes the dialog to its layout and keeps the user from resizing it.
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->setContentsMargins(18, 18, 18, 14);
    column->setSpacing(14);
    column->addLayout(body);
    column->addLayout(buttons);
}

QString AboutDialog::version() const { return version_->text(); }

QString AboutDialog::legalText() const { return legal_->text(); }

void AboutDialog::applyLanguageAndSkin() {
    LocalizedDialog::applyLanguageAndSkin();
    const std::string_view home = gw::project::kHomepage;
    // The link is escaped so characters of the address cannot break the href attribute.
    const QString link = QString::fromUtf8(home.data(), static_cast<qsizetype>(home.size())).toHtmlEscaped();
    // The language's words, the home page in them as a link.
    const QString words = text("Texts", "AboutLegal").toHtmlEscaped();
    // The words are escaped before the anchor goes in, so the anchor stays markup. The inner arg
    // fills both %1 of the anchor with the link. Words without "%1" are shown with no link.
    legal_->setText(words.contains(QLatin1String("%1")) ? words.arg(QStringLiteral("<a href=\"%1\">%1</a>").arg(link)) : words);
}
