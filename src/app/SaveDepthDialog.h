#pragma once
// The bit-depth dialog of Save As: 1, 4, 8 or 24 bits per pixel for the icon
// about to be written. OK hides it and the chosen option stays selected for
// the next Save As; Cancel (also Escape and the close box) forgets the choice,
// so the next showing starts from 8 bits as on the first. Enter acts as OK
// unless the Cancel button has the focus. Each showing takes the current
// language texts and the skin.
#include <optional>

#include "app/LocalizedDialog.h"

class QButtonGroup;

class SaveDepthDialog : public LocalizedDialog {
    Q_OBJECT
public:
    // The depth selected when the dialog is new or after a Cancel.
    static constexpr int kDefaultDepth = 8;

    explicit SaveDepthDialog(DialogContext context, QWidget* parent = nullptr);

    // Shows the dialog modal (owned by `parent`) and returns the chosen depth
    // (1, 4, 8 or 24) on OK, nothing on Cancel.
    std::optional<int> askDepth();

    // The depth of the selected option.
    int selectedDepth() const;
    // Selects the option of `depth`; false, with nothing changed, for any
    // depth other than 1, 4, 8 and 24.
    bool selectDepth(int depth);
    // True when the last closing was a Cancel.
    bool cancelled() const { return cancelled_; }

    // OK: hides the dialog keeping the selection (exec() returns Accepted).
    void ok();
    // Cancel: marks the dialog cancelled, selects 8 bits again and hides it
    // (exec() returns Rejected).
    void cancel();

    void reject() override;  // Escape and the close box act as Cancel

private:
    QButtonGroup* options_ = nullptr;  // button ids are the depths
    bool cancelled_ = false;
};
