// Writes practice sets and game turns into the database named on its command
// line, through the program's own store and recorder, until it is killed.
// Each line on stdout is printed only after its write has been committed:
//   ready
//   set <statstargets id>            three darts of the target stored
//   turn <games id> <turn number>    three darts of the turn stored
//   game <games id>                  the game's row completed as a win

#include "match/gamerecorder.h"
#include "match/matchstate.h"
#include "store/database.h"
#include "store/playerstore.h"
#include "store/practicestore.h"

#include <QCoreApplication>

#include <cstdio>

using namespace tavlo;

namespace {

void say(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: crashwriter <database file>\n", stderr);
        return 2;
    }
    Database db;
    QString reason;
    if (!db.open(QString::fromLocal8Bit(argv[1]), &reason)) {
        std::fprintf(stderr, "cannot open: %s\n", qPrintable(reason));
        return 1;
    }
    PlayerStore players(db);
    std::optional<Player> player = players.firstPlayer();
    const int playerId = player ? player->id : players.addPlayer(QStringLiteral("Crash")).value_or(0);
    if (playerId == 0)
        return 1;
    say("ready");

    PracticeStore practice(db);
    GameRecorder recorder(db);
    GameOptions options;
    options.game = GameType::Game501;
    options.keepStats = true;
    for (long long n = 0;; ++n) {
        // A practice set: "Go" stores the target, "Confirm Darts" its darts.
        const std::optional<int> target = practice.insertTarget(playerId, 20, TargetRing::Triple);
        if (!target)
            return 1;
        QList<PracticeDart> darts;
        for (int i = 0; i < 3; ++i)
            darts.append({BoardPoint{double(n % 200), double(i)}, double(i), {Ring::Single, 20}});
        if (!practice.insertDarts(playerId, *target, darts))
            return 1;
        say("set " + QByteArray::number(*target));

        // A game of five turns, then its end.
        if (n % 6 == 0 && !recorder.begin(playerId, options, QStringLiteral("Computer")))
            return 1;
        const int turn = int(n % 6);
        if (turn < 5) {
            QList<GameRecorder::TurnDart> thrown;
            for (int i = 0; i < 3; ++i)
                thrown.append({i, BoardPoint{double(i), 100.0}, DartScore{3, 20}});
            if (!recorder.playerTurn(playerId, turn + 1, thrown))
                return 1;
            say("turn " + QByteArray::number(recorder.gameId()) + ' ' + QByteArray::number(turn + 1));
        } else {
            if (!recorder.finish(Side::Player, 501, 3, 60))
                return 1;
            say("game " + QByteArray::number(recorder.gameId()));
        }
    }
}
