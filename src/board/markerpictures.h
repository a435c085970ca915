#pragma once

#include <QImage>

namespace tavlo {

// Which player's darts a flight picture belongs to.
enum class Flights { Blue, Black };

inline constexpr int flightPictureCount = 12;
inline constexpr int dartMarkerSize = 60;
inline constexpr int targetMarkerSize = 16;

// Every picture is painted for a device pixel ratio: an image of its size
// times the ratio in device pixels, with that device pixel ratio set, so it
// covers the same picture pixels and is as sharp as the screen allows. At 1
// it is the plain picture.

// A dart seen from behind, 60 x 60 with a transparent background: the flights
// around the shaft, whose end (the centre of the picture) is where the dart
// is. Index 0 to 11; the pictures differ only in looks (the flights' turn and
// small differences of shape), never in meaning.
QImage flightPicture(Flights set, int index, qreal ratio = 1.0);

// The three 16 x 16 target pictures, one per dart of a turn (index 0 to 2),
// distinct from each other, transparent around a mark centred on the picture.
QImage targetPicture(int index, qreal ratio = 1.0);

// The mark pictures of the cricket score board: one mark (a slash), two
// (a cross) and three (a circled cross), 24 x 20, transparent, drawn in the
// board's text colour. count is 1 to 3.
QImage cricketHashPicture(int count, qreal ratio = 1.0);

} // namespace tavlo
