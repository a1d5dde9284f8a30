#pragma once
// The strip of the document's images beside the grid: each image with its
// size and depth, the current one marked. A click chooses the image the grid
// edits; the context menu adds a size (made from the current image), and
// duplicates, removes or changes the stored form of the image under the
// pointer. The strip shows for a document of several images only, so a
// document of one image looks as it always has.
#include <QObject>
#include <QString>

class LanguageTexts;
class QListWidget;
class QMenu;
class QPoint;
struct WindowAreas;

namespace gw::tools {
class EditSession;
}

class FamilyStrip : public QObject {
    Q_OBJECT
public:
    FamilyStrip(gw::tools::EditSession& session, const LanguageTexts& texts, const WindowAreas& areas);

    QListWidget* list() const { return list_; }
    // The texts of the current language.
    void applyTexts();
    // The context menu for the image in row `row` (no image: -1), made anew each time.
    QMenu* menuFor(int row);

private:
    void refresh();
    void choose(int row);
    void showMenu(const QPoint& at);
    QString text(const char* key, const char* english) const;

    gw::tools::EditSession& session_;
    const LanguageTexts& texts_;
    QListWidget* list_ = nullptr;
    QMenu* menu_ = nullptr;
};
