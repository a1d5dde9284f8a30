/*
 * Tests TextFontDialog, which edits a FontPick of font and colour. pick() must give back the
 * starting values and any colour set. Return and Escape sent to the font chooser must accept and
 * cancel. The given texts must appear as the title, the colour label and the caption of the colour
 * dialog. Modal runs go through RunDialog, which acts from a zero-delay timer inside exec().
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "app/TextFontDialog.h"
#include "print_text_types.h"

using gw::core::Rgb;
using gw::platform::TextFont;

namespace {

// Runs `user` while the dialog is up and reports whether it was accepted.
bool RunDialog(TextFontDialog& dialog, const std::function<void()>& user) {
    bool leftOpen = false;
    // A zero-delay timer fires once exec() is running its event loop, so `user` acts on the shown
    // modal dialog. A dialog still open afterwards is rejected, so exec() returns and the test
    // fails instead of hanging.
    QTimer::singleShot(0, &dialog, [&] {
        user();
        if (dialog.isVisible()) {
            leftOpen = true;
            dialog.reject();
        }
    });
    const bool accepted = dialog.exec() == QDialog::Accepted;
    EXPECT_FALSE(leftOpen) << "the dialog stayed open";
    return accepted;
}

void Key(QWidget* target, int key) {
    // sendEvent delivers the press at once. No release is sent.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

}  // namespace

TEST(TextFontDialog, OffersTheCurrentFontAndColourAndGivesThemBack) {
    // The starts vary family, size, the four flags and the colour. pick() must equal each one
    // exactly without the dialog being run.
    const std::vector<FontPick> starts = {
        {TextFont{QStringLiteral("DejaVu Sans"), 8, false, false, false, false}, Rgb(255, 0, 0)},
        {TextFont{QStringLiteral("DejaVu Sans"), 10, true, false, false, false}, Rgb(0, 0, 0)},
        {TextFont{QStringLiteral("DejaVu Sans"), 11, false, true, false, false}, Rgb(0, 0, 0)},
        {TextFont{QStringLiteral("DejaVu Sans"), 12, true, true, true, true}, Rgb(0, 128, 255)},
        {TextFont{QStringLiteral("DejaVu Serif"), 20, false, true, false, true}, Rgb(1, 2, 3)},
    };
    for (const auto& start : starts) {
        TextFontDialog dialog(start);
        EXPECT_EQ(dialog.pick(), start) << start.font.pointSize;
    }
}

TEST(TextFontDialog, ColourRowSetsTheColour) {
    TextFontDialog dialog({TextFont{QStringLiteral("DejaVu Sans"), 8}, Rgb(255, 0, 0)});
    dialog.setColor(Rgb(10, 20, 30));
    EXPECT_EQ(dialog.pick().color, Rgb(10, 20, 30));
}

TEST(TextFontDialog, EnterAcceptsAndEscapeCancelsFromTheChooser) {
    const FontPick start{TextFont{QStringLiteral("DejaVu Sans"), 8}, 0};
    {
        TextFontDialog dialog(start);
        // Return in the chooser's line edit must accept and leave the pick as it started. Escape
        // sent to the chooser itself must cancel and hide the dialog.
        EXPECT_TRUE(RunDialog(dialog, [&] { Key(dialog.fontChooser()->findChild<QLineEdit*>(), Qt::Key_Return); }));
        EXPECT_EQ(dialog.pick(), start);
    }
    {
        TextFontDialog dialog(start);
        EXPECT_FALSE(RunDialog(dialog, [&] { Key(dialog.fontChooser(), Qt::Key_Escape); }));
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST(TextFontDialog, ShowsTheTextsItIsGiven) {
    const FontPick start{TextFont{QStringLiteral("DejaVu Sans"), 8}, 0};
    // The third argument gives the title, the colour label and the caption of the colour dialog,
    // in that order, as the checks below expect.
    TextFontDialog dialog(start, nullptr, {QStringLiteral("Schriftart"), QStringLiteral("Farbe:"), QStringLiteral("Textfarbe")});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Schriftart"));
    QStringList labels;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("Farbe:"))) << labels.join(QLatin1Char('|')).toStdString();
    // The colour button opens the colour dialog under the given caption.
    QString colorCaption;
    // The outer timer runs inside the dialog's exec(). It finds the colour button by its text
    // starting with '#' and queues an inner timer before clicking. That inner timer then fires
    // inside the colour dialog's own modal loop, reads the active modal window's title and rejects
    // it. The outer timer then rejects the text dialog so exec() returns.
    QTimer::singleShot(0, &dialog, [&] {
        QPushButton* colorButton = nullptr;
        for (QPushButton* b : dialog.findChildren<QPushButton*>())
            if (b->text().startsWith(QLatin1Char('#'))) colorButton = b;
        ASSERT_NE(colorButton, nullptr);
        QTimer::singleShot(0, [&] {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                colorCaption = modal->windowTitle();
                modal->reject();
            }
        });
        colorButton->click();
        dialog.reject();
    });
    dialog.exec();
    EXPECT_EQ(colorCaption, QStringLiteral("Textfarbe"));
}
