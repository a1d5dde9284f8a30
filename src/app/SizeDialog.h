#pragma once
// The icon-size dialog: five square presets and a custom width and height.
// For an image with alpha it offers five more presets (20, 40, 96, 128 and
// 256) and custom sizes from 1 to 256 without the multiple-of-4 rule.
// It is hidden, not destroyed, when it closes, so the chosen option stays
// selected for the next showing; each showing takes the current language
// texts (which also refill the width and height boxes, unless Custom is
// selected: then they show the image's current size) and the skin.
#include <QList>
#include <QSize>

#include "app/LocalizedDialog.h"

class QAbstractButton;
class QButtonGroup;
class QLineEdit;

class SizeDialog : public LocalizedDialog {
    Q_OBJECT
public:
    explicit SizeDialog(DialogContext context, QWidget* parent = nullptr);

    // The selected option, 0..5 (optSize_0 .. optSize_5; 5 is Custom), or
    // for the sizes of an image with alpha 6.. for its extra presets.
    int selectedOption() const;
    // The last size chosen with OK; 0 x 0 before the first.
    QSize chosenSize() const { return chosen_; }
    // The image's current size. When Custom is selected at a showing, the width
    // and height boxes show it, so OK keeps a custom size as it is.
    void setCurrentSize(QSize size) { current_ = size; }
    // Whether the sizes of an image with alpha are offered. Without them a
    // selected extra preset falls back to the first option.
    void setWideSizes(bool wide);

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
    QList<QAbstractButton*> widePresets_;
    bool wide_ = false;
    QSize chosen_;
    QSize current_;
};
