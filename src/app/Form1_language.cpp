// Form1: the language list, switching languages, and the recent-files menu texts.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QToolButton>

#include "app/ApplyLanguage.h"
#include "app/Form1.h"
#include "app/AppSettings.h"
#include "platform/data_paths.h"

// Rebuilds the list from the *.ini files in the languages folder, sorted by name. Signals are
// blocked so that clearing and refilling the list does not switch the language.
void Form1::Load_Language() {
    const QSignalBlocker block(LstLang_);
    LstLang_->clear();
    const QDir folder(gw::platform::LanguagesDir());
    const QStringList files = folder.entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name);
    int selected = -1;
    for (const QString& file : files) {
        const QString name = file.left(file.size() - 4);
        // A .bmp with the same base name becomes the entry's flag; for example, "English.ini"
        // shows as "English" with the picture from "English.bmp".
        const QString flag = folder.filePath(name + QStringLiteral(".bmp"));
        QIcon icon;
        if (QFileInfo::exists(flag)) icon = QIcon(QPixmap::fromImage(QImage(flag)));
        LstLang_->addItem(icon, name);
        if (name == LanguageName_) selected = LstLang_->count() - 1;
    }
    // A saved language whose file is gone: the first entry is selected, while
    // the name and file stay as saved.
    if (selected < 0 && LstLang_->count() > 0) selected = 0;
    // With no language files, selected stays -1 and the list has no current entry.
    LstLang_->setCurrentIndex(selected);
}

// An empty name is ignored. Otherwise the texts are loaded and applied, the choice is saved, the
// list is synced without emitting signals, and the recent files are relabelled.
void Form1::setLanguage(const QString& name) {
    if (name.isEmpty()) return;
    LanguageName_ = name;
    LanguageFile_ = gw::platform::LanguageFilePath(name);
    languageFile_ = gw::language::IniFile::Load(LanguageFile_.toStdString());
    applyLanguageTexts();
    AppSettings().setLanguage(LanguageName_);
    const int index = LstLang_->findText(name);
    if (index >= 0 && LstLang_->currentIndex() != index) {
        const QSignalBlocker block(LstLang_);
        LstLang_->setCurrentIndex(index);
    }
    LoadRecentFiles();
}

void Form1::applyLanguageTexts() {
    ApplyLanguage(this, languageFile_);
    messages_ = gw::language::LoadMessages(languageFile_);
    // Messages 28 and 38 become the read-out texts, but only once a controller exists.
    if (controller_) controller_->setReadoutTexts({messages_[28], messages_[38]});
    writeTransparentLabel();
    for (auto it = skinButtons_.begin(); it != skinButtons_.end(); ++it)
        it.value()->setToolTip(QString::fromStdString(gw::language::GetToolTip(languageFile_, it.key().toStdString())));
    refreshLiveTexts();
}

void Form1::LoadRecentFiles() { applyRecentFiles(gw::settings::LoadRecentFiles(AppSettings().store())); }

void Form1::AddRecentFile(const QString& path) {
    applyRecentFiles(gw::settings::AddRecentFile(AppSettings().store(), path.toStdString()));
}

void Form1::applyRecentFiles(const gw::settings::RecentFilesMenu& menu) {
    for (int i = 0; i < gw::settings::kRecentFileCount; ++i) {
        QAction* action = recentFiles_[i];
        const auto& entry = menu[static_cast<std::size_t>(i)];
        QString caption = QString::fromStdString(entry.caption);
        // Ampersands are doubled so that a caption such as "A&B.ico" shows literally instead of
        // marking a shortcut key.
        action->setText(caption.replace(QLatin1Char('&'), QStringLiteral("&&")));
        // The action's data carries the entry's path, separate from the shown caption.
        action->setData(QString::fromStdString(entry.path));
        action->setEnabled(entry.enabled);
        action->setVisible(entry.visible);
    }
}
