// Where the dialogs open: centred on the window that owns them, wherever that
// window stands, at every showing.
#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <memory>

#include "app/AboutDialog.h"
#include "app/HotSpotDialog.h"
#include "app/SizeDialog.h"
#include "app/TextDialog.h"
#include "dialog_fixture.h"

namespace {

// Centres one pixel apart still count: an odd size has no middle pixel.
bool CentredOn(const QWidget& dialog, const QWidget& owner) {
    const QPoint offset = dialog.frameGeometry().center() - owner.frameGeometry().center();
    return offset.manhattanLength() <= 2;
}

}  // namespace

TEST(DialogPlacement, EachDialogOpensCentredOnItsOwnerAtEveryShowing) {
    MainWindowSide side;
    QWidget owner;
    owner.resize(420, 360);
    owner.show();
    const struct {
        const char* name;
        std::function<std::unique_ptr<QDialog>(QWidget*)> make;
    } dialogs[] = {
        {"text", [&](QWidget* o) { return std::make_unique<TextDialog>(side.context(), TextDialog::ChooseFont{}, o); }},
        {"hot spot", [&](QWidget* o) { return std::make_unique<HotSpotDialog>(side.context(), o); }},
        {"size", [&](QWidget* o) { return std::make_unique<SizeDialog>(side.context(), o); }},
        {"about", [&](QWidget* o) { return std::make_unique<AboutDialog>(QStringLiteral("1.0"), side.context(), o); }},
    };
    for (const auto& [name, make] : dialogs) {
        const std::unique_ptr<QDialog> dialog = make(&owner);
        // Two places of the owner, neither the screen's middle; the dialog is shown again at the second.
        for (const QPoint at : {QPoint(10, 20), QPoint(200, 120)}) {
            owner.move(at);
            dialog->show();
            EXPECT_TRUE(CentredOn(*dialog, owner))
                << name << " at " << dialog->frameGeometry().center().x() << "," << dialog->frameGeometry().center().y()
                << ", owner's middle " << owner.frameGeometry().center().x() << "," << owner.frameGeometry().center().y();
            dialog->hide();
        }
    }
}
