#include "app/TextFontDialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdlib>

#include "platform/qt_image.h"

namespace {

// The chooser picks its style entry by name and falls back to the first entry
// for a name it lacks (a family whose regular face is "Book" would come back
// oblique). So the entry is named here: the style of the family closest to the
// wanted slant and weight, the plainest (shortest) name among equals.
QFont ChooserFont(const gw::platform::TextFont& font) {
    QFont f = gw::platform::DisplayFont(font);
    const int wantedWeight = font.bold ? QFont::Bold : QFont::Normal;
    QString best;
    long bestScore = 0;
    for (const QString& style : QFontDatabase::styles(font.family)) {
        const QFont face = QFontDatabase::font(font.family, style, 12);
        const bool slanted = face.style() != QFont::StyleNormal;
        const long score = (slanted != font.italic ? 100000L : 0L) +
                           10L * std::abs(QFontDatabase::weight(font.family, style) - wantedWeight) + style.size();
        if (best.isEmpty() || score < bestScore) {
            best = style;
            bestScore = score;
        }
    }
    if (!best.isEmpty()) f.setStyleName(best);
    return f;
}

}  // namespace

TextFontDialog::TextFontDialog(const FontPick& start, QWidget* parent, const FontDialogTexts& texts)
    : QDialog(parent), colorTitle_(texts.colorTitle) {
    setWindowTitle(texts.title);

    // Qt's chooser lives inside this dialog as a plain widget; its own buttons
    // are replaced by ours, below the colour row.
    fonts_ = new QFontDialog(this);
    fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fonts_->setWindowFlags(Qt::Widget);
    fonts_->setSizeGripEnabled(false);
    fonts_->setCurrentFont(ChooserFont(start.font));
    fonts_->installEventFilter(this);
    // Escape inside the chooser ends its own dialog loop; it ends ours instead.
    connect(fonts_, &QDialog::finished, this, [this] { reject(); });

    auto* colorLabel = new QLabel(texts.colorLabel, this);
    colorButton_ = new QPushButton(this);
    colorButton_->setAutoDefault(false);
    colorLabel->setBuddy(colorButton_);
    connect(colorButton_, &QPushButton::clicked, this, &TextFontDialog::chooseColor);
    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(colorLabel);
    colorRow->addWidget(colorButton_);
    colorRow->addStretch();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fonts_);
    layout->addLayout(colorRow);
    layout->addWidget(buttons);

    setColor(start.color);
}

FontPick TextFontDialog::pick() const {
    return FontPick{gw::platform::TextFontFrom(fonts_->currentFont()), color_};
}

void TextFontDialog::setColor(gw::core::Color color) {
    color_ = color;
    QPixmap swatch(28, 14);
    swatch.fill(gw::platform::ToQColor(color));
    {
        QPainter p(&swatch);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    }
    colorButton_->setIcon(QIcon(swatch));
    colorButton_->setIconSize(swatch.size());
    colorButton_->setText(gw::platform::ToQColor(color).name().toUpper());
}

void TextFontDialog::chooseColor() {
    const QColor chosen = QColorDialog::getColor(gw::platform::ToQColor(color_), this, colorTitle_);
    if (chosen.isValid()) setColor(gw::core::Rgb(chosen.red(), chosen.green(), chosen.blue()));
}

bool TextFontDialog::eventFilter(QObject* watched, QEvent* event) {
    // Enter reaches the chooser, which has no default button of its own.
    if (watched == fonts_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<FontPick> TextFontDialog::Choose(QWidget* parent, const FontPick& start, const FontDialogTexts& texts) {
    TextFontDialog dialog(start, parent, texts);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.pick();
}
