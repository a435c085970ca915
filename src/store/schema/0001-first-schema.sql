-- Version 1: the first schema, the tables whose names and columns are the
-- file's format. Names compare without regard to case (SQLite column names
-- always do; names of players and opponents are NOCASE text). Every column
-- that a statement filters or joins on has an index.
--
-- Each statement ends with a semicolon at the end of a line; its other lines
-- are joined without their line breaks (see store/schemasteps.h).

create table players (
 id integer primary key autoincrement,
 creationdate datetime not null,
 name text not null collate nocase);

create index players_name on players (name);

create table games (
 id integer primary key autoincrement,
 creationdate datetime not null,
 players_id integer not null,
 gametype integer not null,
 skill integer not null,
 opponent text not null collate nocase,
 result text not null default '' collate nocase,
 throws integer not null default 0,
 points integer not null default 0,
 bestset integer not null default 0,
 outset integer not null default 0);

create index games_player_type_skill on games (players_id, gametype, skill);

create table gamesdarts (
 id integer primary key autoincrement,
 creationDate datetime not null,
 games_id integer not null,
 players_id integer not null,
 setseq integer not null,
 dartseq integer not null,
 x real not null,
 y real not null,
 dist real not null,
 score integer not null,
 ring integer not null,
 targetscore integer not null,
 targetring integer not null);

create index gamesdarts_game on gamesdarts (games_id);

create index gamesdarts_player_target on gamesdarts (players_id, targetscore, targetring);

create table statstargets (
 id integer primary key autoincrement,
 creationdate datetime not null,
 players_id integer not null,
 targetValue integer not null,
 targetRing integer not null);

create index statstargets_player_target on statstargets (players_id, targetValue, targetRing);

create table statsthrows (
 id integer primary key autoincrement,
 players_id integer not null,
 statstargets_id integer not null,
 seq integer not null,
 x real not null,
 y real not null,
 dist real not null,
 score integer not null,
 ring integer not null);

create index statsthrows_player on statsthrows (players_id);

create index statsthrows_target on statsthrows (statstargets_id);

create table outchart (
 points integer primary key,
 singleout text not null default '',
 doubleout text not null default '');
