#pragma once
// The about box: the program's name, its version and five lines of text from
// the language file (Label1 .. Label5), closed by OK. Each showing takes the
// current language texts and the skin.
#include <QString>

#include "app/LocalizedDialog.h"

class QLabel;

class AboutDialog : public LocalizedDialog {
    Q_OBJECT
public:
    // `version` is shown as it stands beside the title (for instance "0.1.0").
    AboutDialog(const QString& version, DialogContext context, QWidget* parent = nullptr);

    QString version() const;

private:
    QLabel* version_ = nullptr;
};
