// Form1: the dialogs of the save commands (bit depth, cursor hot spot).
#include <QFile>

#include "app/LocalizedDialog.h"
#include "app/Form1.h"
#include "app/SaveDepthDialog.h"
#include "app/HotSpotDialog.h"
#include "platform/data_paths.h"
#include "platform/user_prompts.h"

std::optional<int> Form1::askIconDepth() {
    if (depthDialog_ == nullptr) depthDialog_ = new SaveDepthDialog(dialogContext(), this);
    return depthDialog_->askDepth();
}

bool Form1::cursorRoute(const QString& target, bool askSize) {
    // The cursor starts as an icon in the per-user temporary file; the
    // hot-spot dialog turns it into the cursor file at the target.
    const QString temp = gw::platform::TempIconPath();
    const auto written = WriteTempIcon(doc_.image(), doc_.transparentColor, SaveBitDepth_, temp);
    if (!written) {
        prompts().inform(this, QStringLiteral("Error # 75 - %1").arg(QString::fromStdString(written.error().message())),
                         QStringLiteral("Glyphwright"));
        return false;
    }
    if (HotSpotDialog::Run(dialogContext(), this, temp, target) != HotSpotDialog::Result::Written) return false;
    setCurrentPath(target);
    readBack(target, askSize);
    return true;
}
