#pragma once
// The main window: owns the document, the editing session and the parts that
// show and change them; lays them out, declares every menu item and named
// button once (MainWindowCommands.cpp) and wires the parts, which never reach
// each other: they talk through the session's notices or signals connected here.
#include <QByteArray>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "app/LanguageTexts.h"
#include "core/document.h"
#include "tools/edit_session.h"

class AnimatedCursorCommands;
class Canvas;
class CommandTable;
class EditCommands;
class EffectsCommands;
class ExtractCommand;
class FamilyStrip;
class FileCommands;
class HelpCommands;
class IconSizeCommand;
class LanguageMenu;
class PalettePanel;
class QLabel;
class RecentFiles;
class StatusReadouts;
class ToolBox;
struct CommandRow;
struct DialogContext;
struct WindowAreas;

namespace gw::platform {
class UserPrompts;
}

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    struct Options {
        QString commandLine;                           // the arguments after the program name, joined
        gw::platform::UserPrompts* prompts = nullptr;  // message boxes; the real ones when null
        bool checkDisplay = true;
    };
    explicit MainWindow(Options options, QWidget* parent = nullptr);
    ~MainWindow() override;

    bool start();  // after construction; false when the program must end (the display check)
    // A later start: the window comes to the front and opens the file its arguments
    // name (from its working folder) after the save question; without a file, nothing more.
    void receiveLaterStart(const QByteArray& workingDir, const QList<QByteArray>& arguments);

    const gw::core::Document& document() const { return document_; }
    gw::tools::EditSession& session() { return session_; }
    QString message(int index) const { return texts_.message(index); }  // of the current language
    void refreshGrid();  // the grid and the actual-size view, from the document
    // The key table: `key` 'A'..'Z' or a tools/hot_keys.h constant; false for a key it lacks.
    bool runHotKey(int key, int shift);

    CommandTable& commandTable() { return *commands_; }
    Canvas& canvas() { return *canvas_; }
    PalettePanel& palettePanel() { return *palette_; }
    StatusReadouts& statusReadouts() { return *status_; }
    FamilyStrip& familyStrip() { return *familyStrip_; }
    FileCommands& fileCommands() { return *files_; }
    RecentFiles& recentFiles() { return *recent_; }
    EditCommands& editCommands() { return *edit_; }
    EffectsCommands& effectsCommands() { return *effects_; }
    LanguageMenu& languageMenu() { return *language_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    std::vector<CommandRow> commandRows();
    WindowAreas buildAreas();
    void buildParts(const WindowAreas& areas);
    void polishWidgets();
    void layOut(const WindowAreas& areas);
    QWidget* buildToolBar(QWidget* area);
    QWidget* buildHiddenControls(QWidget* area);
    void connectParts();
    // The View menu's toggle: the key colour as the checkerboard, remembered.
    void showKeyAsChecker();
    // Start-up work the first picture does not need (settings and recent-list writes,
    // asking the clipboard) waits until it is painted; after start-up, work runs at once.
    void afterFirstPaint(std::function<void()> work);
    void runWaitingWork();
    void fileUsed(const QString& path);
    void languageChanged();
    void showPath();
    bool closeSteps();  // false when the user cancelled
    DialogContext dialogContext();
    gw::platform::UserPrompts& prompts();

    Options options_;
    std::unique_ptr<gw::platform::UserPrompts> ownPrompts_;
    gw::core::Document document_;
    gw::tools::EditSession session_{document_};
    LanguageTexts texts_;
    QString skin_;
    CommandTable* commands_ = nullptr;
    LanguageMenu* language_ = nullptr;
    Canvas* canvas_ = nullptr;
    ToolBox* toolBox_ = nullptr;
    StatusReadouts* status_ = nullptr;
    FamilyStrip* familyStrip_ = nullptr;
    PalettePanel* palette_ = nullptr;
    FileCommands* files_ = nullptr;
    ExtractCommand* extract_ = nullptr;
    RecentFiles* recent_ = nullptr;
    EditCommands* edit_ = nullptr;
    EffectsCommands* effects_ = nullptr;
    HelpCommands* help_ = nullptr;
    IconSizeCommand* iconSize_ = nullptr;
    AnimatedCursorCommands* animatedCursors_ = nullptr;
    QLabel* pathLabel_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    bool starting_ = true;  // until start() is done
    std::vector<std::function<void()>> waitingWork_;
};
