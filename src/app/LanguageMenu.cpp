#include "app/LanguageMenu.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "app/AppSettings.h"
#include "app/LanguageTexts.h"
#include "app/NamedWidgets.h"
#include "app/WindowAreas.h"
#include "language/ini_file.h"
#include "platform/data_paths.h"
#include "platform/user_prompts.h"
#include "platform/qt_image.h"
#include "platform/qt_translations.h"

LanguageMenu::LanguageMenu(LanguageTexts& texts, gw::platform::UserPrompts& prompts, const WindowAreas& areas)
    : QObject(areas.window), texts_(texts), prompts_(prompts), window_(areas.window) {
    label_ = NamedLabel("lbllang", areas.main);
    list_ = Named<QComboBox>("LstLang", areas.main);
    list_->setMinimumWidth(120);
    connect(list_, &QComboBox::activated, this, [this](int index) {
        if (index >= 0) setLanguage(list_->itemData(index).toString());
    });
}

const QString& LanguageMenu::languageName() const { return texts_.name(); }

void LanguageMenu::start() {
    const QString name = AppSettings().language();
    texts_.load(name);
    fillList();
    apply();
    tellIfUnusable();
}

void LanguageMenu::setLanguage(const QString& name) {
    if (name.isEmpty()) return;
    texts_.load(name);
    AppSettings().setLanguage(name);
    selectShownLanguage();
    apply();
    tellIfUnusable();
}

void LanguageMenu::selectShownLanguage() {
    const int index = list_->findData(texts_.name());
    if (index >= 0 && list_->currentIndex() != index) {
        const QSignalBlocker block(list_);
        list_->setCurrentIndex(index);
    }
}

void LanguageMenu::tellIfUnusable() {
    if (texts_.unusable().isEmpty()) return;
    const QString text = texts_.text("Notices", "LanguageMissing",
                                     QStringLiteral("The language file for %1 is missing or cannot be read. "
                                                    "Glyphwright shows its texts in English."));
    const QString title = texts_.text("Notices", "LanguageMissingTitle", QStringLiteral("Language"));
    prompts_.inform(window_, text.arg(texts_.unusable()), title);
}

void LanguageMenu::apply() {
    // Qt's own texts first (message-box buttons, file, colour and font
    // dialogs, shortcut names in the menus); without a translation for the
    // language they stay English.
    const QString locale = gw::platform::LocaleForLanguage(
        texts_.name(), QString::fromStdString(texts_.file().value("Language", "Locale", "")));
    gw::platform::InstallQtTranslations(locale);
    texts_.applyTo(window_);
    emit languageChanged();
}

void LanguageMenu::fillList() {
    const QSignalBlocker block(list_);
    list_->clear();
    const QDir folder(gw::platform::LanguagesDir());
    // The ".ini" files, in any case, by name; matched here rather than by a
    // name filter, which would compile a regular expression.
    QStringList files = folder.entryList(QDir::Files, QDir::Name);
    files.removeIf([](const QString& file) {
        return file.size() <= 4 || !file.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive);
    });
    int selected = -1;
    for (const QString& file : files) {
        const QString name = file.left(file.size() - 4);
        const QString flag = folder.filePath(name + QStringLiteral(".bmp"));
        QIcon icon;
        if (QFileInfo::exists(flag)) icon = QIcon(QPixmap::fromImage(gw::platform::ReadBmpFile(flag)));
        // Each language is listed by its own name; the file's name stands in without one.
        const auto ownName =
            gw::language::IniFile::Load(folder.filePath(file).toStdString()).value("Language", "Name");
        list_->addItem(icon, ownName && !ownName->empty() ? QString::fromStdString(*ownName) : name, name);
        if (name == texts_.name()) selected = list_->count() - 1;
    }
    // A saved language whose file is gone: English stands in for it and is
    // selected (else the first entry), while the setting stays as saved.
    if (selected < 0 && list_->count() > 0) selected = 0;
    list_->setCurrentIndex(selected);
}
