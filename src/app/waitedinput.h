#pragma once

#include "sound/heldinput.h"

class QWidget;

namespace tavlo {

// Which input a waited sound holds: what is given to the widgets of `window`
// and the shortcuts typed while it is the active window. The other windows
// (the chat window, dialogs, message boxes, open menus) always get theirs at
// once.
HeldInput::Rule inputHeldFor(QWidget* window);

} // namespace tavlo
