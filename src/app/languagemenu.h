#pragma once

class QMenu;
class QWidget;

namespace tavlo {

// Adds the "Language" submenu to the menu: the system's language, English
// and Deutsch, one of them checked, the choice kept in the settings. The
// texts change at the next start, which a note beside the window says.
QMenu* addLanguageMenu(QMenu* menu, QWidget* window);

} // namespace tavlo
