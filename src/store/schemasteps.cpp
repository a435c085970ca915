#include "store/schemasteps.h"

#include "board/geometry.h"
#include "store/database.h"
#include "store/hitrule.h"
#include "store/plotstamps.h"
#include "store/storedvalues.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <initializer_list>
#include <span>

namespace tavlo {

namespace {

// The schema. Names compare without regard to case (SQLite column names always
// do; names of players and opponents are NOCASE text). Every column that a
// statement filters or joins on has an index.
const char* const schemaStatements[] = {
    "create table players ("
    " id integer primary key autoincrement,"
    " creationdate datetime not null,"
    " name text not null collate nocase)",
    "create index players_name on players (name)",

    "create table games ("
    " id integer primary key autoincrement,"
    " creationdate datetime not null,"
    " players_id integer not null,"
    " gametype integer not null,"
    " skill integer not null,"
    " opponent text not null collate nocase,"
    " result text not null default '' collate nocase,"
    " throws integer not null default 0,"
    " points integer not null default 0,"
    " bestset integer not null default 0,"
    " outset integer not null default 0)",
    "create index games_player_type_skill on games (players_id, gametype, skill)",

    "create table gamesdarts ("
    " id integer primary key autoincrement,"
    " creationDate datetime not null,"
    " games_id integer not null,"
    " players_id integer not null,"
    " setseq integer not null,"
    " dartseq integer not null,"
    " x real not null,"
    " y real not null,"
    " dist real not null,"
    " score integer not null,"
    " ring integer not null,"
    " targetscore integer not null,"
    " targetring integer not null)",
    "create index gamesdarts_game on gamesdarts (games_id)",
    "create index gamesdarts_player_target on gamesdarts (players_id, targetscore, targetring)",

    "create table statstargets ("
    " id integer primary key autoincrement,"
    " creationdate datetime not null,"
    " players_id integer not null,"
    " targetValue integer not null,"
    " targetRing integer not null)",
    "create index statstargets_player_target on statstargets (players_id, targetValue, targetRing)",

    "create table statsthrows ("
    " id integer primary key autoincrement,"
    " players_id integer not null,"
    " statstargets_id integer not null,"
    " seq integer not null,"
    " x real not null,"
    " y real not null,"
    " dist real not null,"
    " score integer not null,"
    " ring integer not null)",
    "create index statsthrows_player on statsthrows (players_id)",
    "create index statsthrows_target on statsthrows (statstargets_id)",

    "create table outchart ("
    " points integer primary key,"
    " singleout text not null default '',"
    " doubleout text not null default '')",
};

} // namespace

// The tables and columns that the schema statements above create, which are
// the ones the program's statements use.
QList<TableColumns> schemaColumns()
{
    const QString prefix = QStringLiteral("create table ");
    QList<TableColumns> tables;
    for (const char* statement : schemaStatements) {
        const QString sql = QString::fromLatin1(statement);
        if (!sql.startsWith(prefix))
            continue;
        const qsizetype open = sql.indexOf(QLatin1Char('('));
        TableColumns table{sql.mid(prefix.size(), open - prefix.size()).trimmed(), {}};
        const QString body = sql.mid(open + 1, sql.lastIndexOf(QLatin1Char(')')) - open - 1);
        for (const QString& definition : body.split(QLatin1Char(',')))
            table.columns << definition.trimmed().section(QLatin1Char(' '), 0, 0).toLower();
        tables << table;
    }
    return tables;
}

namespace {

// One numbered step of the schema: what brings a file of the version before
// it to `version`, run inside the transaction that opened the file. A fresh
// file gets the first schema, then every step after it, so that new and
// upgraded files always end up the same.
struct SchemaStep {
    int version;
    bool (*apply)(QSqlQuery& query, QString* reason);
};

// Runs the statements of each list in turn; false at the first that fails.
bool execAll(QSqlQuery& query, std::initializer_list<std::span<const char* const>> lists)
{
    for (const auto& statements : lists) {
        for (const char* sql : statements) {
            if (!query.exec(QString::fromLatin1(sql)))
                return false;
        }
    }
    return true;
}

// 2: the file is marked with applicationId (done for every step below) and
// the caller rewrites the checkout chart.
bool markOnly(QSqlQuery&, QString*)
{
    return true;
}

// The view of step 8: each practice dart whose target is its
// player's, whether it hits (by the rule of hits, so that a dart scoring
// nothing never does) and its distance from the target's aim point,
// recomputed from x and y.
constexpr const char* practiceDartFiguresView =
    "create view practicedartfigures as"
    " select t.id as targetId, t.players_id as players_id, t.targetValue as targetValue,"
    " t.targetRing as targetRing, d.id as dartId, "
    TAVLO_SQL_PRACTICE_HIT("d.ring", "d.score", "t.targetValue", "t.targetRing") " as hit,"
    " sqrt((d.x - coalesce(a.x, 0.0)) * (d.x - coalesce(a.x, 0.0))"
    "  + (d.y - coalesce(a.y, 0.0)) * (d.y - coalesce(a.y, 0.0))) as dist"
    " from statstargets t"
    " join statsthrows d on d.statstargets_id = t.id and d.players_id = t.players_id"
    " left join aimpoints a on a.targetValue = t.targetValue and a.targetRing = t.targetRing";

// 3: running sums kept beside the darts, so that the running totals, the
// area counts and the skill profile read a few hundred rows instead of a
// lifetime of darts. Triggers keep them in the statement (and so the
// transaction) that adds or removes the darts they count, whoever writes;
// a count that falls to 0 leaves its row in place, and readers skip such
// rows. The sums are built from the darts already in the file.
//
// practicetotals: per player and practice target (value, ring) the darts
// of that player at those targets, their hits and the sum of their
// distances from the target's aim point, recomputed from x and y.
// gametotals: per player and aimed-at target the game darts.
// distcounts: per player the distances of every game dart and of every
// practice dart whose target exists, in buckets of 1/16 pixel, with their
// number and sum. The index on (players_id, dist) reads one bucket's
// distances in order.
//
// aimpoints holds the aim point of each practice target, the bull and
// targets without an aim point being at the centre.
const char* const summaryStatements[] = {
    "create table aimpoints ("
    " targetValue integer not null,"
    " targetRing integer not null,"
    " x real not null,"
    " y real not null,"
    " primary key (targetValue, targetRing)) without rowid",
    "create table practicetotals ("
    " players_id integer not null,"
    " targetValue integer not null,"
    " targetRing integer not null,"
    " nthrows integer not null,"
    " nhits integer not null,"
    " distsum real not null,"
    " primary key (players_id, targetValue, targetRing)) without rowid",
    "create table gametotals ("
    " players_id integer not null,"
    " targetscore integer not null,"
    " targetring integer not null,"
    " nthrows integer not null,"
    " primary key (players_id, targetscore, targetring)) without rowid",
    "create table distcounts ("
    " players_id integer not null,"
    " bucket integer not null,"
    " nsamp integer not null,"
    " distsum real not null,"
    " primary key (players_id, bucket)) without rowid",
    // While a player's rows are removed all at once, their sums are
    // dropped and built afresh at the end instead of counted down row by
    // row: the player's id stands here meanwhile.
    "create table summarypause (players_id integer primary key)",
    "create index statsthrows_player_dist on statsthrows (players_id, dist)",
    "create index gamesdarts_player_dist on gamesdarts (players_id, dist)",

    // Practice darts, added or removed one by one, or with their target.
    // As files of versions 3 to 7 hold it: step 8 replaces it with the rule
    // of hits, which no dart scoring nothing meets.
    "create view practicedartfigures as"
    " select t.id as targetId, t.players_id as players_id, t.targetValue as targetValue,"
    " t.targetRing as targetRing, d.id as dartId,"
    " case when t.targetValue = 25 then d.score in (25, 50)"
    "  when t.targetRing = 1 then d.score = t.targetValue"
    "  when t.targetRing in (2, 3) then d.score = t.targetValue and d.ring = t.targetRing"
    "  else 0 end as hit,"
    " sqrt((d.x - coalesce(a.x, 0.0)) * (d.x - coalesce(a.x, 0.0))"
    "  + (d.y - coalesce(a.y, 0.0)) * (d.y - coalesce(a.y, 0.0))) as dist"
    " from statstargets t"
    " join statsthrows d on d.statstargets_id = t.id and d.players_id = t.players_id"
    " left join aimpoints a on a.targetValue = t.targetValue and a.targetRing = t.targetRing",

    "create trigger statsthrows_added after insert on statsthrows begin"
    " insert into practicetotals (players_id, targetValue, targetRing, nthrows, nhits, distsum)"
    "  select players_id, targetValue, targetRing, 1, hit, dist from practicedartfigures"
    "  where dartId = new.id and targetId = new.statstargets_id"
    "  on conflict (players_id, targetValue, targetRing) do update set"
    "  distsum = case when nthrows = 0 then excluded.distsum else distsum + excluded.distsum end,"
    "  nthrows = nthrows + 1, nhits = nhits + excluded.nhits;"
    " insert into distcounts (players_id, bucket, nsamp, distsum)"
    "  select new.players_id, cast(new.dist * 16 as integer), 1, new.dist"
    "  where exists (select 1 from statstargets where id = new.statstargets_id)"
    "  on conflict (players_id, bucket) do update set"
    "  distsum = case when nsamp = 0 then excluded.distsum else distsum + excluded.distsum end,"
    "  nsamp = nsamp + 1;"
    " end",
    "create trigger statsthrows_removed before delete on statsthrows"
    " when not exists (select 1 from summarypause where players_id = old.players_id) begin"
    " update practicetotals set nthrows = nthrows - 1, nhits = nhits - f.hit, distsum = distsum - f.dist"
    "  from (select players_id, targetValue, targetRing, hit, dist from practicedartfigures"
    "  where dartId = old.id and targetId = old.statstargets_id) f"
    "  where practicetotals.players_id = f.players_id and practicetotals.targetValue = f.targetValue"
    "  and practicetotals.targetRing = f.targetRing;"
    " update distcounts set nsamp = nsamp - 1, distsum = distsum - old.dist"
    "  where players_id = old.players_id and bucket = cast(old.dist * 16 as integer)"
    "  and exists (select 1 from statstargets where id = old.statstargets_id);"
    " end",
    "create trigger statstargets_added after insert on statstargets begin"
    " insert into practicetotals (players_id, targetValue, targetRing, nthrows, nhits, distsum)"
    "  select new.players_id, new.targetValue, new.targetRing, count(*), coalesce(sum(hit), 0),"
    "  coalesce(sum(dist), 0.0) from practicedartfigures where targetId = new.id"
    "  on conflict (players_id, targetValue, targetRing) do update set"
    "  distsum = case when nthrows = 0 then excluded.distsum else distsum + excluded.distsum end,"
    "  nthrows = nthrows + excluded.nthrows, nhits = nhits + excluded.nhits;"
    " insert into distcounts (players_id, bucket, nsamp, distsum)"
    "  select players_id, cast(dist * 16 as integer), count(*), sum(dist) from statsthrows"
    "  where statstargets_id = new.id group by 1, 2"
    "  on conflict (players_id, bucket) do update set"
    "  distsum = case when nsamp = 0 then excluded.distsum else distsum + excluded.distsum end,"
    "  nsamp = nsamp + excluded.nsamp;"
    " end",
    "create trigger statstargets_removed before delete on statstargets"
    " when not exists (select 1 from summarypause where players_id = old.players_id) begin"
    " update practicetotals set nthrows = nthrows - f.n, nhits = nhits - f.h, distsum = distsum - f.s"
    "  from (select count(*) as n, coalesce(sum(hit), 0) as h, coalesce(sum(dist), 0.0) as s"
    "  from practicedartfigures where targetId = old.id) f"
    "  where players_id = old.players_id and targetValue = old.targetValue and targetRing = old.targetRing"
    "  and f.n > 0;"
    " end",
    // The darts of a removed target leave the distances of their own
    // players, who need not be the target's.
    "create trigger statstargets_removed_darts before delete on statstargets"
    " when not exists (select 1 from summarypause where players_id = old.players_id)"
    " or exists (select 1 from statsthrows where statstargets_id = old.id and players_id <> old.players_id) begin"
    " update distcounts set nsamp = nsamp - f.n, distsum = distsum - f.s"
    "  from (select players_id as p, cast(dist * 16 as integer) as b, count(*) as n, sum(dist) as s"
    "  from statsthrows where statstargets_id = old.id"
    "  and players_id not in (select players_id from summarypause) group by 1, 2) f"
    "  where distcounts.players_id = f.p and distcounts.bucket = f.b;"
    " end",

    "create trigger gamesdarts_added after insert on gamesdarts begin"
    " insert into gametotals (players_id, targetscore, targetring, nthrows)"
    "  values (new.players_id, new.targetscore, new.targetring, 1)"
    "  on conflict (players_id, targetscore, targetring) do update set nthrows = nthrows + 1;"
    " insert into distcounts (players_id, bucket, nsamp, distsum)"
    "  values (new.players_id, cast(new.dist * 16 as integer), 1, new.dist)"
    "  on conflict (players_id, bucket) do update set"
    "  distsum = case when nsamp = 0 then excluded.distsum else distsum + excluded.distsum end,"
    "  nsamp = nsamp + 1;"
    " end",
    "create trigger gamesdarts_removed before delete on gamesdarts"
    " when not exists (select 1 from summarypause where players_id = old.players_id) begin"
    " update gametotals set nthrows = nthrows - 1"
    "  where players_id = old.players_id and targetscore = old.targetscore and targetring = old.targetring;"
    " update distcounts set nsamp = nsamp - 1, distsum = distsum - old.dist"
    "  where players_id = old.players_id and bucket = cast(old.dist * 16 as integer);"
    " end",
};

// The sums of the darts already in the file, once aimpoints is filled.
const char* const summaryBuildStatements[] = {
    "insert into practicetotals (players_id, targetValue, targetRing, nthrows, nhits, distsum)"
    " select players_id, targetValue, targetRing, count(*), sum(hit), sum(dist) from practicedartfigures"
    " group by players_id, targetValue, targetRing",
    "insert into gametotals (players_id, targetscore, targetring, nthrows)"
    " select players_id, targetscore, targetring, count(*) from gamesdarts"
    " group by players_id, targetscore, targetring",
    "insert into distcounts (players_id, bucket, nsamp, distsum)"
    " select players_id, cast(dist * 16 as integer), count(*), sum(dist) from"
    " (select players_id, dist from gamesdarts"
    " union all select d.players_id, d.dist from statsthrows d join statstargets t on t.id = d.statstargets_id)"
    " group by 1, 2",
};

// What an earlier run of this step left, in a file whose version was set
// back: the sums are built afresh from the darts.
const char* const summaryDropStatements[] = {
    "drop trigger if exists statsthrows_added",
    "drop trigger if exists statsthrows_removed",
    "drop trigger if exists statstargets_added",
    "drop trigger if exists statstargets_removed",
    "drop trigger if exists statstargets_removed_darts",
    "drop trigger if exists gamesdarts_added",
    "drop trigger if exists gamesdarts_removed",
    "drop view if exists practicedartfigures",
    "drop index if exists statsthrows_player_dist",
    "drop index if exists gamesdarts_player_dist",
    "drop table if exists distcounts",
    "drop table if exists gametotals",
    "drop table if exists practicetotals",
    "drop table if exists aimpoints",
    "drop table if exists summarypause",
};

bool addSummaries(QSqlQuery& query, QString*)
{
    if (!execAll(query, {summaryDropStatements, summaryStatements}))
        return false;
    if (!query.prepare(QStringLiteral("insert into aimpoints (targetValue, targetRing, x, y) values (?, ?, ?, ?)")))
        return false;
    for (const TargetRing ring : {TargetRing::Single, TargetRing::Double, TargetRing::Triple}) {
        for (int number = 1; number <= 20; ++number) {
            const BoardPoint aim = aimPoint(ring, number);
            query.addBindValue(number);
            query.addBindValue(stored::targetRingNumber(ring));
            query.addBindValue(aim.x);
            query.addBindValue(aim.y);
            if (!query.exec())
                return false;
        }
    }
    return execAll(query, {summaryBuildStatements});
}

// The Monday of the week of a stored date and time, as "yyyy-MM-dd"; '' for a
// date the engine cannot read.
#define TAVLO_WEEK_OF(date) "coalesce(date(" date ", 'weekday 0', '-6 days'), '')"

// 1 when a practice dart (score, ring) hits its target (value, ring), by the
// rule of hits.
#define TAVLO_PRACTICE_HIT(score, ring, value, targetRing) TAVLO_SQL_PRACTICE_HIT(ring, score, value, targetRing)
// The same as files of versions 4 to 7 spell it, by number alone, which
// step 8 replaces: the bull by either bull, "Any" by the number, a double or
// triple by number and ring. A file's statements are compared with what its
// version wrote, so what a step once wrote is never rewritten.
#define TAVLO_PRACTICE_HIT_BY_NUMBER(score, ring, value, targetRing)                                             \
    "(case when " value " = 25 then " score " in (25, 50) when " targetRing " = 1 then " score " = " value          \
    " else " score " = " value " and " ring " = " targetRing " end)"

// The practiceweeks row of the dart `old` of statsthrows, and of the target
// `old` of statstargets.
#define TAVLO_WEEK_ROW_OF_DART                                                                                    \
    " where players_id = (select t.players_id from statstargets t where t.id = old.statstargets_id)"             \
    " and targetValue = (select t.targetValue from statstargets t where t.id = old.statstargets_id)"             \
    " and targetRing = (select t.targetRing from statstargets t where t.id = old.statstargets_id)"               \
    " and weekstart = (select " TAVLO_WEEK_OF("t.creationdate") " from statstargets t where t.id = old.statstargets_id)"
#define TAVLO_WEEK_ROW_OF_TARGET                                                                                  \
    " where players_id = old.players_id and targetValue = old.targetValue and targetRing = old.targetRing"        \
    " and weekstart = " TAVLO_WEEK_OF("old.creationdate")

// 4: a cricket game keeps its player's marks (null in the games of older
// files, which knew no marks); practiceweeks sums each player's practice darts
// by week and target, kept by triggers as darts come and go, so that figures
// over time need not read every dart; and an index finds a player's games of
// one type in date order.
const char* const practiceWeeksStatements[] = {
    "create index if not exists games_player_type_date on games "
    "(players_id, gametype, creationdate, result, throws, points, marks)",
    "create table if not exists practiceweeks ("
    " players_id integer not null,"
    " targetValue integer not null,"
    " targetRing integer not null,"
    " weekstart text not null,"
    " darts integer not null,"
    " hits integer not null,"
    " distsum real not null,"
    " primary key (players_id, targetValue, targetRing, weekstart))",
    "create index if not exists practiceweeks_player_week on practiceweeks (players_id, weekstart)",
    "delete from practiceweeks",
    "insert into practiceweeks (players_id, targetValue, targetRing, weekstart, darts, hits, distsum) "
    "select t.players_id, t.targetValue, t.targetRing, " TAVLO_WEEK_OF("t.creationdate") ", count(*), "
    "sum(" TAVLO_PRACTICE_HIT_BY_NUMBER("d.score", "d.ring", "t.targetValue", "t.targetRing") "), sum(d.dist) "
    "from statsthrows d join statstargets t on t.id = d.statstargets_id "
    "group by t.players_id, t.targetValue, t.targetRing, 4",
};
// The triggers that keep the weekly sums as darts come and go, with hits
// counted by HIT: step 4 wrote them counting by number, step 8 by the rule
// of hits. A dart leaves the sums with its target: whichever of the two goes
// first takes the dart out, so that each dart is taken out once.
#define TAVLO_PRACTICE_WEEK_TRIGGERS(HIT)                                                                             \
    "create trigger if not exists practiceweeks_dart_added after insert on statsthrows begin "                        \
    "insert into practiceweeks (players_id, targetValue, targetRing, weekstart, darts, hits, distsum) "               \
    "select t.players_id, t.targetValue, t.targetRing, " TAVLO_WEEK_OF("t.creationdate") ", 1, "                      \
    HIT("new.score", "new.ring", "t.targetValue", "t.targetRing") ", new.dist "                                       \
    "from statstargets t where t.id = new.statstargets_id "                                                           \
    "on conflict (players_id, targetValue, targetRing, weekstart) do update set "                                     \
    "darts = darts + excluded.darts, hits = hits + excluded.hits, distsum = distsum + excluded.distsum; "             \
    "end",                                                                                                            \
    "create trigger if not exists practiceweeks_dart_removed after delete on statsthrows "                            \
    "when exists (select 1 from statstargets t where t.id = old.statstargets_id) begin "                              \
    "update practiceweeks set darts = darts - 1, "                                                                    \
    "hits = hits - (select " HIT("old.score", "old.ring", "t.targetValue", "t.targetRing")                            \
    " from statstargets t where t.id = old.statstargets_id), distsum = distsum - old.dist "                           \
    TAVLO_WEEK_ROW_OF_DART "; "                                                                                       \
    "delete from practiceweeks " TAVLO_WEEK_ROW_OF_DART " and darts <= 0; "                                           \
    "end",                                                                                                            \
    "create trigger if not exists practiceweeks_target_removed after delete on statstargets "                         \
    "when exists (select 1 from statsthrows d where d.statstargets_id = old.id) begin "                               \
    "update practiceweeks set "                                                                                       \
    "darts = darts - (select count(*) from statsthrows d where d.statstargets_id = old.id), "                         \
    "hits = hits - (select coalesce(sum(" HIT("d.score", "d.ring", "old.targetValue", "old.targetRing")               \
    "), 0) from statsthrows d where d.statstargets_id = old.id), "                                                    \
    "distsum = distsum - (select coalesce(sum(d.dist), 0) from statsthrows d where d.statstargets_id = old.id) "      \
    TAVLO_WEEK_ROW_OF_TARGET "; "                                                                                     \
    "delete from practiceweeks " TAVLO_WEEK_ROW_OF_TARGET " and darts <= 0; "                                         \
    "end",

const char* const practiceWeeksTriggersByNumber[] = {TAVLO_PRACTICE_WEEK_TRIGGERS(TAVLO_PRACTICE_HIT_BY_NUMBER)};
const char* const practiceWeeksTriggerStatements[] = {TAVLO_PRACTICE_WEEK_TRIGGERS(TAVLO_PRACTICE_HIT)};

// One player's weekly sums built afresh from the darts at the player's
// targets, for the clearing that sets the triggers aside.
const char* const practiceWeeksOfPlayer =
    "insert into practiceweeks (players_id, targetValue, targetRing, weekstart, darts, hits, distsum) "
    "select t.players_id, t.targetValue, t.targetRing, " TAVLO_WEEK_OF("t.creationdate") ", count(*), "
    "sum(" TAVLO_PRACTICE_HIT("d.score", "d.ring", "t.targetValue", "t.targetRing") "), sum(d.dist) "
    "from statsthrows d join statstargets t on t.id = d.statstargets_id where t.players_id = ? "
    "group by t.players_id, t.targetValue, t.targetRing, 4";

#undef TAVLO_PRACTICE_WEEK_TRIGGERS
#undef TAVLO_PRACTICE_HIT_BY_NUMBER
#undef TAVLO_WEEK_ROW_OF_DART
#undef TAVLO_WEEK_ROW_OF_TARGET

bool addMarksAndPracticeWeeks(QSqlQuery& query, QString*)
{
    // A file that went through this step before, and was then marked older,
    // has the column already; the statements below may run again.
    if (!query.exec(QStringLiteral("select count(*) from pragma_table_info('games') where name = 'marks'"))
        || !query.next())
        return false;
    const bool hasMarks = query.value(0).toInt() > 0;
    query.finish();
    if (!hasMarks && !query.exec(QStringLiteral("alter table games add column marks integer")))
        return false;
    return execAll(query, {practiceWeeksStatements, practiceWeeksTriggersByNumber});
}

// 5: what a Review plot shows, kept beside the darts like the sums of
// step 3, so that an area of a lifetime of darts is plotted from a few
// thousand rows.
//
// areaspots: per player, target and kind (game 0 practice, 1 game) the
// darts that landed in each square of 1/4 pixel, numbered
// (floor 4x + 4096) * 8192 + floor 4y + 4096; darts far off the picture
// share the squares at its edges.
// areacells: the same per board pixel, as Review read it back until step
// 9: the pixel numbered (floor x + 1024) * 2048 + floor y +
// 1024, and which of its 16 squares hold darts, bit 4 * row + column (row
// and column counted from the square nearest the board's lower left).
// gameareatotals: per player and aimed-at target the game darts, their
// hits as Review counts them and the sum of their distances from the
// target's aim point, recomputed from x and y.
//
// Practice darts count, as in practicetotals, where they and their target
// belong to the same player.
#define TAVLO_SPOT_OF(x, y)                                                                                  \
    "(min(max(cast(" x " * 4.0 + 4096.0 as integer), 0), 8191) * 8192 + min(max(cast(" y                    \
    " * 4.0 + 4096.0 as integer), 0), 8191))"
// The view of step 8: each game dart, whether it hits the target it
// was aimed at (by the rule of hits) and its distance from the target's aim
// point.
constexpr const char* gameDartFiguresView =
    "create view gamedartfigures as"
    " select g.id as dartId, g.players_id as players_id, g.targetscore as targetscore, g.targetring as targetring, "
    TAVLO_SQL_HIT("g.ring", "g.score", "g.targetscore", "g.targetring") " as hit,"
    " sqrt((g.x - coalesce(a.x, 0.0)) * (g.x - coalesce(a.x, 0.0))"
    "  + (g.y - coalesce(a.y, 0.0)) * (g.y - coalesce(a.y, 0.0))) as dist"
    " from gamesdarts g"
    " left join aimpoints a on a.targetValue = g.targetscore and a.targetRing = g.targetring";
const char* const plotStatements[] = {
    "create table areaspots ("
    " players_id integer not null,"
    " targetValue integer not null,"
    " targetRing integer not null,"
    " game integer not null,"
    " spot integer not null,"
    " n integer not null,"
    " primary key (players_id, targetValue, targetRing, game, spot)) without rowid",
    "create table areacells ("
    " players_id integer not null,"
    " targetValue integer not null,"
    " targetRing integer not null,"
    " game integer not null,"
    " cell integer not null,"
    " mask integer not null,"
    " primary key (players_id, targetValue, targetRing, game, cell)) without rowid",
    "create table gameareatotals ("
    " players_id integer not null,"
    " targetscore integer not null,"
    " targetring integer not null,"
    " nthrows integer not null,"
    " nhits integer not null,"
    " distsum real not null,"
    " primary key (players_id, targetscore, targetring)) without rowid",
    // As files of versions 5 to 7 hold it, replaced by step 8.
    "create view gamedartfigures as"
    " select g.id as dartId, g.players_id as players_id, g.targetscore as targetscore, g.targetring as targetring,"
    " (g.score = g.targetscore and (g.targetring = 1 or g.ring = g.targetring)) as hit,"
    " sqrt((g.x - coalesce(a.x, 0.0)) * (g.x - coalesce(a.x, 0.0))"
    "  + (g.y - coalesce(a.y, 0.0)) * (g.y - coalesce(a.y, 0.0))) as dist"
    " from gamesdarts g"
    " left join aimpoints a on a.targetValue = g.targetscore and a.targetRing = g.targetring",

    "create trigger statsthrows_cells_added after insert on statsthrows begin"
    " insert into areaspots (players_id, targetValue, targetRing, game, spot, n)"
    "  select t.players_id, t.targetValue, t.targetRing, 0, " TAVLO_SPOT_OF("new.x", "new.y") ", 1"
    "  from statstargets t where t.id = new.statstargets_id and t.players_id = new.players_id"
    "  on conflict (players_id, targetValue, targetRing, game, spot) do update set n = n + 1;"
    " end",
    "create trigger statsthrows_cells_removed before delete on statsthrows"
    " when not exists (select 1 from summarypause where players_id = old.players_id) begin"
    " update areaspots set n = n - 1"
    "  from (select t.targetValue as v, t.targetRing as r from statstargets t"
    "  where t.id = old.statstargets_id and t.players_id = old.players_id) f"
    "  where players_id = old.players_id and targetValue = f.v and targetRing = f.r and game = 0"
    "  and spot = " TAVLO_SPOT_OF("old.x", "old.y") ";"
    " end",
    "create trigger statstargets_cells_added after insert on statstargets begin"
    " insert into areaspots (players_id, targetValue, targetRing, game, spot, n)"
    "  select new.players_id, new.targetValue, new.targetRing, 0, " TAVLO_SPOT_OF("x", "y") ", count(*)"
    "  from statsthrows where statstargets_id = new.id and players_id = new.players_id group by 5"
    "  on conflict (players_id, targetValue, targetRing, game, spot) do update set n = n + excluded.n;"
    " end",
    "create trigger statstargets_cells_removed before delete on statstargets"
    " when not exists (select 1 from summarypause where players_id = old.players_id) begin"
    " update areaspots set n = n - f.k"
    "  from (select " TAVLO_SPOT_OF("x", "y") " as c, count(*) as k from statsthrows"
    "  where statstargets_id = old.id and players_id = old.players_id group by 1) f"
    "  where players_id = old.players_id and targetValue = old.targetValue and targetRing = old.targetRing"
    "  and game = 0 and spot = f.c;"
    " end",
    "create trigger gamesdarts_cells_added after insert on gamesdarts begin"
    " insert into areaspots (players_id, targetValue, targetRing, game, spot, n)"
    "  values (new.players_id, new.targetscore, new.targetring, 1, " TAVLO_SPOT_OF("new.x", "new.y") ", 1)"
    "  on conflict (players_id, targetValue, targetRing, game, spot) do update set n = n + 1;"
    " insert into gameareatotals (players_id, targetscore, targetring, nthrows, nhits, distsum)"
    "  select players_id, targetscore, targetring, 1, hit, dist from gamedartfigures where dartId = new.id"
    "  on conflict (players_id, targetscore, targetring) do update set"
    "  distsum = case when nthrows = 0 then excluded.distsum else distsum + excluded.distsum end,"
    "  nthrows = nthrows + 1, nhits = nhits + excluded.nhits;"
    " end",
    "create trigger gamesdarts_cells_removed before delete on gamesdarts"
    " when not exists (select 1 from summarypause where players_id = old.players_id) begin"
    " update areaspots set n = n - 1"
    "  where players_id = old.players_id and targetValue = old.targetscore and targetRing = old.targetring"
    "  and game = 1 and spot = " TAVLO_SPOT_OF("old.x", "old.y") ";"
    " update gameareatotals set nthrows = nthrows - 1, nhits = nhits - f.hit, distsum = distsum - f.dist"
    "  from (select hit, dist from gamedartfigures where dartId = old.id) f"
    "  where players_id = old.players_id and targetscore = old.targetscore and targetring = old.targetring;"
    " end",
};

// The cells and game figures of the darts already in the file.
const char* const plotBuildStatements[] = {
    "insert into areaspots (players_id, targetValue, targetRing, game, spot, n)"
    " select t.players_id, t.targetValue, t.targetRing, 0, " TAVLO_SPOT_OF("d.x", "d.y") ", count(*)"
    " from statstargets t join statsthrows d on d.statstargets_id = t.id and d.players_id = t.players_id"
    " group by 1, 2, 3, 5",
    "insert into areaspots (players_id, targetValue, targetRing, game, spot, n)"
    " select players_id, targetscore, targetring, 1, " TAVLO_SPOT_OF("x", "y") ", count(*) from gamesdarts"
    " group by 1, 2, 3, 5",
    "insert into gameareatotals (players_id, targetscore, targetring, nthrows, nhits, distsum)"
    " select players_id, targetscore, targetring, count(*), sum(hit), sum(dist) from gamedartfigures"
    " group by 1, 2, 3",
    // Each square gives its own bit, so their sum is their union.
    "insert into areacells (players_id, targetValue, targetRing, game, cell, mask)"
    " select players_id, targetValue, targetRing, game, (spot / 8192 / 4) * 2048 + (spot % 8192) / 4,"
    " sum(1 << (((spot % 8192) % 4) * 4 + (spot / 8192) % 4)) from areaspots where n > 0 group by 1, 2, 3, 4, 5",
    // From here on a square that gains its first dart or loses its last
    // sets or clears its bit.
    "create trigger areaspots_filled after insert on areaspots when new.n > 0 begin"
    " insert into areacells (players_id, targetValue, targetRing, game, cell, mask)"
    "  values (new.players_id, new.targetValue, new.targetRing, new.game,"
    "  (new.spot / 8192 / 4) * 2048 + (new.spot % 8192) / 4,"
    "  1 << (((new.spot % 8192) % 4) * 4 + (new.spot / 8192) % 4))"
    "  on conflict (players_id, targetValue, targetRing, game, cell) do update set mask = mask | excluded.mask;"
    " end",
    "create trigger areaspots_changed after update of n on areaspots when (old.n > 0) <> (new.n > 0) begin"
    " insert into areacells (players_id, targetValue, targetRing, game, cell, mask)"
    "  values (new.players_id, new.targetValue, new.targetRing, new.game,"
    "  (new.spot / 8192 / 4) * 2048 + (new.spot % 8192) / 4,"
    "  case when new.n > 0 then 1 << (((new.spot % 8192) % 4) * 4 + (new.spot / 8192) % 4) else 0 end)"
    "  on conflict (players_id, targetValue, targetRing, game, cell) do update set mask ="
    "  case when new.n > 0 then mask | excluded.mask"
    "  else mask & ~(1 << (((new.spot % 8192) % 4) * 4 + (new.spot / 8192) % 4)) end;"
    " end",
};
#undef TAVLO_SPOT_OF

const char* const plotDropStatements[] = {
    "drop trigger if exists areaspots_filled",
    "drop trigger if exists areaspots_changed",
    "drop table if exists areaspots",
    "drop trigger if exists statsthrows_cells_added",
    "drop trigger if exists statsthrows_cells_removed",
    "drop trigger if exists statstargets_cells_added",
    "drop trigger if exists statstargets_cells_removed",
    "drop trigger if exists gamesdarts_cells_added",
    "drop trigger if exists gamesdarts_cells_removed",
    "drop view if exists gamedartfigures",
    "drop table if exists gameareatotals",
    "drop table if exists areacells",
};

bool addPlotSums(QSqlQuery& query, QString*)
{
    return execAll(query, {plotDropStatements, plotStatements, plotBuildStatements});
}

// 6: the painted picture of each kept plot, so that a plot reads one row
// per 16 x 16 pixels it paints instead of one per board pixel darts
// landed in.
//
// areatiles: per player, target and kind the tiles of 16 x 16 pixels that
// the dots of the area's cells paint, and which of their pixels, in four
// masks of 4 rows each (see FrozenTileStamp). A tile is numbered (row + 256) *
// 1024 + column + 256 in tiles of the picture from its top left, so that
// the tiles of cells far off the picture have numbers of their own;
// readers skip them.
// tilestamps: what a dot in one square of a cell paints of each tile it
// reaches, for each place of the cell among the tiles (see FrozenTileStamp),
// with the number that tile would have for the cell numbered 0; tileplaces
// holds the places. Both are filled here, from the dot as it was painted
// when this step was written (see plotstamps.h).
//
// Triggers on areacells keep the tiles in the statement that changes the
// cells: squares gained add their dots to the tiles; squares lost have the
// tiles they reached painted afresh from every cell that reaches them.
// Cells are kept because a tile alone cannot tell which darts painted it.
// The statements are kept short: every statement that adds darts compiles
// them.
#define TAVLO_PHASE_OF(cell) "(" cell " / 2048 % 16 * 16 + " cell " % 16)"
#define TAVLO_TILE_OF(cell) "(s.tile - " cell " % 2048 / 16 * 1024 + " cell " / 32768)"
#define TAVLO_STAMPS_OF(cell, squares)                                                                       \
    " from tilestamps s where s.phase = " TAVLO_PHASE_OF(cell) " and ((" squares ") >> s.square) & 1 = 1"
#define TAVLO_OR_TILES                                                                                       \
    "  on conflict (players_id, targetValue, targetRing, game, tile) do update set"                          \
    "  mask0 = mask0 | excluded.mask0, mask1 = mask1 | excluded.mask1,"                                      \
    "  mask2 = mask2 | excluded.mask2, mask3 = mask3 | excluded.mask3"
#define TAVLO_ADD_TILES_OF(squares)                                                                          \
    " insert into areatiles (players_id, targetValue, targetRing, game, tile, mask0, mask1, mask2, mask3)"  \
    "  select new.players_id, new.targetValue, new.targetRing, new.game, " TAVLO_TILE_OF("new.cell")          \
    ", s.mask0, s.mask1, s.mask2, s.mask3" TAVLO_STAMPS_OF("new.cell", squares) TAVLO_OR_TILES ";"
const char* const tileStatements[] = {
    "create table tilestamps ("
    " phase integer not null,"
    " square integer not null,"
    " across integer not null,"
    " down integer not null,"
    " tile integer not null,"
    " mask0 integer not null,"
    " mask1 integer not null,"
    " mask2 integer not null,"
    " mask3 integer not null,"
    " primary key (phase, across, down, square)) without rowid",
    "create table tileplaces ("
    " phase integer not null,"
    " across integer not null,"
    " down integer not null,"
    " primary key (phase, across, down)) without rowid",
    "create table areatiles ("
    " players_id integer not null,"
    " targetValue integer not null,"
    " targetRing integer not null,"
    " game integer not null,"
    " tile integer not null,"
    " mask0 integer not null,"
    " mask1 integer not null,"
    " mask2 integer not null,"
    " mask3 integer not null,"
    " primary key (players_id, targetValue, targetRing, game, tile)) without rowid",
    "create trigger areacells_filled after insert on areacells when new.mask <> 0 begin"
    TAVLO_ADD_TILES_OF("new.mask")
    " end",
    "create trigger areacells_gained after update of mask on areacells when new.mask & ~old.mask <> 0 begin"
    TAVLO_ADD_TILES_OF("new.mask & ~old.mask")
    " end",
    // Each tile a lost square reached, from the cell at each place that
    // reaches it: the cell whose numbered x is 16 * (column of the tile -
    // across) + phase / 16, and y alike. A numbered x out of range names no
    // cell; a numbered y out of range would name a cell of another x.
    "create trigger areacells_lost after update of mask on areacells when old.mask & ~new.mask <> 0 begin"
    " delete from areatiles where players_id = new.players_id and targetValue = new.targetValue"
    "  and targetRing = new.targetRing and game = new.game"
    "  and tile in (select " TAVLO_TILE_OF("new.cell") TAVLO_STAMPS_OF("new.cell", "old.mask & ~new.mask") ");"
    " insert into areatiles (players_id, targetValue, targetRing, game, tile, mask0, mask1, mask2, mask3)"
    "  select new.players_id, new.targetValue, new.targetRing, new.game, t.tile, s.mask0, s.mask1, s.mask2, s.mask3"
    "  from (select s.across + new.cell / 32768 as across, s.down - new.cell % 2048 / 16 as down, "
    TAVLO_TILE_OF("new.cell") " as tile" TAVLO_STAMPS_OF("new.cell", "old.mask & ~new.mask") ") t"
    "  cross join tileplaces p"
    "  cross join areacells c on c.players_id = new.players_id and c.targetValue = new.targetValue"
    "  and c.targetRing = new.targetRing and c.game = new.game"
    "  and c.cell = ((t.across - p.across) * 16 + p.phase / 16) * 2048 + (p.down - t.down) * 16 + p.phase % 16"
    "  cross join tilestamps s on s.phase = p.phase and s.across = p.across and s.down = p.down"
    "  where (p.down - t.down) * 16 + p.phase % 16 between 0 and 2047 and (c.mask >> s.square) & 1 = 1"
    TAVLO_OR_TILES ";"
    " end",
};

// The tiles of the cells already in the file, once tilestamps is filled.
const char* const tileBuildStatements[] = {
    "insert into tileplaces (phase, across, down) select distinct phase, across, down from tilestamps",
    "insert into areatiles (players_id, targetValue, targetRing, game, tile, mask0, mask1, mask2, mask3)"
    " select c.players_id, c.targetValue, c.targetRing, c.game, " TAVLO_TILE_OF("c.cell")
    ", s.mask0, s.mask1, s.mask2, s.mask3"
    " from areacells c join tilestamps s on s.phase = " TAVLO_PHASE_OF("c.cell")
    " where (c.mask >> s.square) & 1 = 1" TAVLO_OR_TILES,
};
#undef TAVLO_PHASE_OF
#undef TAVLO_TILE_OF
#undef TAVLO_STAMPS_OF
#undef TAVLO_OR_TILES
#undef TAVLO_ADD_TILES_OF

const char* const tileDropStatements[] = {
    "drop trigger if exists areacells_filled",
    "drop trigger if exists areacells_gained",
    "drop trigger if exists areacells_lost",
    "drop table if exists areatiles",
    "drop table if exists tileplaces",
    "drop table if exists tilestamps",
};

bool addPlotTiles(QSqlQuery& query, QString*)
{
    if (!execAll(query, {tileDropStatements, tileStatements}))
        return false;
    if (!query.prepare(QStringLiteral("insert into tilestamps (phase, square, across, down, tile, mask0, mask1,"
                                      " mask2, mask3) values (?, ?, ?, ?, ?, ?, ?, ?, ?)")))
        return false;
    for (const FrozenTileStamp& stamp : frozenTileStamps()) {
        query.addBindValue(stamp.phase);
        query.addBindValue(stamp.square);
        query.addBindValue(stamp.across);
        query.addBindValue(stamp.down);
        query.addBindValue(frozenTileNumber(stamp.across, stamp.down));
        for (const quint64 pixels : stamp.pixels)
            query.addBindValue(qint64(pixels));
        if (!query.exec())
            return false;
    }
    return execAll(query, {tileBuildStatements});
}

// 7: the ids of players cleared by Reset Stats or Delete Player whose rows
// are still being removed (see PlayerStore).
bool addRetiredPlayers(QSqlQuery& query, QString*)
{
    return query.exec(QStringLiteral("create table if not exists retiredplayers (players_id integer primary key)"));
}

// 8: a dart that scores nothing, a miss or a bounce-out, is no hit by
// whatever number it lies: the views and triggers that count hits are
// replaced by ones that count by that rule, and the rows of sums that hold
// hits are built afresh from the darts. The sums of players whose rows are
// being removed are left to that removal, which has taken them out or will.
const char* const hitRuleDropStatements[] = {
    "drop trigger if exists practiceweeks_dart_added",
    "drop trigger if exists practiceweeks_dart_removed",
    "drop trigger if exists practiceweeks_target_removed",
    "drop view if exists practicedartfigures",
    "drop view if exists gamedartfigures",
    "delete from practicetotals where players_id not in (select players_id from summarypause)",
    "delete from gameareatotals where players_id not in (select players_id from summarypause)",
    "delete from practiceweeks where players_id not in (select players_id from summarypause)",
};
const char* const hitRuleViewStatements[] = {practiceDartFiguresView, gameDartFiguresView};
const char* const hitRuleBuildStatements[] = {
    "insert into practicetotals (players_id, targetValue, targetRing, nthrows, nhits, distsum)"
    " select players_id, targetValue, targetRing, count(*), sum(hit), sum(dist) from practicedartfigures"
    " where players_id not in (select players_id from summarypause)"
    " group by players_id, targetValue, targetRing",
    "insert into gameareatotals (players_id, targetscore, targetring, nthrows, nhits, distsum)"
    " select players_id, targetscore, targetring, count(*), sum(hit), sum(dist) from gamedartfigures"
    " where players_id not in (select players_id from summarypause)"
    " group by 1, 2, 3",
    "insert into practiceweeks (players_id, targetValue, targetRing, weekstart, darts, hits, distsum) "
    "select t.players_id, t.targetValue, t.targetRing, " TAVLO_WEEK_OF("t.creationdate") ", count(*), "
    "sum(" TAVLO_PRACTICE_HIT("d.score", "d.ring", "t.targetValue", "t.targetRing") "), sum(d.dist) "
    "from statsthrows d join statstargets t on t.id = d.statstargets_id "
    "where t.players_id not in (select players_id from summarypause) "
    "group by t.players_id, t.targetValue, t.targetRing, 4",
};
#undef TAVLO_WEEK_OF
#undef TAVLO_PRACTICE_HIT

bool countHitsByScore(QSqlQuery& query, QString*)
{
    return execAll(query,
                   {hitRuleDropStatements, hitRuleViewStatements, practiceWeeksTriggerStatements, hitRuleBuildStatements});
}

// 9: the file keeps no pictures. The squares, cells and tiles that steps 5
// and 6 kept of every plot, with the triggers that kept them and the
// stamps of a painted dot, are dropped: Review draws a plot from the darts
// themselves, so how a dot is painted is no longer part of the file. The
// game darts of each target are counted once, in gameareatotals beside
// their hits and distances (gametotals, which counted them again, goes),
// and the triggers on gamesdarts keep that row and the distances. The sums
// those triggers keep are built afresh from the darts, but for players
// whose rows are being removed (see step 8).
const char* const noPictureStatements[] = {
    "drop trigger if exists areacells_filled",
    "drop trigger if exists areacells_gained",
    "drop trigger if exists areacells_lost",
    "drop trigger if exists areaspots_filled",
    "drop trigger if exists areaspots_changed",
    "drop trigger if exists statsthrows_cells_added",
    "drop trigger if exists statsthrows_cells_removed",
    "drop trigger if exists statstargets_cells_added",
    "drop trigger if exists statstargets_cells_removed",
    "drop trigger if exists gamesdarts_cells_added",
    "drop trigger if exists gamesdarts_cells_removed",
    "drop table if exists areatiles",
    "drop table if exists tileplaces",
    "drop table if exists tilestamps",
    "drop table if exists areacells",
    "drop table if exists areaspots",
    "drop trigger if exists gamesdarts_added",
    "drop trigger if exists gamesdarts_removed",
    "drop table if exists gametotals",
    "create trigger gamesdarts_added after insert on gamesdarts begin"
    " insert into gameareatotals (players_id, targetscore, targetring, nthrows, nhits, distsum)"
    "  select players_id, targetscore, targetring, 1, hit, dist from gamedartfigures where dartId = new.id"
    "  on conflict (players_id, targetscore, targetring) do update set"
    "  distsum = case when nthrows = 0 then excluded.distsum else distsum + excluded.distsum end,"
    "  nthrows = nthrows + 1, nhits = nhits + excluded.nhits;"
    " insert into distcounts (players_id, bucket, nsamp, distsum)"
    "  values (new.players_id, cast(new.dist * 16 as integer), 1, new.dist)"
    "  on conflict (players_id, bucket) do update set"
    "  distsum = case when nsamp = 0 then excluded.distsum else distsum + excluded.distsum end,"
    "  nsamp = nsamp + 1;"
    " end",
    "create trigger gamesdarts_removed before delete on gamesdarts"
    " when not exists (select 1 from summarypause where players_id = old.players_id) begin"
    " update gameareatotals set nthrows = nthrows - 1, nhits = nhits - f.hit, distsum = distsum - f.dist"
    "  from (select hit, dist from gamedartfigures where dartId = old.id) f"
    "  where players_id = old.players_id and targetscore = old.targetscore and targetring = old.targetring;"
    " update distcounts set nsamp = nsamp - 1, distsum = distsum - old.dist"
    "  where players_id = old.players_id and bucket = cast(old.dist * 16 as integer);"
    " end",
    "delete from gameareatotals where players_id not in (select players_id from summarypause)",
    "insert into gameareatotals (players_id, targetscore, targetring, nthrows, nhits, distsum)"
    " select players_id, targetscore, targetring, count(*), sum(hit), sum(dist) from gamedartfigures"
    " where players_id not in (select players_id from summarypause)"
    " group by 1, 2, 3",
    "delete from distcounts where players_id not in (select players_id from summarypause)",
    "insert into distcounts (players_id, bucket, nsamp, distsum)"
    " select players_id, cast(dist * 16 as integer), count(*), sum(dist) from"
    " (select players_id, dist from gamesdarts"
    " union all select d.players_id, d.dist from statsthrows d join statstargets t on t.id = d.statstargets_id)"
    " where players_id not in (select players_id from summarypause)"
    " group by 1, 2",
};

bool keepNoPictures(QSqlQuery& query, QString*)
{
    return execAll(query, {noPictureStatements});
}

constexpr SchemaStep schemaSteps[] = {
    {2, markOnly},
    {3, addSummaries},
    {4, addMarksAndPracticeWeeks},
    {5, addPlotSums},
    {6, addPlotTiles},
    {7, addRetiredPlayers},
    {8, countHitsByScore},
    {9, keepNoPictures},
};

constexpr int lastStepVersion()
{
    int last = 1;
    for (const SchemaStep& step : schemaSteps)
        last = step.version;
    return last;
}
static_assert(lastStepVersion() == Database::schemaVersion, "every schema version has its step");

} // namespace

// The steps after fromVersion, in order, then the marks of a current file.
bool applySchemaSteps(QSqlQuery& query, int fromVersion, QString* reason)
{
    for (const SchemaStep& step : schemaSteps) {
        if (step.version <= fromVersion)
            continue;
        if (!step.apply(query, reason)) {
            if (reason->isEmpty())
                *reason = reasonForSqliteError(query.lastError());
            return false;
        }
    }
    // Pragmas take no bound values; both numbers are this program's constants.
    if (!query.exec(QStringLiteral("pragma application_id = %1").arg(Database::applicationId))
        || !query.exec(QStringLiteral("pragma user_version = %1").arg(Database::schemaVersion))) {
        *reason = reasonForSqliteError(query.lastError());
        return false;
    }
    return true;
}

// The first schema's statements, then every step, inside the transaction the
// caller holds.
bool writeSchema(QSqlQuery& query, QString* reason)
{
    for (const char* sql : schemaStatements) {
        if (!query.exec(QString::fromLatin1(sql))) {
            *reason = reasonForSqliteError(query.lastError());
            return false;
        }
    }
    return applySchemaSteps(query, 1, reason);
}

QStringList keptSumTriggers()
{
    // The triggers as the last step that wrote each left it: a later
    // statement of the same name stands for the earlier one.
    QStringList triggers;
    QStringList names;
    for (const auto& statements :
         {std::span<const char* const>(summaryStatements), std::span<const char* const>(practiceWeeksTriggerStatements),
          std::span<const char* const>(noPictureStatements)}) {
        for (const char* sql : statements) {
            QString statement = QString::fromLatin1(sql);
            // Recreated after being dropped, a trigger never exists already.
            statement.replace(QLatin1String("create trigger if not exists "), QLatin1String("create trigger "));
            if (!statement.startsWith(QLatin1String("create trigger ")))
                continue;
            const QString name = statement.section(QLatin1Char(' '), 2, 2);
            const qsizetype earlier = names.indexOf(name);
            if (earlier >= 0) {
                triggers[earlier] = statement;
            } else {
                names << name;
                triggers << statement;
            }
        }
    }
    return triggers;
}

QString practiceWeeksOfPlayerStatement()
{
    return QString::fromLatin1(practiceWeeksOfPlayer);
}

bool writeSchemaStepByStep(QSqlQuery& query, const std::function<bool(int version)>& reached)
{
    for (const char* sql : schemaStatements) {
        if (!query.exec(QString::fromLatin1(sql)))
            return false;
    }
    if (!reached(1))
        return false;
    for (const SchemaStep& step : schemaSteps) {
        QString reason;
        if (!step.apply(query, &reason) || !reached(step.version))
            return false;
    }
    return true;
}

} // namespace tavlo
