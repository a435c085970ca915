/*
 * Turns the outcome of a turn into the sentences the caller says. What the turn ended decides
 * first: a finished game, leg, set or match is announced with its winner or the standing, and only
 * a turn that ended nothing has its score called. Numbers in these sentences are spelled by
 * numberWords, in a language that is itself looked up as a translated text, so words and sentences
 * change together. Texts are translated on each call, so nothing is cached from an earlier
 * language.
 */
#include "match/calls.h"

#include <algorithm>

namespace tavlo {

namespace {

// The text with its first letter as at the start of a sentence.
QString sentence(QString text)
{
    // An empty text has no first character to replace, so it is returned as it is.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// Thousands and hundreds are collected as parts, and "and" comes only before what is left below a
// hundred: 1121 gives "one thousand one hundred and twenty-one", 1005 "one thousand and five" and
// 1200 "one thousand two hundred".
QString englishWords(int n)
{
    static const char* const ones[] = {"zero",    "one",     "two",       "three",    "four",
                                       "five",    "six",     "seven",     "eight",    "nine",
                                       "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                       "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static const char* const tens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty",
                                       "ninety"};
    const auto belowHundred = [&](int k) {
        if (k < 20)
            return QString::fromLatin1(ones[k]);
        QString words = QString::fromLatin1(tens[k / 10]);
        if (k % 10)
            words += QLatin1Char('-') + QString::fromLatin1(ones[k % 10]);
        return words;
    };
    QStringList parts;
    if (n >= 1000)
        parts << belowHundred(n / 1000) + QStringLiteral(" thousand");
    if (n % 1000 >= 100)
        parts << QString::fromLatin1(ones[n % 1000 / 100]) + QStringLiteral(" hundred");
    const int rest = n % 100;
    // No parts and no rest means n is 0, which must still give a word, "zero", instead of an empty
    // text.
    if (rest > 0 || parts.isEmpty()) {
        const QString words = belowHundred(rest);
        return parts.isEmpty() ? words : parts.join(QLatin1Char(' ')) + QStringLiteral(" and ") + words;
    }
    return parts.join(QLatin1Char(' '));
}

QString germanWords(int n)
{
    // "ein" in compounds ("einundzwanzig", "einhundert"), "eins" alone.
    static const char16_t* const ones[] = {u"null",     u"ein",      u"zwei",     u"drei",       u"vier",
                                           u"fünf",     u"sechs",    u"sieben",   u"acht",       u"neun",
                                           u"zehn",     u"elf",      u"zwölf",    u"dreizehn",   u"vierzehn",
                                           u"fünfzehn", u"sechzehn", u"siebzehn", u"achtzehn",   u"neunzehn"};
    static const char16_t* const tens[] = {u"",        u"",        u"zwanzig", u"dreißig", u"vierzig",
                                           u"fünfzig", u"sechzig", u"siebzig", u"achtzig", u"neunzig"};
    const auto word = [](const char16_t* w) { return QString::fromUtf16(w); };
    const auto belowHundred = [&](int k) {
        if (k < 20)
            return word(ones[k]);
        // Round tens leave before the compound is built, as ones[0] would otherwise put "null" in
        // front: 30 is "dreißig", while 21 is "ein", "und", "zwanzig".
        if (k % 10 == 0)
            return word(tens[k / 10]);
        return word(ones[k % 10]) + QStringLiteral("und") + word(tens[k / 10]);
    };
    if (n == 0)
        return word(ones[0]);
    QString words;
    if (n >= 1000)
        words += belowHundred(n / 1000) + QStringLiteral("tausend");
    if (n % 1000 >= 100)
        words += word(ones[n % 1000 / 100]) + QStringLiteral("hundert");
    const int rest = n % 100;
    // Only a rest of exactly 1 ends in "eins", so 101 gives "einhunderteins"; 121 goes through
    // belowHundred and keeps "ein" inside the compound.
    if (rest > 0)
        words += rest == 1 ? QStringLiteral("eins") : belowHundred(rest);
    return words;
}

QString number(int n)
{
    return numberWords(n);
}

// "one leg", "two legs", "one set", "three sets".
QString counted(int n, bool sets)
{
    if (sets)
        return n == 1 ? QCoreApplication::translate("Calls", "one set") : QCoreApplication::translate("Calls", "%1 sets").arg(number(n));
    return n == 1 ? QCoreApplication::translate("Calls", "one leg") : QCoreApplication::translate("Calls", "%1 legs").arg(number(n));
}

// The larger count is spoken first whichever side holds it, and a low count of 0 is "nil", not the
// number word. Winning a leg need not mean leading: with winnerCount 1 and otherCount 2 it is the
// other side that "leads by two legs to one".
QString standing(const TurnCall& call)
{
    const int high = std::max(call.winnerCount, call.otherCount);
    const int low = std::min(call.winnerCount, call.otherCount);
    const QString lowText = low == 0 ? QCoreApplication::translate("Calls", "nil", "no legs or sets won: two legs to nil") : number(low);
    // A finished match names the winner directly, so this comes before the comparison of the
    // counts.
    if (call.end == TurnCall::End::Match)
        return QCoreApplication::translate("Calls", "%1 wins by %2 to %3").arg(call.winner, counted(high, call.countsSets), lowText);
    if (high == low)
        return sentence(QCoreApplication::translate("Calls", "%1 all", "both sides have won as many: two legs all").arg(counted(high, call.countsSets)));
    const QString leader = call.winnerCount > call.otherCount ? call.winner : call.other;
    return QCoreApplication::translate("Calls", "%1 leads by %2 to %3").arg(leader, counted(high, call.countsSets), lowText);
}

// A 25 is called as a bull and never by its number. The result is lower case; the caller of this
// function capitalises it.
QString dartName(const DartScore& dart)
{
    if (dart.number == 25)
        return dart.multiplier == 2 ? QCoreApplication::translate("Calls", "double bull") : QCoreApplication::translate("Calls", "bull");
    const QString n = number(dart.number);
    switch (dart.multiplier) {
    case 3:
        return QCoreApplication::translate("Calls", "treble %1").arg(n);
    case 2:
        return QCoreApplication::translate("Calls", "double %1").arg(n);
    default:
        return n;
    }
}

// Adds up the marks and notes which darts made them. With marks 0, 3, 0 and a treble 20 as second
// dart the call is "Treble twenty"; with 1, 0, 3 two darts scored, so it is "Four marks".
QString cricketCall(const TurnCall& call)
{
    int marks = 0;
    int markingDarts = 0;
    int markingDart = -1;
    for (int i = 0; i < call.dartMarks.size(); ++i) {
        marks += call.dartMarks[i];
        if (call.dartMarks[i] > 0) {
            ++markingDarts;
            // This holds the last dart that marked, which is the only one when markingDarts is 1,
            // the one case where it is used.
            markingDart = i;
        }
    }
    if (marks == 0)
        return QCoreApplication::translate("Calls", "No score");
    // A double or treble that made every mark of the turn is named.
    if (markingDarts == 1 && markingDart < call.darts.size() && call.darts[markingDart].multiplier >= 2)
        return sentence(dartName(call.darts[markingDart]));
    return marks == 1 ? QCoreApplication::translate("Calls", "One mark") : sentence(QCoreApplication::translate("Calls", "%1 marks").arg(number(marks)));
}

QString x01Call(const TurnCall& call)
{
    // A bust is called as no score whatever points holds, so it has to be tested before the points
    // are spoken.
    if (call.bust || call.points <= 0)
        return QCoreApplication::translate("Calls", "No score");
    if (call.points == 180)
        return QCoreApplication::translate("Calls", "One hundred and eighty!");
    return sentence(number(call.points));
}

} // namespace

QString numberWordsLanguage()
{
    return QCoreApplication::translate("Calls", "en",
                                       "The language of the numbers the caller says in words: en (English) or de "
                                       "(German). Translate it as the code of this translation's language.");
}

// Both word builders index their tables with n / 1000 and n % 100, so the range check must come
// before either is called. Any language other than "de" gets English words.
QString numberWords(int n, const QString& language)
{
    if (n < 0 || n > 9999)
        return QString::number(n);
    if (language == QLatin1String("de"))
        return germanWords(n);
    return englishWords(n);
}

QStringList turnCallTexts(const TurnCall& call)
{
    QStringList texts;
    switch (call.end) {
    case TurnCall::End::Game:
        texts << QCoreApplication::translate("Calls", "Game shot!") << QCoreApplication::translate("Calls", "%1 wins!").arg(call.winner);
        return texts;
    case TurnCall::End::Leg:
        texts << QCoreApplication::translate("Calls", "Game shot, and the leg!") << standing(call);
        return texts;
    case TurnCall::End::Set:
        texts << QCoreApplication::translate("Calls", "Game shot, and the set!") << standing(call);
        return texts;
    case TurnCall::End::Match:
        texts << QCoreApplication::translate("Calls", "Game shot, and the match!") << standing(call);
        return texts;
    case TurnCall::End::Nothing:
        break;
    }
    // Reached only when the turn ended nothing, since the other cases have returned.
    texts << (call.kind == TurnCall::Kind::X01 ? x01Call(call) : cricketCall(call));
    // The finish follows the score as a second text: 60 points with finishLeft 40 gives "Sixty",
    // then "You require forty". A cricket turn ignores finishLeft.
    if (call.kind == TurnCall::Kind::X01 && call.finishLeft > 0)
        texts << QCoreApplication::translate("Calls", "You require %1").arg(number(call.finishLeft));
    return texts;
}

} // namespace tavlo
