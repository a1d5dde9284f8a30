#pragma once
// Pictures of the tool-box and tool-bar buttons, drawn as vectors so they stay
// sharp at any scale, and drawn only when shown.
#include <QIcon>
#include <QString>

QIcon SkinIcon(const QString& buttonName);
