#pragma once
// The about box: the program's name, its version, five lines of text from
// the language file (Label1 .. Label5) and the copyright, the licence and the
// home page ([Texts] AboutLegal), closed by OK. Each showing takes the current
// language texts and the skin.
#include <QString>

#include "app/LocalizedDialog.h"

class QLabel;

class AboutDialog : public LocalizedDialog {
    Q_OBJECT
public:
    // `version` is shown as it stands beside the title (for instance "0.1.0").
    AboutDialog(const QString& version, DialogContext context, QWidget* parent = nullptr);

    QString version() const;
    // The copyright, licence and home-page lines as shown (rich text).
    QString legalText() const;

protected:
    void applyLanguageAndSkin() override;

private:
    QLabel* version_ = nullptr;
    QLabel* legal_ = nullptr;
};
