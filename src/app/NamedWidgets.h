#pragma once
// Small factories for controls that the language files, the skin and the
// tests address by objectName.
#include <QLabel>
#include <QLatin1String>
#include <QLineEdit>
#include <QPushButton>

template <class Widget>
Widget* Named(const char* name, QWidget* parent) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

inline QLabel* NamedLabel(const char* name, QWidget* parent) { return Named<QLabel>(name, parent); }

// A dialog's command button, wide enough for its translated captions.
inline QPushButton* DialogButton(const char* name, QWidget* parent) {
    auto* button = Named<QPushButton>(name, parent);
    button->setMinimumWidth(88);
    return button;
}

// A read-only text box that never takes the focus.
inline QLineEdit* ReadOut(const char* name, QWidget* parent) {
    auto* box = Named<QLineEdit>(name, parent);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}
