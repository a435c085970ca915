/*
 * Turns a training game's kind into the translated texts for its name and its variants, looked up
 * at each call in the context "TrainingGame", so they follow the translators installed at that
 * moment.
 */
#include "base/trainingkinds.h"

#include <QCoreApplication>

namespace tavlo {

QString trainingName(TrainingKind kind)
{
    switch (kind) {
    case TrainingKind::AroundTheClock:
        return QCoreApplication::translate("TrainingGame", "Around the Clock");
    case TrainingKind::Bobs27:
        return QCoreApplication::translate("TrainingGame", "Bob's 27");
    case TrainingKind::Checkout:
        return QCoreApplication::translate("TrainingGame", "Checkout Practice");
    case TrainingKind::Doubles:
        return QCoreApplication::translate("TrainingGame", "Doubles");
    }
    // Reached only by a value outside the enumeration.
    return {};
}

QStringList trainingVariantNames(TrainingKind kind)
{
    // The position in a list is the variant's number, so the order must match the enums:
    // CheckoutRange::From101To170 is 2, and entry 2 is "101-170". Bobs27 gives an empty list.
    switch (kind) {
    case TrainingKind::AroundTheClock:
        return {QCoreApplication::translate("TrainingGame", "Any"),
                QCoreApplication::translate("TrainingGame", "Doubles Only"),
                QCoreApplication::translate("TrainingGame", "Trebles Only")};
    case TrainingKind::Bobs27:
        return {};
    case TrainingKind::Checkout:
        return {QCoreApplication::translate("TrainingGame", "41-60"),
                QCoreApplication::translate("TrainingGame", "61-100"),
                QCoreApplication::translate("TrainingGame", "101-170"),
                QCoreApplication::translate("TrainingGame", "All Finishes")};
    case TrainingKind::Doubles:
        return {QCoreApplication::translate("TrainingGame", "D20 to D1 and Bull"),
                QCoreApplication::translate("TrainingGame", "Favourite Doubles")};
    }
    return {};
}

} // namespace tavlo
