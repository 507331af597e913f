#pragma once
// Renders a window to a PNG file for the screenshot tool.

#include <QString>
#include <QWidget>

namespace tk {

// Lays `w` out at `size`, renders it and writes folder/name.png; returns false on failure.
bool SaveScreenshot(QWidget* w, QSize size, const QString& folder, const QString& name);

} // namespace tk
