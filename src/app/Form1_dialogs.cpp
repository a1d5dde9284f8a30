// Form1: New, the icon-size dialog, About, and the text tool's dialog.
#include <QAction>
#include <QMetaObject>

#include "app/ApplyLanguage.h"
#include "app/LocalizedDialog.h"
#include "app/Form1.h"
#include "app/TextDialog.h"
#include "app/AboutDialog.h"
#include "app/SizeDialog.h"
#include "platform/text_raster.h"

#ifndef GW_VERSION
#define GW_VERSION "0.1.0"
#endif

DialogContext Form1::dialogContext() {
    return DialogContext{[this](QWidget* w) { ApplyLanguage(w, languageFile_); }, [this] { return skinSheet_; },
                         [this](int i) { return message(i); }, &prompts()};
}

void Form1::wireDialogs() {
    const std::pair<const char*, void (Form1::*)()> menu[] = {{"mnuNew", &Form1::mnuNew_Click},
                                                             {"mnuSize", &Form1::mnuSize_Click},
                                                             {"mnuHelpAbout", &Form1::mnuHelpAbout_Click}};
    for (const auto& [name, handler] : menu)
        connect(findChild<QAction*>(QLatin1String(name)), &QAction::triggered, this, handler);
}

void Form1::mnuNew_Click() {
    if (!AskSaveChanges()) return;
    EnableSkinButt(QStringLiteral("Undo"), false);
    clearUndo();
    clearToolModes();
    // The same size, every pixel the transparent colour, which is also the
    // grid's background from now on.
    const auto& g = doc_.geometry();
    doc_.image() = gw::core::Image(g.iconWidth, g.iconHeight, doc_.transparentColor);
    doc_.gridBackground = doc_.transparentColor;
    updateColorBoxes();
    refreshGrid();
    setCurrentPath(QString());
    cmdPencil_Click();
    pushUndo();
    doc_.modified = false;
}

SizeDialog* Form1::sizeDialog() {
    if (sizeDialog_ == nullptr) {
        sizeDialog_ = new SizeDialog(dialogContext(), this);
        connect(sizeDialog_, &SizeDialog::sizeChosen, this, [this](int width, int height) {
            // DoOK: the next redraw rescales the whole image to the new size.
            doc_.setPendingSize(width, height);
            refreshGrid();
            pushUndo();
            // The rescaled image differs from the saved one: closing must ask.
            doc_.modified = true;
        });
    }
    return sizeDialog_;
}

void Form1::mnuSize_Click() { sizeDialog()->exec(); }

void Form1::mnuHelpAbout_Click() {
    AboutDialog about(QStringLiteral(GW_VERSION), dialogContext(), this);
    about.exec();
}

TextDialog* Form1::textDialog() {
    if (textDialog_ == nullptr) textDialog_ = new TextDialog(dialogContext(), {}, this);
    return textDialog_;
}

void Form1::placeText(const gw::tools::TextRequest& request) {
    doc_.modified = true;
    if (auto choice = textDialog()->ask(request.color))
        gw::platform::DrawTextAt(doc_.image(), choice->text, choice->font, request.cellX, request.cellY, choice->color);
    pushUndo();
    refreshGrid();
}
