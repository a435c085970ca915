#include "store/plotstamps.h"

#include <algorithm>
#include <bit>

namespace tavlo {

namespace {

// What a dot of radius 2 centred in each of the 16 squares of the board
// pixel (0, 0) covered: bit 8 * row + column of the 8 x 8 picture pixels
// whose top left corner is (stampLeft, stampTop). Squares are numbered
// 4 * row + column from the one nearest the board's lower left.
constexpr int stampLeft = 257;
constexpr int stampTop = 256;
constexpr std::array<quint64, 16> squareCovers = {
    0x00000c1e1e1c0000u, 0x00000c1e1e1c0000u, 0x0000183c3c1c0000u, 0x0000183c3c1c0000u,
    0x00000c1e1e1c0000u, 0x0000081c1e1c0000u, 0x0000081c3c1c0000u, 0x0000183c3c1c0000u,
    0x0000001c1e1e0c00u, 0x0000001c1e1c0800u, 0x0000001c3c1c0800u, 0x0000001c3c3c1800u,
    0x0000001c1e1e0c00u, 0x0000001c1e1e0c00u, 0x0000001c3c3c1800u, 0x0000001c3c3c1800u,
};

constexpr int tileSize = 16;
constexpr int cellOffset = 1024;

constexpr int floorDiv(int a, int b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

} // namespace

std::vector<FrozenTileStamp> frozenTileStamps()
{
    std::vector<FrozenTileStamp> stamps;
    for (int phase = 0; phase < tileSize * tileSize; ++phase) {
        // Picture x of the stamp's left column less 16 x (numbered x / 16),
        // and picture y of its top row plus 16 x (numbered y / 16).
        const int left = stampLeft - cellOffset + phase / tileSize;
        const int top = stampTop + cellOffset - phase % tileSize;
        for (int square = 0; square < 16; ++square) {
            const std::size_t first = stamps.size();
            for (quint64 covered = squareCovers[std::size_t(square)]; covered != 0; covered &= covered - 1) {
                const int at = std::countr_zero(covered);
                const int x = left + at % 8;
                const int y = top + at / 8;
                const int across = floorDiv(x, tileSize);
                const int down = floorDiv(y, tileSize);
                const int row = y - down * tileSize;
                auto same = std::find_if(stamps.begin() + qsizetype(first), stamps.end(),
                                         [&](const FrozenTileStamp& s) { return s.across == across && s.down == down; });
                if (same == stamps.end()) {
                    stamps.push_back({phase, square, across, down, {}});
                    same = stamps.end() - 1;
                }
                same->pixels[std::size_t(row / 4)] |= quint64(1) << ((row % 4) * 16 + (x - across * tileSize));
            }
        }
    }
    return stamps;
}

} // namespace tavlo
