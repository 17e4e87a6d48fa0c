#pragma once

#include <QIcon>
#include <QString>

namespace aisset::ui {

// An icon drawn from an SVG file by the SVG library the window links anyway.
// QIcon would look for its SVG plugin among the icon plugins and load it, a
// few milliseconds at the start for the window's one icon. The pictures are
// those of that plugin: the drawing as large as fits, centred, in its own
// proportions, on a transparent ground.
QIcon svgIcon(const QString &file);

} // namespace aisset::ui
