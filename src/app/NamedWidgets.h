#pragma once
// Small factories for controls that the language files address by objectName.
#include <QHBoxLayout>
#include <QLabel>
#include <QLatin1String>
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

// The OK and Cancel buttons of a dialog, right-aligned in a row; OK is the
// default button, so Enter acts as OK.
template <class Dialog>
QHBoxLayout* OkCancelRow(Dialog* dialog, void (Dialog::*onOk)(), void (Dialog::*onCancel)()) {
    auto* ok = DialogButton("cmdOK", dialog);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, dialog, onOk);
    auto* cancel = DialogButton("cmdCancel", dialog);
    QObject::connect(cancel, &QPushButton::clicked, dialog, onCancel);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}
