/*
 * Walks every child object of a window once and gives each named one the text stored under the
 * window's section and the object's name. The control's type chooses how the text is applied.
 * Objects that are deleted while other texts are being set are skipped.
 */
#include "app/ApplyLanguage.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QWidget>

#include "language/language_pack.h"
#include "platform/skin.h"

namespace {

QString Text(const gw::language::IniFile& file, const std::string& window, const QString& key) {
    return QString::fromStdString(gw::language::ControlText(file, window, key.toStdString()));
}

}  // namespace

void ApplyLanguage(QWidget* window, const gw::language::IniFile& file) {
    // The window's objectName is the language-file section for the caption and for every control.
    const std::string name = window->objectName().toStdString();
    window->setWindowTitle(QString::fromStdString(gw::language::WindowCaption(file, name)));

    // Setting a text may make Qt replace helper objects of a control (a
    // language change rebuilds some of them), so each is looked at only
    // while it still exists.
    QList<QPointer<QObject>> objects;
    // The list is taken before any text is set; the QPointer entries read null for objects deleted
    // during the loop.
    for (QObject* object : window->findChildren<QObject*>()) objects.append(object);
    for (const QPointer<QObject>& guarded : objects) {
        QObject* object = guarded.data();
        if (object == nullptr) continue;
        const QString key = object->objectName();
        // Unnamed objects and Qt's own internal ones are skipped.
        if (key.isEmpty() || key.startsWith(QLatin1String("qt_"))) continue;
        if (auto* menu = qobject_cast<QMenu*>(object)) {
            menu->setTitle(Text(file, name, key));
        } else if (auto* action = qobject_cast<QAction*>(object)) {
            const QString value = Text(file, name, key);
            // The separator state is set on each pass, so a later language with real text turns a
            // separator back into an item.
            action->setSeparator(value == QLatin1String("-"));
            if (!action->isSeparator()) action->setText(value);
        } else if (auto* label = qobject_cast<QLabel*>(object)) {
            label->setText(Text(file, name, key));
        } else if (auto* frame = qobject_cast<QGroupBox*>(object)) {
            frame->setTitle(Text(file, name, key));
        } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
            // Skin buttons keep whatever text they have.
            if (button->property(gw::platform::kSkinButtonProperty).toBool()) continue;
            button->setText(Text(file, name, key));
            button->update();
        } else if (auto* line = qobject_cast<QLineEdit*>(object)) {
            line->setText(Text(file, name, key));
        } else if (auto* box = qobject_cast<QPlainTextEdit*>(object)) {
            box->setPlainText(Text(file, name, key));
        }
    }
}
