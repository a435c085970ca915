#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>

class QPainter;

namespace tavlo {

// Colours of the painted dartboard.
namespace boardcolour {
inline const QColor backdrop{0x40, 0x00, 0x00};   // the picture's corners, as the main window
inline const QColor surround{0x10, 0x10, 0x10};   // the black number ring outside the doubles
inline const QColor darkBed{0x1a, 0x1a, 0x1a};    // black single beds
inline const QColor lightBed{0xf3, 0xe6, 0xc4};   // cream single beds
inline const QColor red{0xd3, 0x20, 0x2a};        // doubles and trebles next to black beds, inner bull
inline const QColor green{0x12, 0x8a, 0x3c};      // doubles and trebles next to cream beds, outer bull
inline const QColor wire{0xc8, 0xc8, 0xc8};       // ring wires and wedge wires
inline const QColor numbers{0xff, 0xff, 0xff};
} // namespace boardcolour

// Paints the 520 x 520 dartboard. Every pixel inside the outer wire has the
// colour of the area that scores the board point at that pixel
// (pictureToBoard of the pixel's integer position), so what the player sees
// under the pointer is exactly what a dart there scores. The numbers stand in
// the band outside radius 202. Needs a QGuiApplication for the fonts.
QImage renderBoardImage();

// The board for a screen of this device pixel ratio: at 1 the picture above;
// at any other ratio an image of 520 x ratio device pixels (its device pixel
// ratio set, so it still covers 520 x 520 picture pixels) with the beds and
// wires painted as smooth shapes from the ring and segment tables, as sharp
// as the text beside it. The shapes lie where the picture's pixels do: the
// pixel at picture point (px, py) shows board point (px - 260, 260 - py).
QImage renderBoardImage(qreal ratio);

// The beds, wires and bulls painted as shapes over a painter in picture
// coordinates; what renderBoardImage paints inside the number ring at
// ratios other than 1.
void paintBoardBeds(QPainter& painter);

// The board painted once for the whole run (the picture and the icon share it).
const QImage& boardImage();
// The board painted once per device pixel ratio.
const QImage& boardImage(qreal ratio);

// The board as a round icon of size x size pixels: the picture scaled down,
// transparent outside the black number ring. Needs a QGuiApplication.
QImage renderBoardIcon(int size);
// The same for a screen of this device pixel ratio: size x ratio device
// pixels, its device pixel ratio set; at 1 the icon above.
QImage renderBoardIcon(int size, qreal ratio);

// The same board as a scalable SVG document in the 520 x 520 picture's
// coordinates, drawn from the ring and segment tables in the same colours.
QByteArray boardSvg();

// The colour renderBoardImage gives to a board point inside radius 202.
QColor boardAreaColour(double x, double y);

} // namespace tavlo
