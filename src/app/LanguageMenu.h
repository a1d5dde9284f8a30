#pragma once
// The language list beside the tool bar: every language file with its flag.
// Choosing one loads its texts, gives them to the window and remembers the
// choice in the settings.
#include <QObject>
#include <QString>

class LanguageTexts;
class QComboBox;
class QLabel;
class QWidget;

class LanguageMenu : public QObject {
    Q_OBJECT
public:
    LanguageMenu(LanguageTexts& texts, QWidget* window);

    QLabel* label() const { return label_; }
    QComboBox* list() const { return list_; }

    // At start: the language the settings name (a missing file leaves every
    // text empty while the list shows its first entry).
    void start();
    void setLanguage(const QString& name);
    const QString& languageName() const;

signals:
    // The window has the new texts; parts with texts of their own write them again.
    void languageChanged();

private:
    void fillList();
    void apply();

    LanguageTexts& texts_;
    QWidget* window_;
    QLabel* label_ = nullptr;
    QComboBox* list_ = nullptr;
};
