// Every text the skin shows stays readable under the desktop's palette, light
// or dark. Each case is drawn twice, with its text and without; the pixels
// that differ are the text, the others its background, and the strongest
// contrast between the two (WCAG's ratio) must reach what a reader needs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

#include "platform/data_paths.h"
#include "platform/palette_switch.h"
#include "platform/skin.h"

namespace {

// Relative luminance of an sRGB colour. Each channel is scaled to 0..1, linearised (a straight
// division at or below 0.04045, the 2.4 power curve above) and weighted, so white gives 1 and
// black 0.
double Luminance(QRgb c) {
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// Symmetric in its arguments and never below 1. White on black gives (1 + 0.05) / (0 + 0.05) = 21,
// the largest value possible.
double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast between a pixel of `withText` that differs from
// `without` and the pixel of `without` beneath it; 0 when nothing differs.
double TextContrast(const QImage& withText, const QImage& without) {
    double best = 0;
    // Drawings of different sizes cannot be compared pixel for pixel, and -1 then fails every
    // threshold.
    if (withText.size() != without.size()) return -1;
    for (int y = 0; y < withText.height(); ++y)
        for (int x = 0; x < withText.width(); ++x) {
            const QRgb a = withText.pixel(x, y), b = without.pixel(x, y);
            if (a != b) best = std::max(best, Contrast(a, b));
        }
    return best;
}

struct Case {
    const char* name;
    // Builds the widget into the skinned window and returns the function that
    // sets its text (an empty text for the second drawing).
    std::function<std::function<void(const QString&)>(QWidget* holder)> build;
    bool disabled = false;
    // Not text but a part of a control (an option's ring): 3, as for disabled text.
    bool graphic = false;
};

// Both drawings are brought to one opaque format, so the pixel comparison sees colour differences
// only.
QImage Grab(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

const std::vector<Case>& Cases() {
    static const std::vector<Case> kCases = {
        {"label on the window", [](QWidget* h) {
             auto* l = new QLabel(h);
             return std::function<void(const QString&)>([l](const QString& t) { l->setText(t); });
         }},
        {"title", [](QWidget* h) {
             auto* l = new QLabel(h);
             // The object name lets the skin's #txtTitle rule style this label.
             l->setObjectName(QStringLiteral("txtTitle"));
             return std::function<void(const QString&)>([l](const QString& t) { l->setText(t); });
         }},
        {"text box", [](QWidget* h) {
             auto* e = new QLineEdit(h);
             return std::function<void(const QString&)>([e](const QString& t) { e->setText(t); });
         }},
        {"read-out line", [](QWidget* h) {
             auto* e = new QLineEdit(h);
             e->setReadOnly(true);
             return std::function<void(const QString&)>([e](const QString& t) { e->setText(t); });
         }},
        {"read-out box", [](QWidget* h) {
             auto* e = new QPlainTextEdit(h);
             e->setReadOnly(true);
             e->setFixedHeight(40);
             return std::function<void(const QString&)>([e](const QString& t) { e->setPlainText(t); });
         }},
        {"button", [](QWidget* h) {
             auto* b = new QPushButton(h);
             return std::function<void(const QString&)>([b](const QString& t) { b->setText(t); });
         }},
        {"default button", [](QWidget* h) {
             auto* b = new QPushButton(h);
             b->setDefault(true);
             return std::function<void(const QString&)>([b](const QString& t) { b->setText(t); });
         }},
        {"disabled button", [](QWidget* h) {
             auto* b = new QPushButton(h);
             b->setEnabled(false);
             return std::function<void(const QString&)>([b](const QString& t) { b->setText(t); });
         }, true},
        {"group box title", [](QWidget* h) {
             auto* g = new QGroupBox(h);
             g->setFixedSize(180, 60);
             return std::function<void(const QString&)>([g](const QString& t) { g->setTitle(t); });
         }},
        {"option in a group box", [](QWidget* h) {
             auto* g = new QGroupBox(QStringLiteral("Depth"), h);
             auto* r = new QRadioButton(g);
             (new QVBoxLayout(g))->addWidget(r);
             return std::function<void(const QString&)>([r](const QString& t) { r->setText(t); });
         }},
        {"label in a group box", [](QWidget* h) {
             auto* g = new QGroupBox(QStringLiteral("Size"), h);
             auto* l = new QLabel(g);
             (new QVBoxLayout(g))->addWidget(l);
             return std::function<void(const QString&)>([l](const QString& t) { l->setText(t); });
         }},
        // The tool panels take the palette's base colour, and text on them its text colour.
        {"label on the tool box", [](QWidget* h) {
             auto* panel = new QFrame(h);
             // Named so that the skin's #ToolBox rule applies.
             panel->setObjectName(QStringLiteral("ToolBox"));
             auto* l = new QLabel(panel);
             (new QVBoxLayout(panel))->addWidget(l);
             return std::function<void(const QString&)>([l](const QString& t) { l->setText(t); });
         }},
        // The ring of an option not chosen, on a group box: drawn, then hidden.
        {"ring of an option", [](QWidget* h) {
             auto* g = new QGroupBox(h);
             g->setFixedSize(180, 60);
             auto* r = new QRadioButton(g);
             (new QVBoxLayout(g))->addWidget(r);
             // The setter ignores the text and hides the radio button for the empty one, so the
             // pixels that differ are the button itself.
             return std::function<void(const QString&)>([r](const QString& t) { r->setVisible(!t.isEmpty()); });
         }, false, true},
        {"list", [](QWidget* h) {
             auto* c = new QComboBox(h);
             // A combo box shows only its current item, so one empty item is added here and the
             // setter replaces its text.
             c->addItem(QString());
             return std::function<void(const QString&)>([c](const QString& t) { c->setItemText(0, t); });
         }},
    };
    return kCases;
}

class SkinContrast : public testing::TestWithParam<bool> {
protected:
    // A skin that fails to load stops the test. The current style and palette are saved for
    // TearDown. Fusion is then set so the drawing does not depend on the desktop's style, with the
    // dark palette or Fusion's standard light one chosen by the parameter.
    void SetUp() override {
        sheet_ = gw::platform::LoadSkin(gw::platform::SkinPath());
        ASSERT_FALSE(sheet_.isEmpty());
        style_ = QApplication::style()->name();
        palette_ = QApplication::palette();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(GetParam() ? gw::platform::DarkPalette() : QApplication::style()->standardPalette());
    }
    // Restores what SetUp saved, so later tests see the application's own style and palette.
    void TearDown() override {
        QApplication::setStyle(QStyleFactory::create(style_));
        QApplication::setPalette(palette_);
    }
    // What text on this background needs: 4.5 for text, 3 for disabled text.
    static double Needed(bool disabled) { return disabled ? 3.0 : 4.5; }

    QString sheet_, style_;
    QPalette palette_;
};

TEST_P(SkinContrast, EveryTextReadsOnItsBackground) {
    // The same text is used for every case, so the results compare across widgets.
    const QString text = QStringLiteral("Wg Hamburgefonstiv 0123");
    for (const Case& c : Cases()) {
        // A fresh window per case, so no case's widgets or sizes carry over to the next.
        QMainWindow window;
        window.setStyleSheet(sheet_);
        auto* central = new QWidget(&window);
        auto* column = new QVBoxLayout(central);
        window.setCentralWidget(central);
        auto* holder = new QWidget(central);
        column->addWidget(holder);
        auto setText = c.build(holder);
        // Each build creates exactly one widget directly under the holder, so the first direct
        // child is the one under test. A layout is added only afterwards, so that widget gets its
        // laid-out size.
        auto* target = holder->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).front();
        (new QVBoxLayout(holder))->addWidget(target);
        setText(text);
        window.resize(320, 160);
        window.show();
        // Fixed, once shown, at the size the text gave it, so the empty-text drawing keeps the
        // same geometry and TextContrast does not return -1.
        target->setFixedSize(target->size());
        const QImage withText = Grab(holder);
        setText(QString());
        const QImage without = Grab(holder);
        const double contrast = TextContrast(withText, without);
        // Only pixels that change with the text are measured, so the frame and background drawn in
        // both grabs do not count.
        EXPECT_GE(contrast, Needed(c.disabled || c.graphic)) << c.name;
    }
}

TEST_P(SkinContrast, MenuItemsRead) {
    QMainWindow window;
    window.setStyleSheet(sheet_);
    auto* menu = window.menuBar()->addMenu(QStringLiteral("File"));
    const QString text = QStringLiteral("Wg Hamburgefonstiv");
    QAction* plain = menu->addAction(text);
    QAction* selected = menu->addAction(text);
    QAction* disabled = menu->addAction(text);
    disabled->setEnabled(false);
    window.show();
    // Opened as a popup so it lays out its rows; the size is then fixed so the second grab matches
    // the first.
    menu->popup(window.mapToGlobal(QPoint(0, 0)));
    menu->setFixedSize(menu->size());
    // The middle item is drawn highlighted, which tests text on the selection colour.
    menu->setActiveAction(selected);
    const QImage withText = Grab(menu);
    // A blank keeps every row as high as before.
    for (QAction* a : {plain, selected, disabled}) a->setText(QStringLiteral(" "));
    // Set again after the texts change, so the second drawing also has the middle row highlighted.
    menu->setActiveAction(selected);
    const QImage without = Grab(menu);
    ASSERT_EQ(withText.size(), without.size());
    for (QAction* a : {plain, selected, disabled}) {
        const QRect r = menu->actionGeometry(a);
        // Each row is measured on its own rectangle, so one item's contrast cannot pass for
        // another's.
        const double contrast = TextContrast(withText.copy(r), without.copy(r));
        EXPECT_GE(contrast, Needed(a == disabled))
            << (a == plain ? "item" : a == selected ? "selected item" : "disabled item");
    }
    menu->hide();
}

// Every test runs twice: false gives the light palette and true the dark one, named Light and Dark
// in the output.
INSTANTIATE_TEST_SUITE_P(LightAndDark, SkinContrast, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& param) { return param.param ? "Dark" : "Light"; });

}  // namespace
