/*
 * Base of the program's dialogs: every language, skin, message, named text and prompt need goes
 * through the DialogContext given at construction, and each hook may be absent. Each
 * program-driven showing runs the same sequence: texts and skin, then the subclass's
 * prepareShowing(), then centring on the owner window.
 */
#include "app/LocalizedDialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

#include "app/NamedWidgets.h"
#include "language/ini_file.h"
#include "platform/user_prompts.h"

LocalizedDialog::LocalizedDialog(const char* objectName, DialogContext context, QWidget* parent)
    : QDialog(parent), context_(std::move(context)) {
    setObjectName(QLatin1String(objectName));
    // A title bar with only a close box, and a hint for a fixed-size frame on Windows.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
}

LocalizedDialog::~LocalizedDialog() = default;

void LocalizedDialog::applyLanguageAndSkin() {
    if (context_.applyLanguage) context_.applyLanguage(this);
    if (context_.styleSheet) setStyleSheet(context_.styleSheet());
}

void LocalizedDialog::applyLanguageTo(QWidget* panel) {
    if (context_.applyLanguage) context_.applyLanguage(panel);
}

QString LocalizedDialog::message(int index) const { return context_.message ? context_.message(index) : QString(); }

const gw::language::IniFile& DialogContext::languageWords() const {
    static const gw::language::IniFile kNone;
    // An empty shared file stands in when the context has no words, so text() yields "" instead of
    // failing.
    return words ? words() : kNone;
}

QString DialogContext::text(const char* section, const char* key) const {
    return QString::fromStdString(languageWords().value(section, key, ""));
}

const gw::language::IniFile& LocalizedDialog::words() const { return context_.languageWords(); }

QString LocalizedDialog::text(const char* section, const char* key) const { return context_.text(section, key); }

gw::platform::UserPrompts& LocalizedDialog::prompts() {
    if (context_.prompts) return *context_.prompts;
    // Made on first use and kept, so repeated calls share one prompt object.
    if (!ownPrompts_) ownPrompts_ = std::make_unique<gw::platform::QtUserPrompts>();
    return *ownPrompts_;
}

QHBoxLayout* LocalizedDialog::okCancelRow(std::function<void()> onOk, std::function<void()> onCancel) {
    auto* ok = DialogButton("cmdOK", this);
    // The default button, so Enter triggers OK.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, std::move(onOk));
    auto* cancel = DialogButton("cmdCancel", this);
    connect(cancel, &QPushButton::clicked, this, std::move(onCancel));
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

void LocalizedDialog::showEvent(QShowEvent* event) {
    // Each showing by the program, not a restore by the window manager.
    if (!event->spontaneous()) {
        applyLanguageAndSkin();
        prepareShowing();
        // Centring comes last, once texts and the subclass's preparation have run, since it places
        // the dialog by its current frame size.
        centreOnOwner();
    }
    QDialog::showEvent(event);
}

void LocalizedDialog::centreOnOwner() {
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    // An owner not yet visible has no frame to centre on; the dialog keeps its placement.
    if (owner == nullptr || !owner->isVisible()) return;
    QRect placed(QPoint(), frameGeometry().size());
    placed.moveCenter(owner->frameGeometry().center());
    // Kept on the owner's screen, its top-left corner first.
    if (const QScreen* screen = owner->screen()) {
        const QRect room = screen->availableGeometry();
        placed.moveRight(std::min(placed.right(), room.right()));
        placed.moveBottom(std::min(placed.bottom(), room.bottom()));
        // Left and top are clamped after right and bottom, so a dialog larger than the screen
        // keeps its top-left corner visible: with a 2000-pixel-wide dialog on a screen spanning x
        // 0 to 1919, moving its right edge to 1919 puts its left at -80, and moveLeft then puts it
        // back at 0.
        placed.moveLeft(std::max(placed.left(), room.left()));
        placed.moveTop(std::max(placed.top(), room.top()));
    }
    move(placed.topLeft());
}
