#pragma once
// The picture import window `MDIForm1`: the picture pane `frmScroll` (the
// whole picture, scrollable, where an area is dragged or double-clicked) above
// the fitting panel `frmSelect` (the fill and ratio previews, Import and
// Cancel). Its texts come from the language sections MDIForm1, frmScroll and
// frmSelect. It is shown modally; Import is the default button (Enter), Esc,
// Cancel and the close box cancel.
//
// Callers: opening a picture larger than 64 pixels (the target is the size
// the file opens at, iconfile::IconSizeOfPicture) and pasting a picture larger
// than the icon (the target is the icon's size); see PictureImport.
#include <QString>
#include <optional>

#include "app/LocalizedDialog.h"
#include "core/image.h"
#include "import/area_choice.h"
#include "import/import_session.h"

class PictureView;
class PreviewBox;
class QFrame;
class QLabel;
class QRadioButton;
class QScrollBar;

struct ImportRequest {
    // The source picture drawn over the transparent colour; it must outlive
    // the window (no copy is made of it).
    const gw::core::Image* picture = nullptr;
    int iconWidth = 32;
    int iconHeight = 32;
    gw::core::Color transparent = gw::core::kDefaultTransparent;
};

class ImportWindow : public LocalizedDialog {
    Q_OBJECT
public:
    ImportWindow(const ImportRequest& request, DialogContext context, QWidget* parent = nullptr);
    ~ImportWindow() override;

    // Shows the window modally and waits for it: the chosen preview
    // (at most iconWidth x iconHeight pixels), or nothing after Cancel or close.
    static std::optional<gw::core::Image> Run(const ImportRequest& request, DialogContext context,
                                              QWidget* parent = nullptr);

    // The preview Import took; nothing until then.
    const std::optional<gw::core::Image>& result() const { return result_; }
    const gw::import::ImportSession& session() const { return session_; }

    // Import (`Command1`): message 44 while no area is chosen, else the chosen
    // preview is the result and the window closes.
    void importChosen();
    // Cancel (`Command2`).
    void cancel();

    PictureView* pictureView() const { return pictureView_; }

protected:
    void applyLanguageAndSkin() override;
    void prepareShowing() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildPicturePane();
    QWidget* buildFittingPanel();
    void fitToPicture();
    void layOutPane();
    void placePicture();
    void areaChosen(const std::optional<gw::import::PixelArea>& area);
    void showFrame();

    ImportRequest request_;
    gw::import::ImportSession session_;
    gw::import::AreaChoice choice_;
    std::optional<gw::core::Image> result_;
    bool sized_ = false;

    QWidget* picturePane_ = nullptr;
    QFrame* viewport_ = nullptr;
    PictureView* pictureView_ = nullptr;
    QScrollBar* horizontalBar_ = nullptr;
    QScrollBar* verticalBar_ = nullptr;
    QWidget* fittingPanel_ = nullptr;
    PreviewBox* fillPreview_ = nullptr;
    PreviewBox* ratioPreview_ = nullptr;
    QRadioButton* fillOption_ = nullptr;
    QRadioButton* ratioOption_ = nullptr;
    QLabel* targetSizeLabel_ = nullptr;
    QLabel* transparentLabel_ = nullptr;
};
