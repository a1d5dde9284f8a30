#pragma once
// The canvas: the zoomed grid and the actual-size view in its frame. It
// turns pointer events on the grid into the tools' work (through the
// session's pointer controller), shows the quick feedback of a stroke and
// the rubber band of a shape, opens the text dialog for the text tool, and
// redraws both views whenever the session announces a new image.
#include <QObject>
#include <optional>
#include <string>

#include "app/LocalizedDialog.h"
#include "core/image.h"
#include "tools/pointer_types.h"

class GridView;
class LanguageTexts;
class QBoxLayout;
class QFrame;
class QPainter;
class RealView;
class TextDialog;

namespace gw::tools {
class EditSession;
}

class Canvas : public QObject {
    Q_OBJECT
public:
    Canvas(gw::tools::EditSession& session, const LanguageTexts& texts, DialogContext dialogs, QWidget* window);

    GridView* grid() const { return grid_; }
    RealView* real() const { return real_; }
    // The "Actual Size" caption and the actual-size view in its red frame.
    void addPreviewTo(QBoxLayout* column);
    // Redraws the grid and the actual-size view from the document.
    void refresh();
    // The read-out labels of the current language for the pointer handlers.
    void applyTexts();

signals:
    void pointerReadouts(const std::string& position, const std::string& color);
    void fileDropped(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void press(int x, int y, int button);
    void move(int x, int y, int buttons);
    void release(int x, int y, int button);
    void show(const gw::tools::PointerResult& result);
    void paintPreview(QPainter& painter) const;
    void placeText(const gw::tools::TextRequest& request);
    void placeFrame();
    void toolChosen();

    gw::tools::EditSession& session_;
    const LanguageTexts& texts_;
    DialogContext dialogs_;
    QWidget* window_;
    GridView* grid_ = nullptr;
    QWidget* previewArea_ = nullptr;
    QFrame* frame_ = nullptr;
    RealView* real_ = nullptr;
    TextDialog* textDialog_ = nullptr;
    gw::core::Image gridPixels_;
    std::optional<gw::tools::ShapePreview> preview_;
};
