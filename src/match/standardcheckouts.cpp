#include "match/checkoutchart.h"

#include <array>

namespace tavlo {

namespace {

// The double-out routes of the printed checkout tables players learn from,
// by score. Under 40 a single leaves a double that halves well when the
// dart lands in its single (D16, D8, D4); from 41 to 60 a single leaves D16
// or D20; from 61 to 98 a treble leaves a double, D16, D20, D8 and D12 where
// a treble allows one; above 100 treble 20 or treble 19 first, and then the
// two-dart route of what is left, so that a player who hits the first dart
// reads on in the same table. 50 is the bull, the one dart that finishes it;
// three-dart routes that leave 50 take it as S10 D20, and the bull finishes
// only 161, 164, 167 and 170, which no other double finishes in three darts.
// "" for a score no three darts finish on a double.
constexpr std::array<const char*, 171> standardRoutes{
    "", "", // 0, 1
    "D1", "S1,D1", "D2", "S1,D2", "D3", "S3,D2", "D4", "S1,D4", "D5", // 2-10
    "S3,D4", "D6", "S5,D4", "D7", "S7,D4", "D8", "S1,D8", "D9", "S3,D8", "D10", // 11-20
    "S5,D8", "D11", "S7,D8", "D12", "S9,D8", "D13", "S11,D8", "D14", "S13,D8", "D15", // 21-30
    "S15,D8", "D16", "S1,D16", "D17", "S3,D16", "D18", "S5,D16", "D19", "S7,D16", "D20", // 31-40
    "S9,D16", "S10,D16", "S11,D16", "S12,D16", "S13,D16", // 41-45
    "S6,D20", "S15,D16", "S16,D16", "S17,D16", "D25", // 46-50
    "S19,D16", "S20,D16", "S13,D20", "S14,D20", "S15,D20", // 51-55
    "S16,D20", "S17,D20", "S18,D20", "S19,D20", "S20,D20", // 56-60
    "T15,D8", "T10,D16", "T13,D12", "T16,D8", "T11,D16", // 61-65
    "T10,D18", "T17,D8", "T20,D4", "T19,D6", "T10,D20", // 66-70
    "T13,D16", "T16,D12", "T19,D8", "T14,D16", "T17,D12", // 71-75
    "T20,D8", "T19,D10", "T18,D12", "T19,D11", "T20,D10", // 76-80
    "T19,D12", "T14,D20", "T17,D16", "T20,D12", "T15,D20", // 81-85
    "T18,D16", "T17,D18", "T20,D14", "T19,D16", "T18,D18", // 86-90
    "T17,D20", "T20,D16", "T19,D18", "T18,D20", "T19,D19", // 91-95
    "T20,D18", "T19,D20", "T20,D19", "T19,S10,D16", "T20,D20", // 96-100
    "T20,S9,D16", "T20,S10,D16", "T19,S6,D20", "T20,S12,D16", "T20,S13,D16", // 101-105
    "T20,S6,D20", "T19,S10,D20", "T20,S16,D16", "T20,S17,D16", "T20,S10,D20", // 106-110
    "T20,S19,D16", "T20,S20,D16", "T20,S13,D20", "T20,S14,D20", "T20,S15,D20", // 111-115
    "T20,S16,D20", "T20,S17,D20", "T20,S18,D20", "T20,S19,D20", "T20,S20,D20", // 116-120
    "T17,T10,D20", "T18,T20,D4", "T20,T13,D12", "T20,T16,D8", "T20,T11,D16", // 121-125
    "T19,T19,D6", "T20,T17,D8", "T18,T14,D16", "T19,T16,D12", "T20,T10,D20", // 126-130
    "T20,T13,D16", "T20,T16,D12", "T20,T19,D8", "T20,T14,D16", "T20,T17,D12", // 131-135
    "T20,T20,D8", "T20,T19,D10", "T20,T18,D12", "T19,T14,D20", "T20,T20,D10", // 136-140
    "T20,T19,D12", "T20,T14,D20", "T20,T17,D16", "T20,T20,D12", "T20,T15,D20", // 141-145
    "T20,T18,D16", "T20,T17,D18", "T20,T20,D14", "T20,T19,D16", "T20,T18,D18", // 146-150
    "T20,T17,D20", "T20,T20,D16", "T20,T19,D18", "T20,T18,D20", "T20,T19,D19", // 151-155
    "T20,T20,D18", "T20,T19,D20", "T20,T20,D19", "", "T20,T20,D20", // 156-160
    "T20,T17,D25", "", "", "T20,T18,D25", "", // 161-165
    "", "T20,T19,D25", "", "", "T20,T20,D25", // 166-170
};

} // namespace

QString standardCheckoutCode(int points)
{
    if (points < 0 || points >= int(standardRoutes.size()))
        return QStringLiteral("");
    return QString::fromLatin1(standardRoutes[points]);
}

Route standardCheckout(int points)
{
    return parseRouteCode(standardCheckoutCode(points));
}

} // namespace tavlo
