#pragma once

#include "board/geometry.h"

#include <QList>
#include <QString>

namespace tavlo {

// The double-out routes the checkout practice shows and aims by. The
// program's checkout chart is read from the database at start-up by the
// match layer; whoever holds it hands it down through this, so the
// practice shows the very routes Play shows.
class CheckoutRoutes {
public:
    virtual ~CheckoutRoutes();
    // The darts of the double-out route that finishes `left` (2 to 170),
    // in order; empty when there is none.
    virtual QList<DartScore> route(int left) const = 0;
    // The route's text as Play shows it ("T20, T19, D12"); empty for none.
    virtual QString text(int left) const = 0;
};

} // namespace tavlo
