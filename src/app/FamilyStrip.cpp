/*
 * Fills a list widget from the session's image summaries and rebuilds it on each family or image
 * change the session reports. A click reaches choose through the event loop. choose either makes
 * that image current or refreshes to put the mark back when the row is out of range or too large
 * for the grid. The context menu is rebuilt on each request, and its actions call the session's
 * family functions with the indices they captured.
 */
#include "app/FamilyStrip.h"

#include <span>

#include <QListWidget>
#include <QMenu>
#include <QTimer>

#include "app/LanguageTexts.h"
#include "app/WindowAreas.h"
#include "core/geometry.h"
#include "core/icon_family.h"
#include "core/size_choice.h"
#include "tools/edit_session.h"
#include "tools/edit_session_family.h"

namespace {

using gw::core::StoredForm;

// Images are shown at actual size up to this side, larger ones shrunk to it.
constexpr int kShownSide = 64;
// The sizes the context menu adds: the common icon sizes the grid edits.
constexpr int kAddedSides[] = {16, 24, 32, 48, 64};
constexpr StoredForm kForms[] = {StoredForm::Bits1, StoredForm::Bits4, StoredForm::Bits8,
                                 StoredForm::Bits24, StoredForm::Bits32, StoredForm::Png};

// Straight RGBA as the family holds it: in memory R, G, B, A, as Qt's RGBA8888.
QPixmap PixmapOf(const gw::core::FamilyImage& image) {
    // The view wraps the family's pixels without copying them, four bytes per pixel; copy()
    // detaches it so the pixmap outlives the family's buffer.
    const QImage view(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                      image.width * 4, QImage::Format_RGBA8888);
    QImage shown = view.copy();
    // A side over 64 shrinks the image to fit 64 x 64 with its aspect kept: 256 x 128 is shown as
    // 64 x 32.
    if (shown.width() > kShownSide || shown.height() > kShownSide)
        shown = shown.scaled(kShownSide, kShownSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return QPixmap::fromImage(shown);
}

bool GridEdits(const gw::tools::FamilyImageSummary& image) {
    // Both sides must be within kMaxImageSide; a single side over it keeps the image out of the
    // grid.
    return image.width <= gw::core::kMaxImageSide && image.height <= gw::core::kMaxImageSide;
}

// Images with alpha are offered every size up to 256; the others the grid's
// sizes of at most 64.
bool OffersWideSizes(StoredForm form) { return form == StoredForm::Bits32 || form == StoredForm::Png; }

}  // namespace

FamilyStrip::FamilyStrip(gw::tools::EditSession& session, const LanguageTexts& texts, const WindowAreas& areas)
    : QObject(areas.window), session_(session), texts_(texts), list_(new QListWidget(areas.main)) {
    list_->setObjectName(QStringLiteral("lstFamily"));
    list_->setIconSize(QSize(kShownSide, kShownSide));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    list_->setFixedWidth(kShownSide + 110);
    list_->hide();
    // Chosen once the click is over: the choice rebuilds the list, item and all.
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int row = list_->row(item);
        // The row is read while the item still exists, and choose runs after the click because the
        // refresh it causes deletes every item.
        QTimer::singleShot(0, this, [this, row] { choose(row); });
    });
    connect(list_, &QWidget::customContextMenuRequested, this, &FamilyStrip::showMenu);
    session_.addListener([this](unsigned changes) {
        if (changes & (gw::tools::kFamilyChanged | gw::tools::kImageChanged)) refresh();
    });
}

QString FamilyStrip::text(const char* key, const char* english) const {
    return texts_.text("Family", key, QString::fromUtf8(english));
}

void FamilyStrip::applyTexts() { refresh(); }

void FamilyStrip::refresh() {
    const std::vector<gw::tools::FamilyImageSummary> images = gw::tools::ListFamilyImages(session_);
    // The list shows only for a document that saves its whole family and holds more than one
    // image; while hidden, it is not rebuilt.
    list_->setVisible(session_.document().savesWholeFamily() && images.size() > 1);
    if (list_->isHidden()) return;
    const gw::core::IconFamily& family = session_.document().family();
    list_->clear();
    for (std::size_t i = 0; i < images.size(); ++i) {
        const gw::tools::FamilyImageSummary& image = images[i];
        const QString depth = image.form == StoredForm::Png
                                  ? text("Png", "PNG")
                                  : text("Bits", "%1 bits").arg(gw::core::BitsOf(image.form));
        auto* item = new QListWidgetItem(QIcon(PixmapOf(family.image(i))),
                                         QStringLiteral("%1 × %2\n%3").arg(image.width).arg(image.height).arg(depth));
        if (!GridEdits(image)) {
            // An image too large for the grid stays listed but cannot be selected, and its tooltip
            // says why.
            item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
            item->setToolTip(text("TooLarge", "Kept and saved as it is: the grid edits images of up to 256 pixels."));
        }
        list_->addItem(item);
        if (image.current) list_->setCurrentItem(item);
    }
}

void FamilyStrip::choose(int row) {
    const auto images = gw::tools::ListFamilyImages(session_);
    // Rows are checked against a fresh listing, since the list may have changed since the click.
    if (row < 0 || static_cast<std::size_t>(row) >= images.size() || !GridEdits(images[static_cast<std::size_t>(row)])) {
        refresh();  // the mark goes back to the current image
        return;
    }
    gw::tools::ChooseFamilyImage(session_, static_cast<std::size_t>(row));
}

QMenu* FamilyStrip::menuFor(int row) {
    // The previous menu is deleted here; the new one has the list as its parent.
    delete menu_;
    menu_ = new QMenu(list_);
    menu_->setObjectName(QStringLiteral("mnuFamily"));
    QMenu* add = menu_->addMenu(text("AddSize", "&Add Size"));
    const std::size_t current = session_.document().currentIndex();
    // A 32-bit or PNG current image is offered kWidePresetSizes, any other form kAddedSides.
    const bool wide = OffersWideSizes(session_.document().family().image(current).form);
    for (const int side : wide ? std::span<const int>(gw::core::kWidePresetSizes) : std::span<const int>(kAddedSides)) {
        add->addAction(QStringLiteral("%1 × %1").arg(side), this, [this, side, current] {
            // The form is read again when the action fires, so a change of form after the menu was
            // built is followed.
            const StoredForm form = session_.document().family().image(current).form;
            gw::tools::AddFamilyImage(session_, side, side, form, current);
        });
    }
    // With no image under the pointer, Add Size is the only entry.
    if (row < 0) return menu_;
    const auto index = static_cast<std::size_t>(row);
    QAction* duplicate = menu_->addAction(text("Duplicate", "&Duplicate"), this,
                                          [this, index] { gw::tools::DuplicateFamilyImage(session_, index); });
    // Duplicate is enabled only for an image the grid edits, Remove only while more than one image
    // remains.
    duplicate->setEnabled(GridEdits(gw::tools::ListFamilyImages(session_)[index]));
    QAction* remove = menu_->addAction(text("Remove", "&Remove"), this,
                                       [this, index] { gw::tools::RemoveFamilyImage(session_, index); });
    remove->setEnabled(session_.document().family().size() > 1);
    QMenu* forms = menu_->addMenu(text("StoredAs", "&Stored As"));
    const StoredForm stored = session_.document().family().image(index).form;
    for (const StoredForm form : kForms) {
        const QString name =
            form == StoredForm::Png ? text("Png", "PNG") : text("Bits", "%1 bits").arg(gw::core::BitsOf(form));
        QAction* action = forms->addAction(name, this, [this, index, form] {
            gw::tools::ChangeFamilyImageForm(session_, index, form);
        });
        action->setCheckable(true);
        action->setChecked(form == stored);
    }
    return menu_;
}

void FamilyStrip::showMenu(const QPoint& at) {
    QListWidgetItem* item = list_->itemAt(at);
    // With no item under the pointer the row is -1, and the menu pops up at the pointer in screen
    // coordinates.
    menuFor(item ? list_->row(item) : -1)->popup(list_->viewport()->mapToGlobal(at));
}
