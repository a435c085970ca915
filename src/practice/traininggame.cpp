/*
 * Turns a stored choice of training game into a live rules object, and supplies the names, target
 * wording and hit test that go with it. A choice carries its variant as a plain number, so the
 * factory checks the number against the kind before casting it and answers null when the two do
 * not fit. The texts are looked up through Qt's translation at the time of the call, so they
 * follow the language then installed.
 */
#include "practice/traininggame.h"

#include "practice/aroundtheclock.h"
#include "practice/bobs27.h"
#include "practice/checkoutpractice.h"
#include "practice/checkoutroutes.h"
#include "practice/doublestraining.h"

#include <QCoreApplication>

namespace tavlo {

TrainingGame::~TrainingGame() = default;

CheckoutRoutes::~CheckoutRoutes() = default;

QString TrainingGame::routeText(const QList<BoardPoint>&) const
{
    return {};
}

std::unique_ptr<TrainingGame> makeTrainingGame(TrainingChoice choice, RandomSource& random)
{
    // With null routes the checkout practice falls back on its own aiming rules; the other kinds
    // never receive the routes.
    return makeTrainingGame(choice, random, nullptr);
}

std::unique_ptr<TrainingGame> makeTrainingGame(TrainingChoice choice, RandomSource& random,
                                               const CheckoutRoutes* routes)
{
    switch (choice.kind) {
    case TrainingKind::AroundTheClock:
        // The cast below would accept any number, so the range is checked first: Trebles is 2,
        // which makes 3 or -1 give null instead of an unnamed variant.
        if (choice.variant < 0 || choice.variant > int(ClockVariant::Trebles))
            return nullptr;
        return std::make_unique<AroundTheClock>(ClockVariant(choice.variant));
    case TrainingKind::Bobs27:
        if (choice.variant != 0)
            return nullptr;
        return std::make_unique<Bobs27>();
    case TrainingKind::Checkout:
        if (choice.variant < 0 || choice.variant > int(CheckoutRange::All))
            return nullptr;
        return std::make_unique<CheckoutPractice>(CheckoutRange(choice.variant), random, routes);
    case TrainingKind::Doubles:
        if (choice.variant < 0 || choice.variant > int(DoublesOrder::Favourites))
            return nullptr;
        return std::make_unique<DoublesTraining>(DoublesOrder(choice.variant));
    }
    // Reached only by a kind outside the four enumerators, such as one cast from an unknown
    // number.
    return nullptr;
}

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
    return {};
}

QStringList trainingVariantNames(TrainingKind kind)
{
    // A name's position is its variant number, so each list must keep the order of its enum:
    // "Trebles Only" stands at index 2 because ClockVariant::Trebles is 2.
    switch (kind) {
    case TrainingKind::AroundTheClock:
        return {QCoreApplication::translate("TrainingGame", "Any"),
                QCoreApplication::translate("TrainingGame", "Doubles Only"),
                QCoreApplication::translate("TrainingGame", "Trebles Only")};
    case TrainingKind::Bobs27:
        // An empty list means there is nothing to choose; the factory accepts only variant 0 here.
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

bool hitsTrainingTarget(DartScore dart, TrainingTarget target)
{
    // The inner bull is settled here, by number and multiplier together, before the general ring
    // rule is asked.
    if (target.value == bullNumber && target.ring == TargetRing::Double)
        return dart.number == bullNumber && dart.multiplier == 2;
    return hitsTarget(dart, target.ring, target.value);
}

QString trainingTargetText(TrainingTarget target)
{
    // The bull comes first because its wording has no number: every ring but Single reads as the
    // inner bull.
    if (target.value == bullNumber) {
        return target.ring == TargetRing::Single ? QCoreApplication::translate("TrainingGame", "Bull")
                                                 : QCoreApplication::translate("TrainingGame", "Inner Bull");
    }
    switch (target.ring) {
    case TargetRing::Single:
        return QString::number(target.value);
    case TargetRing::Double:
        return QCoreApplication::translate("TrainingGame", "Double %1").arg(target.value);
    case TargetRing::Triple:
        return QCoreApplication::translate("TrainingGame", "Triple %1").arg(target.value);
    }
    return {};
}

TrainingTarget trainingTargetOf(DartScore bed)
{
    switch (bed.multiplier) {
    case 1:
        return {bed.number, TargetRing::Single};
    case 2:
        return {bed.number, TargetRing::Double};
    case 3:
        return {bed.number, TargetRing::Triple};
    // A multiplier outside 1 to 3, such as the 0 of a dart that scored nothing, yields treble 20
    // whatever the number.
    default:
        return {20, TargetRing::Triple};
    }
}

} // namespace tavlo
