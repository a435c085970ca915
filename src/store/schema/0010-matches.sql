-- Version 10: matches of legs and sets. Each leg stays a row of games, so
-- every figure read from games is as it was; matches keeps a match of the
-- player's with its format, its score and the player's sums over its legs,
-- and matchlegs keeps each side's figures of each leg. A file that has the
-- tables keeps them with their rows.
--
-- matches.result is written as games.result is: '' while the match is under
-- way, 'W' won, 'L' lost, 'A' abandoned. checkouts and dartsatdouble are null
-- where they are not known (the games kept before matches were). matchlegs.side
-- is 0 for the opponent, 1 for the player; starter and won are 0 or 1.
--
-- Each statement ends with a semicolon at the end of a line; its other lines
-- are joined without their line breaks (see store/schemasteps.h).

create table matches (
 id integer primary key autoincrement,
 creationdate datetime not null,
 players_id integer not null,
 gametype integer not null,
 skill integer not null,
 opponent text not null collate nocase,
 legs integer not null default 1,
 sets integer not null default 0,
 result text not null default '' collate nocase,
 legswon integer not null default 0,
 legslost integer not null default 0,
 setswon integer not null default 0,
 setslost integer not null default 0,
 darts integer not null default 0,
 points integer not null default 0,
 firstninedarts integer default 0,
 firstninepoints integer default 0,
 checkouts integer default 0,
 dartsatdouble integer default 0,
 rounds integer not null default 0,
 marks integer not null default 0);

create table matchlegs (
 id integer primary key autoincrement,
 matches_id integer not null,
 games_id integer not null,
 setnum integer not null,
 legnum integer not null,
 side integer not null,
 starter integer not null,
 won integer not null,
 darts integer not null default 0,
 points integer not null default 0,
 firstninedarts integer not null default 0,
 firstninepoints integer not null default 0,
 checkouts integer not null default 0,
 dartsatdouble integer not null default 0,
 sixtyplus integer not null default 0,
 tonplus integer not null default 0,
 tonfortyplus integer not null default 0,
 oneeighties integer not null default 0,
 highestturn integer not null default 0,
 highestcheckout integer not null default 0,
 rounds integer not null default 0,
 marks integer not null default 0,
 fiveplusrounds integer not null default 0);

drop index if exists matches_player;
drop index if exists matchlegs_match;

create index matches_player on matches (players_id, id);

create index matchlegs_match on matchlegs (matches_id);

-- Every game won or lost before matches were kept becomes a match of its own:
-- one leg, the player's darts and points (every dart thrown, bust turns'
-- too, and what the player took off: the three-dart average's inputs), a
-- cricket game's marks and its rounds of up to three darts where the file
-- kept its marks (none where it did not: nothing to count per round). Its first nine, checkouts and darts at a double are not
-- known. A game that already has its match (a file brought through this step
-- before) is passed over: one in matchlegs, or one with a single game of its
-- player, time and type that has no legs.
insert into matches (creationdate, players_id, gametype, skill, opponent, legs, sets, result, legswon,
 legslost, setswon, setslost, darts, points, firstninedarts, firstninepoints, checkouts, dartsatdouble, rounds,
 marks)
 select g.creationdate, g.players_id, g.gametype, g.skill, g.opponent, 1, 0, upper(g.result),
 (upper(g.result) = 'W'), (upper(g.result) = 'L'), 0, 0,
 case when g.gametype = 1 then 0 else g.throws end, case when g.gametype = 1 then 0 else g.points end,
 null, null, null, null,
 case when g.gametype = 1 and g.marks is not null then (g.throws + 2) / 3 else 0 end,
 case when g.gametype = 1 then coalesce(g.marks, 0) else 0 end
 from games g
 where g.result in ('W', 'L') and g.id not in (select games_id from matchlegs)
 and (g.players_id, g.creationdate, g.gametype) not in (select players_id, creationdate, gametype from matches
 where legs = 1 and sets = 0 and id not in (select matches_id from matchlegs))
 order by g.id;
