/*
 * Checks what a fresh editor holds: an unmodified 32 x 32 icon with 10-pixel cells, filled with
 * 0xC5C5C5, one undo step and an untitled title. Its grid image measures 32 x 10 + 1 = 321 pixels
 * square. The tests also cover the starting enabled states of the tool-bar buttons, and tool tips
 * read from the English language file, where the button's name is the fallback.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QToolButton>

#include "app/GridView.h"
#include "app/RealView.h"
#include "fake_prompts.h"

TEST(Startup, ReadyWithAnEmpty32x32Icon) {
    Editor e;
    const auto& doc = e->document();
    EXPECT_EQ(doc.geometry().iconWidth, 32);
    EXPECT_EQ(doc.geometry().cellWidth, 10);
    EXPECT_EQ(doc.transparentColor(), 0xC5C5C5u);
    EXPECT_FALSE(doc.modified());
    EXPECT_EQ(doc.history().undoCount(), 1u);
    EXPECT_EQ(doc.image(), gw::core::Image(32, 32, 0xC5C5C5));

    const QString untitled = e->message(10);
    EXPECT_FALSE(untitled.isEmpty());
    EXPECT_EQ(e->windowTitle(), untitled + QStringLiteral(" - Glyphwright"));
    EXPECT_EQ(e->findChild<QLineEdit*>(QStringLiteral("lblD"))->text(),
              QStringLiteral("Width 32, height 32"));
    EXPECT_TRUE(e.prompts.asked.isEmpty());
}

TEST(Startup, GridShowsCellsAndLines) {
    Editor e;
    const QImage& grid = e->canvas().grid()->gridImage();
    ASSERT_EQ(grid.size(), QSize(321, 321));
    EXPECT_EQ(grid.pixel(5, 5), qRgb(197, 197, 197));
    EXPECT_EQ(grid.pixel(315, 315), qRgb(197, 197, 197));
    // (64, 64, 0) is the line color, found at column 0 and at row 10, a cell's edge.
    EXPECT_EQ(grid.pixel(0, 100), qRgb(64, 64, 0));
    EXPECT_EQ(grid.pixel(100, 10), qRgb(64, 64, 0));
    EXPECT_EQ(e->canvas().real()->size(), QSize(32, 32));
    EXPECT_EQ(e->canvas().real()->shownImage().pixel(0, 0), qRgb(197, 197, 197));
}

TEST(Startup, ButtonsStartInTheirStates) {
    Editor e;
    for (const char* name : {"Cut", "Copy", "Paste", "Delete", "Undo", "Redo"})
        EXPECT_FALSE(e->commandTable().button(QLatin1String(name))->isEnabled()) << name;
    for (const char* name : {"New", "Open", "Save", "Help", "Pencil", "Blur"})
        EXPECT_TRUE(e->commandTable().button(QLatin1String(name))->isEnabled()) << name;
    EXPECT_FALSE(e->findChild<QAction*>(QStringLiteral("MnuEditOpts_0"))->isEnabled());
}

TEST(Startup, ToolTipsComeFromTheLanguageFile) {
    Editor e;
    const auto ini = LanguageIni(QStringLiteral("English"));
    for (const char* name : {"Pencil", "Undo", "MoveL"})
        EXPECT_EQ(e->commandTable().button(QLatin1String(name))->toolTip().toStdString(),
                  ini.value("ToolTips", name, name)) << name;
}
