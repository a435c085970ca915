/*
 * Compares a screen size with the smallest one supported and supplies the translated title and
 * text for a smaller screen. Both limits are inclusive: 800 x 600 passes, 1024 x 599 does not.
 */
#pragma once

#include <QCoreApplication>
#include <QSize>
#include <QString>

namespace tavlo {

// Tavlo! needs a screen of at least 800 x 600 pixels.
inline bool screenLargeEnough(QSize screen)
{
    return screen.width() >= 800 && screen.height() >= 600;
}

inline QString screenTooSmallTitle()
{
    return QCoreApplication::translate("ScreenCheck", "800 x 600 required");
}
inline QString screenTooSmallText()
{
    return QCoreApplication::translate(
        "ScreenCheck",
        "Sorry.\n\nTavlo! Requires 800x600 screen resolution or higher to work properly.\n\n"
        "Please use the Display Settings Control Panel to increase your screen resolution");
}

} // namespace tavlo
