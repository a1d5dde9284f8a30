#pragma once
// The about box: the program's name, its version and five lines of text from
// the language file (Label1 .. Label5), closed by OK. Each showing takes the
// current language texts and the skin.
#include <QDialog>
#include <QString>

#include "app/DialogContext.h"

class QLabel;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    // `version` is shown as it stands beside the title (for instance "0.1.0").
    frmAbout(const QString& version, DialogContext context, QWidget* parent = nullptr);

    QString version() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    DialogContext context_;
    QLabel* version_ = nullptr;
};
