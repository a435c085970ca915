-- Version 11: scored training games of Practice mode. Each dart of a
-- training game is a practice dart (statstargets and statsthrows, as every
-- practice set writes them), so every figure read from practice darts grows
-- from training as well; trainings keeps the game, and trainingtargets links
-- the game to the target rows of its darts. The tables of practice darts keep
-- their columns, so a file read by the figures of older versions reads as it
-- did. A file that has the tables keeps them with their rows.
--
-- trainings.kind: 1 Around the Clock, 2 Bob's 27, 3 checkout practice,
-- 4 Doubles; variant as the game numbers it from 0. score is null until the
-- game is finished: a game quit keeps its darts and has no score. darts
-- counts the game's darts stored so far, and the finished game's count.
--
-- trainingtargets.statstargets_id is the target row's id: a target row
-- belongs to one game at most. targetring is the ring the game aimed at, as
-- statstargets numbers rings; it differs from the target row's only where the
-- game aimed at the bull's double (the inner bull, 2), which the target row
-- keeps as practice keeps the bull (25 in ring 1, hit by either bull).
--
-- Each statement ends with a semicolon at the end of a line; its other lines
-- are joined without their line breaks (see store/schemasteps.h).

create table trainings (
 id integer primary key autoincrement,
 creationdate datetime not null,
 players_id integer not null,
 kind integer not null,
 variant integer not null,
 score integer,
 darts integer not null default 0);

create table trainingtargets (
 trainings_id integer not null,
 statstargets_id integer primary key,
 targetring integer not null);

drop index if exists trainings_player_kind_score;
drop index if exists trainingtargets_training;

-- The best finished score of a kind and variant is the first or last entry
-- of its part of the index; the finished games of a kind and variant are
-- that part without its nulls.
create index trainings_player_kind_score on trainings (players_id, kind, variant, score);

-- A game's target rows, in the order they were written.
create index trainingtargets_training on trainingtargets (trainings_id);
