#pragma once

#include <QtGlobal>

#include <array>
#include <vector>

namespace tavlo {

// The picture of a dot as schema step 6 wrote it into every file of
// versions 6 to 8 (the table tilestamps, which step 9 drops again). The
// step writes the same rows whatever this program paints today, so the dot
// is frozen here as it was painted then.
//
// For a cell whose numbered x and y are u and v (each the board pixel's
// plus 1024), phase 16 * (u mod 16) + v mod 16, a dot in square `square`
// of 1/4 pixel covers `pixels` of the tile of 16 x 16 picture pixels
// (u / 16 + across, down - v / 16): in quarter k, bit 16 * r + c is the
// pixel of row 4k + r and column c of the tile.
struct FrozenTileStamp {
    int phase = 0;
    int square = 0;
    int across = 0;
    int down = 0;
    std::array<quint64, 4> pixels{};
};
std::vector<FrozenTileStamp> frozenTileStamps();

// The number step 6 gave the tile in a column and row of tiles counted from
// the picture's top left, which may lie off the picture.
constexpr int frozenTileNumber(int column, int row)
{
    return (row + 256) * 1024 + column + 256;
}

} // namespace tavlo
