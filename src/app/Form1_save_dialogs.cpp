// Form1: the dialogs of the save commands (bit depth, cursor hot spot).
#include <QFile>

#include "app/DialogContext.h"
#include "app/Form1.h"
#include "app/Form2.h"
#include "app/Form3.h"
#include "platform/data_paths.h"
#include "platform/user_prompts.h"

std::optional<int> Form1::askIconDepth() {
    if (form2_ == nullptr) form2_ = new Form2(dialogContext(), this);
    return form2_->askDepth();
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
    if (Form3::Run(dialogContext(), this, temp, target) != Form3::Result::Written) return false;
    setCurrentPath(target);
    readBack(target, askSize);
    return true;
}
