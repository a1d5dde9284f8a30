#pragma once
// The cursor hot-spot dialog. The image has already been written as a
// one-image icon to the temporary icon; the dialog shows it enlarged, and each
// release of a mouse button over one of its pixels writes the cursor file to
// the target at once: the temporary icon with type 2 and that pixel as the
// hot spot. The target is replaced only by a complete file; a failed write is
// reported and leaves the target as it was. After each write the cursor is
// read back from the target and becomes the pointer of the test area, where
// holding a button draws blue at the hot spot. OK closes once a cursor has
// been written; Cancel, Escape and the close box close as cancelled, leaving
// on disk whatever a click wrote. Each showing takes the current language
// texts and the skin.
#include <QString>
#include <optional>

#include "app/LocalizedDialog.h"
#include "core/color.h"
#include "core/image.h"
#include "iconfile/cursor.h"
#include "iconfile/result.h"

class HotSpotTestArea;
class IconPickView;
class QLineEdit;

class HotSpotDialog : public LocalizedDialog {
    Q_OBJECT
public:
    enum class Result {
        Written,    // OK: the target holds the cursor with hotSpot()
        Cancelled,  // Cancel: the save command ends; a cursor a click wrote stays
        Failed,     // the temporary icon could not be read; already told to the user
    };

    explicit HotSpotDialog(DialogContext context, QWidget* parent = nullptr);

    // One cursor save: a fresh dialog owned by `owner`, shown modal.
    static Result Run(DialogContext context, QWidget* owner, const QString& tempIconPath,
                      const QString& targetPath);
    // load(), then the dialog shown modal until OK or Cancel.
    Result run(const QString& tempIconPath, const QString& targetPath);

    // Reads the temporary icon and starts afresh: no hot spot, a white test
    // area with the standard pointer. False, after telling the user why, when
    // the file is not a one-image icon this program could have written.
    bool load(const QString& tempIconPath, const QString& targetPath);

    // The hot spot of the cursor the last click wrote, or nothing while no
    // click has written one (also after a write failed).
    std::optional<gw::iconfile::HotSpot> hotSpot() const { return written_; }
    bool hotSpotSet() const { return written_.has_value(); }
    bool cancelled() const { return cancelled_; }

    IconPickView* iconView() const { return iconView_; }
    HotSpotTestArea* testArea() const { return testArea_; }

    // Writes the cursor with hot spot `pixel` (icon pixels from the top-left
    // corner) to the target and makes it the test area's pointer. False,
    // after telling the user why, when it could not be written or read back.
    bool writeCursorFile(QPoint pixel);
    // OK: closes when a cursor has been written; otherwise shows message 29
    // and stays open.
    void ok();
    // Cancel: marks the dialog cancelled and closes it.
    void cancel();

    void reject() override;  // Escape and the close box act as Cancel

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void showReadout(std::optional<QPoint> pixel);

    IconPickView* iconView_ = nullptr;
    HotSpotTestArea* testArea_ = nullptr;
    QLineEdit* xReadout_ = nullptr;
    QLineEdit* yReadout_ = nullptr;
    QString targetPath_;
    std::optional<gw::iconfile::TempIcon> tempIcon_;
    std::optional<gw::iconfile::HotSpot> written_;
    bool cancelled_ = false;
};

// The first step of a cursor save: `source` written as a one-image icon at
// `depth` (1, 4, 8 or 24) to `tempIconPath`, replacing any earlier one. On an
// error no temporary icon is left behind, so no stale icon can become a cursor.
gw::iconfile::Status WriteTempIcon(const gw::core::Image& source, gw::core::Color transparent, int depth,
                                   const QString& tempIconPath);
// The same for a one-image icon already encoded (a 32-bit image with alpha).
gw::iconfile::Status WriteTempIcon(const gw::iconfile::Result<gw::iconfile::Bytes>& icon, const QString& tempIconPath);
