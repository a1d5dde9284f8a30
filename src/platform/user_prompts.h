#pragma once
// Message boxes the editor asks or tells through. Windows take a UserPrompts
// so tests can answer them without a person.
#include <QColor>
#include <QString>
#include <optional>

class QWidget;

namespace gw::platform {

enum class Answer { Yes, No, Cancel, Ok };

class UserPrompts {
public:
    virtual ~UserPrompts() = default;
    virtual Answer askYesNoCancel(QWidget* parent, const QString& text, const QString& title) = 0;
    virtual Answer askYesNo(QWidget* parent, const QString& text, const QString& title) = 0;
    virtual void inform(QWidget* parent, const QString& text, const QString& title) = 0;
    virtual void critical(QWidget* parent, const QString& text, const QString& title) = 0;
    // The colour dialog, opened with its custom colours shown; nothing on Cancel.
    virtual std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) = 0;
};

// The real thing: QMessageBox.
class QtUserPrompts : public UserPrompts {
public:
    Answer askYesNoCancel(QWidget* parent, const QString& text, const QString& title) override;
    Answer askYesNo(QWidget* parent, const QString& text, const QString& title) override;
    void inform(QWidget* parent, const QString& text, const QString& title) override;
    void critical(QWidget* parent, const QString& text, const QString& title) override;
    std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) override;
};

}  // namespace gw::platform
