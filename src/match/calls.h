#pragma once

#include "board/geometry.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

namespace tavlo {

// What the caller is told of a confirmed turn: what it scored, whether it
// ended the leg, set or match, and whether the person to throw next is on
// a finish.
struct TurnCall {
    enum class Kind { X01, Cricket };
    // What the turn ended, if anything; a single game ends as a Game.
    enum class End { Nothing, Leg, Set, Match, Game };

    Kind kind = Kind::X01;
    // '01: the points the turn counted, and whether it busted.
    int points = 0;
    bool bust = false;
    // Cricket: each counted dart's score and the marks it made.
    QList<DartScore> darts;
    QList<int> dartMarks;

    End end = End::Nothing;
    // The winner of the leg and the other side, by name, with the legs (or,
    // once a set or a match of sets is over, the sets) each has won now.
    QString winner;
    QString other;
    int winnerCount = 0;
    int otherCount = 0;
    bool countsSets = false;

    // The score the person to throw next requires, when the checkout chart
    // can finish it; 0 otherwise.
    int finishLeft = 0;
};

// The texts the caller says for the turn, in order, translated.
QStringList turnCallTexts(const TurnCall& call);

// The language of the number words: the program's texts name it, so the
// numbers follow the translation in use ("en" or "de").
QString numberWordsLanguage();

// A whole number in words, lower case: "one hundred and twenty-one" in
// English, "einhunderteinundzwanzig" in German. Numbers from 0 to 9999;
// others as digits.
QString numberWords(int n, const QString& language);
inline QString numberWords(int n) { return numberWords(n, numberWordsLanguage()); }

} // namespace tavlo
