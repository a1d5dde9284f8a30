#pragma once
// File > Icon Size: the size dialog (kept between uses, so it keeps its
// choice) and the rescale it asks for.
#include <QObject>

#include "app/LocalizedDialog.h"

class SizeDialog;

namespace gw::tools {
class EditSession;
}

class IconSizeCommand : public QObject {
    Q_OBJECT
public:
    IconSizeCommand(gw::tools::EditSession& session, DialogContext dialogs, QWidget* window);

    // Shows the size dialog; OK rescales the image (one undo step).
    void ask();

private:
    gw::tools::EditSession& session_;
    DialogContext dialogs_;
    QWidget* window_;
    SizeDialog* dialog_ = nullptr;
};
