// Form1: flips, quarter turns, one-pixel shifts and the colour filters.
#include <QAction>
#include <QGroupBox>

#include "app/Form1.h"
#include "effects/filters.h"
#include "effects/region.h"
#include "effects/transforms.h"

void Form1::wireEffects() {
    const std::pair<const char*, void (Form1::*)()> menu[] = {{"mnuHorz", &Form1::mnuHorz_Click},
                                                             {"mnuVert", &Form1::mnuVert_Click},
                                                             {"mnuRotateLeft", &Form1::mnuRotateLeft_Click},
                                                             {"mnuRotateRight", &Form1::mnuRotateRight_Click}};
    for (const auto& [name, handler] : menu)
        connect(findChild<QAction*>(QLatin1String(name)), &QAction::triggered, this, handler);
}

// Every effect changes the image, so every effect marks it modified: closing
// right after a flip or shift must not drop it without asking.
void Form1::finishEdit(bool modifies) {
    if (modifies) doc_.modified = true;
    pushUndo();
    refreshGrid();
}

void Form1::transformWhole(gw::core::Image (*transform)(const gw::core::Image&), bool modifies, bool hideBrush) {
    MnuEditOpts_Click(9);
    if (hideBrush) frameBW_->hide();
    const gw::core::Image result = transform(doc_.image());
    if (result.width() != doc_.image().width() || result.height() != doc_.image().height()) {
        // A quarter turn of a W x H image gives an H x W one: the size follows.
        doc_.setPicture(result);
        applySize();
    } else {
        doc_.image() = result;
    }
    finishEdit(modifies);
}

void Form1::mnuHorz_Click() { transformWhole(&gw::effects::FlipHorizontal, true, false); }
void Form1::mnuVert_Click() { transformWhole(&gw::effects::FlipVertical, true, false); }
void Form1::mnuRotateLeft_Click() { transformWhole(&gw::effects::RotatePlus90, true, false); }
void Form1::mnuRotateRight_Click() { transformWhole(&gw::effects::RotateMinus90, true, false); }
void Form1::cmdMoveU_Click() { transformWhole(&gw::effects::ShiftUp, true, true); }
void Form1::cmdMoveD_Click() { transformWhole(&gw::effects::ShiftDown, true, true); }
void Form1::cmdMoveL_Click() { transformWhole(&gw::effects::ShiftLeft, true, true); }
void Form1::cmdMoveR_Click() { transformWhole(&gw::effects::ShiftRight, true, true); }

void Form1::runFilter(void (*filter)(gw::core::Image&, const gw::effects::Region&, gw::core::Color), bool hideBrush) {
    if (hideBrush) frameBW_->hide();
    doc_.modified = true;
    // The region: the selection when one is shown, else the whole image.
    const gw::effects::Region region = gw::effects::WholeImage(doc_.image());
    filter(doc_.image(), region, doc_.transparentColor);
    pushUndo();
    refreshGrid();
    activateWindow();
}

void Form1::cmdGray_Click() {
    runFilter([](gw::core::Image& i, const gw::effects::Region& r, gw::core::Color) { gw::effects::Gray(i, r); }, true);
}
void Form1::cmdInverse_Click() { runFilter(&gw::effects::Inverse, true); }
void Form1::cmdBlur_Click() {
    runFilter([](gw::core::Image& i, const gw::effects::Region& r, gw::core::Color) { gw::effects::Blur(i, r); }, true);
}
void Form1::cmdSharp_Click() { runFilter(&gw::effects::Sharpen, false); }
