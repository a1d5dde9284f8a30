// The main window's layout: read-outs that show their whole text at any font
// size and in each language, a side column where nothing moves when the tool
// changes, and a window that keeps its size.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include "app/GridView.h"
#include "app/StatusReadouts.h"
#include "fake_prompts.h"
#include "platform/display_check.h"
#include "tools/readout.h"
#include "tools/tool_descriptors.h"

namespace {

// A started main window in `language`. The display is not checked, so a
// large font may make the window as large as it needs.
struct Window {
    FakePrompts prompts;
    std::unique_ptr<MainWindow> form;
    explicit Window(const QString& language = QStringLiteral("English")) {
        AppSettings().setLanguage(language);
        MainWindow::Options options;
        options.prompts = &prompts;
        options.checkDisplay = false;
        form = std::make_unique<MainWindow>(options);
        form->start();
        settle();
    }
    ~Window() {
        form->session().markSaved();
        form->close();
    }
    void settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    template <class W>
    W* named(const char* name) {
        return form->findChild<W*>(QLatin1String(name));
    }
    QPoint at(const char* name) {
        auto* w = named<QWidget>(name);
        return w ? w->mapTo(form.get(), QPoint(0, 0)) : QPoint(-1, -1);
    }
};

// The application font at `points` for the length of a scope.
struct FontScope {
    QFont old = QApplication::font();
    explicit FontScope(int points) {
        QFont f = old;
        f.setPointSize(points);
        QApplication::setFont(f);
    }
    ~FontScope() { QApplication::setFont(old); }
};

// Whether `box` shows `text` whole, without scrolling it sideways: the text
// runs from where an empty box puts the cursor to the end, inside the box.
bool ShowsWholeLine(QLineEdit* box, const QString& text) {
    const auto cursorX = [box] { return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(); };
    box->setText(QString());
    const int start = cursorX();
    box->setText(text);
    box->end(false);
    const int end = cursorX();
    return end - start >= box->fontMetrics().horizontalAdvance(text) - 1 && end < box->width();
}

// The controls of the side column that a click may aim at.
const char* const kSideControls[] = {"picColor_0", "picColor_15", "PicMseColor", "PicMseColorR", "picTransparent",
                                     "cmdChangeTC", "cmdMore",    "Label5",      "lblD",         "lblRGB"};

}  // namespace

TEST(LayoutGui, ReadOutsShowTheirWholeTextAtEveryFontSizeInBothLanguages) {
    for (const char* language : {"English", "German"}) {
        for (int points : {7, 9, 12, 16, 22}) {
            SCOPED_TRACE(testing::Message() << language << " at " << points << " points");
            FontScope font(points);
            Window w{QLatin1String(language)};
            // The widest colour: R, G, B and the value, four lines, all whole.
            w.form->statusReadouts().showColor(0xFFFFFF);
            w.settle();
            auto* color = w.named<QPlainTextEdit>("lblRGB");
            ASSERT_NE(color, nullptr);
            EXPECT_EQ(color->document()->lineCount(), 4);
            EXPECT_EQ(color->verticalScrollBar()->maximum(), 0) << "lines cut off at the bottom";
            EXPECT_EQ(color->horizontalScrollBar()->maximum(), 0) << "lines cut off at the right";
            // Nor is it much taller than its four lines.
            EXPECT_LT(color->viewport()->height(), 6 * color->fontMetrics().lineSpacing());
            // The position far outside a grid of small cells: the longest it gets.
            const std::string position = gw::tools::PositionReadout(
                w.form->message(28).toStdString(),
                LanguageIni(QLatin1String(language)).value("Texts", "PositionIs", ""),
                gw::core::GridGeometry::ForIcon(64, 64), -4990, -4990);
            EXPECT_TRUE(ShowsWholeLine(w.named<QLineEdit>("lblMsePos"), QString::fromStdString(position))) << position;
        }
    }
}

TEST(LayoutGui, PositionReadOutSpeaksTheLanguage) {
    Window w{QStringLiteral("German")};
    const QPoint cell(15, 15);  // pixel (1, 1) of the 32 x 32 grid
    QTest::mouseMove(w.form->canvas().grid(), cell);
    w.settle();
    EXPECT_EQ(w.named<QLineEdit>("lblMsePos")->text(), QStringLiteral("Zeigerposition (X,Y): 2,2"));
}

TEST(LayoutGui, NothingBesideTheGridMovesWhenTheToolChanges) {
    Window w;
    std::vector<QPoint> before;
    for (const char* name : kSideControls) before.push_back(w.at(name));
    const QSize size = w.form->size();
    const auto unchanged = [&](const char* what) {
        w.settle();
        for (std::size_t i = 0; i < std::size(kSideControls); ++i)
            EXPECT_EQ(w.at(kSideControls[i]), before[i]) << kSideControls[i] << " moved after " << what;
        EXPECT_EQ(w.form->size(), size) << what;
    };
    for (const auto& tool : gw::tools::ToolDescriptors()) {
        const char* button = tool.skinButton;
        QTest::mouseClick(w.form->commandTable().button(QLatin1String(button)), Qt::LeftButton);
        unchanged(button);
    }
    // Effects hide the brush width too.
    QTest::mouseClick(w.form->commandTable().button(QStringLiteral("Gray")), Qt::LeftButton);
    unchanged("Gray");
}

TEST(LayoutGui, SideColumnDoesNotFollowTheTransparentColourText) {
    Window w;
    auto* column = w.named<QWidget>("sidePanel");
    const int width = column->width();
    const QPoint buttons = w.at("cmdMore");
    w.prompts.colors = {QColor(0, 255, 0)};
    w.form->palettePanel().changeTransparentColor();
    w.settle();
    EXPECT_EQ(column->width(), width);
    EXPECT_EQ(w.at("cmdMore"), buttons) << "a new colour moves nothing";
    // A translation much longer than the column wraps instead of widening it.
    auto* label = w.named<QLabel>("Label5");
    label->setText(QString(60, QLatin1Char('W')).replace(20, 1, QLatin1Char(' ')).replace(40, 1, QLatin1Char(' ')));
    w.settle();
    EXPECT_EQ(column->width(), width);
    EXPECT_LE(label->width(), width);
}

TEST(LayoutGui, TheWindowKeepsItsSizeAndThePositionReadOutStaysAtTheBottom) {
    Window w;
    const QSize size = w.form->size();
    EXPECT_EQ(w.form->minimumSize(), size);
    EXPECT_EQ(w.form->maximumSize(), size);
    EXPECT_FALSE(w.form->windowFlags() & Qt::WindowMaximizeButtonHint);
    w.form->showMaximized();
    w.settle();
    w.form->resize(size + QSize(300, 200));
    w.settle();
    EXPECT_EQ(w.form->size(), size);
    auto* position = w.named<QLineEdit>("lblMsePos");
    const QRect area = w.form->centralWidget()->rect();
    const QRect shown(position->mapTo(w.form->centralWidget(), QPoint(0, 0)), position->size());
    EXPECT_LE(area.bottom() - shown.bottom(), 12) << "the position read-out is not at the bottom";
    EXPECT_GT(shown.top(), w.form->canvas().grid()->mapTo(w.form->centralWidget(), QPoint(0, 0)).y() +
                               w.form->canvas().grid()->height());
    // Another language gives the window the size its texts need, nothing clipped.
    w.form->languageMenu().setLanguage(QStringLiteral("German"));
    w.settle();
    EXPECT_EQ(w.form->size(), w.form->sizeHint());
}

TEST(LayoutGui, TheWindowFitsTheScreenItsCheckPasses) {
    Window w;
    const auto display = gw::platform::DisplayOf(w.form.get());
    ASSERT_FALSE(gw::platform::CheckDisplay(display, w.form->size())) << "the test screen is too small";
    EXPECT_LE(w.form->width(), display.available.width());
    EXPECT_LE(w.form->height(), display.available.height());
    // One pixel less each way than the window needs is refused.
    gw::platform::DisplayInfo smaller = display;
    smaller.available = w.form->size() - QSize(1, 0);
    EXPECT_TRUE(gw::platform::CheckDisplay(smaller, w.form->size()));
    smaller.available = w.form->size() - QSize(0, 1);
    EXPECT_TRUE(gw::platform::CheckDisplay(smaller, w.form->size()));
}
