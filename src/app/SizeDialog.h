#pragma once
// The icon-size dialog: five square presets and a custom width and height.
// It is hidden, not destroyed, when it closes, so the chosen option stays
// selected for the next showing; each showing takes the current language
// texts (which also refill the width and height boxes, unless Custom is
// selected: then they show the image's current size) and the skin.
#include <QSize>

#include "app/LocalizedDialog.h"

class QButtonGroup;
class QLineEdit;

class SizeDialog : public LocalizedDialog {
    Q_OBJECT
public:
    explicit SizeDialog(DialogContext context, QWidget* parent = nullptr);

    // The selected option, 0..5 (optSize_0 .. optSize_5; 5 is Custom).
    int selectedOption() const;
    // The last size chosen with OK; 0 x 0 before the first.
    QSize chosenSize() const { return chosen_; }
    // The image's current size. When Custom is selected at a showing, the width
    // and height boxes show it, so OK keeps a custom size as it is.
    void setCurrentSize(QSize size) { current_ = size; }

    // OK: the size of the selected option, or for Custom the checked size of
    // the two boxes. A refused custom size shows its message and leaves the
    // dialog open with the values as typed.
    void ok();
    // Cancel: hides the dialog; nothing else changes.
    void cancel();
    // Selects option `index` (as a click on it): the custom boxes are enabled
    // exactly for Custom.
    void selectOption(int index);
    // Reports the accepted size through sizeChosen, then hides the dialog
    // (exec() returns Accepted).
    void acceptSize(int width, int height);

signals:
    // The size to apply to the image, in pixels. Emitted before the dialog hides.
    void sizeChosen(int width, int height);

protected:
    void applyLanguageAndSkin() override;

private:
    void enableCustomBoxes();

    QButtonGroup* options_ = nullptr;
    QLineEdit* widthBox_ = nullptr;
    QLineEdit* heightBox_ = nullptr;
    QSize chosen_;
    QSize current_;
};
