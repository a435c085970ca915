#pragma once

#include <QString>
#include <QStringList>

namespace tavlo {

// The scored games of Practice mode.
enum class TrainingKind { AroundTheClock, Bobs27, Checkout, Doubles };

// Each kind's variants, numbered from 0 in the order the panel lists them.
enum class ClockVariant { Any, Doubles, Trebles };
enum class CheckoutRange { From41To60, From61To100, From101To170, All };
enum class DoublesOrder { Descending, Favourites };

// A training game as it is chosen and kept: its kind and the variant's
// number (ClockVariant, CheckoutRange or DoublesOrder; 0 for Bob's 27).
struct TrainingChoice {
    TrainingKind kind = TrainingKind::AroundTheClock;
    int variant = 0;
    friend bool operator==(const TrainingChoice&, const TrainingChoice&) = default;
};

// The names the panel and the help page give the games and variants.
QString trainingName(TrainingKind kind);
QStringList trainingVariantNames(TrainingKind kind);

} // namespace tavlo
