#pragma once

#include "store/backgroundwork.h"

#include <QCoreApplication>

namespace tavlo::test {

// Lets the work started in the background end and hands its outcome back on
// this thread, as the event loop would once it has ended.
inline void letBackgroundWorkEnd()
{
    waitForBackgroundWork();
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace tavlo::test
