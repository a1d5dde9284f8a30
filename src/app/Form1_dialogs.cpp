// Form1: New, the icon-size dialog, About, and the text tool's dialog.
#include <QAction>
#include <QMetaObject>

#include "app/ApplyLanguage.h"
#include "app/DialogContext.h"
#include "app/Form1.h"
#include "app/Form4.h"
#include "app/frmAbout.h"
#include "app/frmSize.h"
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

frmSize* Form1::sizeDialog() {
    if (frmSize_ == nullptr) {
        frmSize_ = new frmSize(dialogContext(), this);
        connect(frmSize_, &frmSize::sizeChosen, this, [this](int width, int height) {
            // DoOK: the next redraw rescales the whole image to the new size.
            doc_.setPendingSize(width, height);
            refreshGrid();
            pushUndo();
            // The rescaled image differs from the saved one: closing must ask.
            doc_.modified = true;
        });
    }
    return frmSize_;
}

void Form1::mnuSize_Click() { sizeDialog()->exec(); }

void Form1::mnuHelpAbout_Click() {
    frmAbout about(QStringLiteral(GW_VERSION), dialogContext(), this);
    about.exec();
}

Form4* Form1::textDialog() {
    if (form4_ == nullptr)
        form4_ = new Form4(Form4::Hooks{[this](QWidget* w) { ApplyLanguage(w, languageFile_); },
                                        [this] { return skinSheet_; }, {}},
                           this);
    return form4_;
}

void Form1::placeText(const gw::tools::TextRequest& request) {
    doc_.modified = true;
    if (auto choice = textDialog()->ask(request.color))
        gw::platform::DrawTextAt(doc_.image(), choice->text, choice->font, request.cellX, request.cellY, choice->color);
    pushUndo();
    refreshGrid();
}
