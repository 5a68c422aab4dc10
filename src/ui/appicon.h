#pragma once
// The program's identity on the desktop: the application id that names its desktop entry,
// and its icon, the same picture as the installed one.

#include <QIcon>
#include <QString>

namespace trindel::ui {

// The reverse-DNS id that names the desktop entry, the icon and the AppStream metadata.
QString applicationId();

// The icon, drawn from the built-in SVG at the sizes that desktops ask for.
QIcon applicationIcon();

}  // namespace trindel::ui
