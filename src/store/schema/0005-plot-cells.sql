-- Version 5: what a Review plot shows, kept beside the darts like the sums of
-- step 3, so that an area of a lifetime of darts is plotted from a few
-- thousand rows.
--
-- areaspots: per player, target and kind (game 0 practice, 1 game) the darts
-- that landed in each square of 1/4 pixel, numbered
-- (floor 4x + 4096) * 8192 + floor 4y + 4096; darts far off the picture share
-- the squares at its edges.
-- areacells: the same per board pixel, as ReviewStore reads it back (see
-- keptAreaPlot): the pixel numbered (floor x + 1024) * 2048 + floor y + 1024,
-- and which of its 16 squares hold darts, bit 4 * row + column (row and
-- column counted from the square nearest the board's lower left).
-- gameareatotals: per player and aimed-at target the game darts, their hits
-- as Review counts them and the sum of their distances from the target's aim
-- point, recomputed from x and y.
--
-- Practice darts count, as in practicetotals, where they and their target
-- belong to the same player.
--
-- Each statement ends with a semicolon at the end of a line; its other lines
-- are joined without their line breaks (see store/schemasteps.h).

drop trigger if exists areaspots_filled;
drop trigger if exists areaspots_changed;
drop table if exists areaspots;
drop trigger if exists statsthrows_cells_added;
drop trigger if exists statsthrows_cells_removed;
drop trigger if exists statstargets_cells_added;
drop trigger if exists statstargets_cells_removed;
drop trigger if exists gamesdarts_cells_added;
drop trigger if exists gamesdarts_cells_removed;
drop view if exists gamedartfigures;
drop table if exists gameareatotals;
drop table if exists areacells;

create table areaspots (
 players_id integer not null,
 targetValue integer not null,
 targetRing integer not null,
 game integer not null,
 spot integer not null,
 n integer not null,
 primary key (players_id, targetValue, targetRing, game, spot)) without rowid;

create table areacells (
 players_id integer not null,
 targetValue integer not null,
 targetRing integer not null,
 game integer not null,
 cell integer not null,
 mask integer not null,
 primary key (players_id, targetValue, targetRing, game, cell)) without rowid;

create table gameareatotals (
 players_id integer not null,
 targetscore integer not null,
 targetring integer not null,
 nthrows integer not null,
 nhits integer not null,
 distsum real not null,
 primary key (players_id, targetscore, targetring)) without rowid;

-- Each game dart, whether it hits the target it was aimed at and its
-- distance from the target's aim point. As files of versions 5 to 7 hold it:
-- step 8 replaces it with the rule of hits.
create view gamedartfigures as
 select g.id as dartId, g.players_id as players_id, g.targetscore as targetscore, g.targetring as targetring,
 (g.score = g.targetscore and (g.targetring = 1 or g.ring = g.targetring)) as hit,
 sqrt((g.x - coalesce(a.x, 0.0)) * (g.x - coalesce(a.x, 0.0))
  + (g.y - coalesce(a.y, 0.0)) * (g.y - coalesce(a.y, 0.0))) as dist
 from gamesdarts g
 left join aimpoints a on a.targetValue = g.targetscore and a.targetRing = g.targetring;

create trigger statsthrows_cells_added after insert on statsthrows begin
 insert into areaspots (players_id, targetValue, targetRing, game, spot, n)
  select t.players_id, t.targetValue, t.targetRing, 0, (min(max(cast(new.x * 4.0 + 4096.0 as integer), 0),
 8191) * 8192 + min(max(cast(new.y * 4.0 + 4096.0 as integer), 0), 8191)), 1
  from statstargets t
 where t.id = new.statstargets_id and t.players_id = new.players_id
  on conflict (players_id, targetValue, targetRing, game, spot) do update set n = n + 1;
 end;

create trigger statsthrows_cells_removed before delete on statsthrows when not exists
 (select 1 from summarypause where players_id = old.players_id) begin
 update areaspots set n = n - 1
  from (select t.targetValue as v, t.targetRing as r from statstargets t
  where t.id = old.statstargets_id and t.players_id = old.players_id) f
  where players_id = old.players_id and targetValue = f.v and targetRing = f.r and game = 0
  and spot = (min(max(cast(old.x * 4.0 + 4096.0 as integer), 0), 8191) * 8192 +
 min(max(cast(old.y * 4.0 + 4096.0 as integer), 0), 8191));
 end;

create trigger statstargets_cells_added after insert on statstargets begin
 insert into areaspots (players_id, targetValue, targetRing, game, spot, n)
  select new.players_id, new.targetValue, new.targetRing, 0,
 (min(max(cast(x * 4.0 + 4096.0 as integer), 0), 8191) * 8192 +
 min(max(cast(y * 4.0 + 4096.0 as integer), 0), 8191)), count(*)
  from statsthrows
 where statstargets_id = new.id and players_id = new.players_id
 group by 5
  on conflict (players_id, targetValue, targetRing, game, spot) do update set n = n + excluded.n;
 end;

create trigger statstargets_cells_removed before delete on statstargets when not exists
 (select 1 from summarypause where players_id = old.players_id) begin
 update areaspots set n = n - f.k
  from (select (min(max(cast(x * 4.0 + 4096.0 as integer), 0), 8191) * 8192 +
 min(max(cast(y * 4.0 + 4096.0 as integer), 0), 8191)) as c, count(*) as k from statsthrows
  where statstargets_id = old.id and players_id = old.players_id group by 1) f
  where players_id = old.players_id and targetValue = old.targetValue and targetRing = old.targetRing
  and game = 0 and spot = f.c;
 end;

create trigger gamesdarts_cells_added after insert on gamesdarts begin
 insert into areaspots (players_id, targetValue, targetRing, game, spot, n)
  values (new.players_id, new.targetscore, new.targetring, 1,
 (min(max(cast(new.x * 4.0 + 4096.0 as integer), 0), 8191) * 8192 +
 min(max(cast(new.y * 4.0 + 4096.0 as integer), 0), 8191)), 1)
  on conflict (players_id, targetValue, targetRing, game, spot) do update set n = n + 1;
 insert into gameareatotals (players_id, targetscore, targetring, nthrows, nhits, distsum)
  select players_id, targetscore, targetring, 1, hit, dist
 from gamedartfigures
 where dartId = new.id
  on conflict (players_id, targetscore, targetring) do update set
  distsum = case when nthrows = 0 then excluded.distsum else distsum + excluded.distsum end,
  nthrows = nthrows + 1, nhits = nhits + excluded.nhits;
 end;

create trigger gamesdarts_cells_removed before delete on gamesdarts when not exists
 (select 1 from summarypause where players_id = old.players_id) begin
 update areaspots set n = n - 1
  where players_id = old.players_id and targetValue = old.targetscore and targetRing = old.targetring
  and game = 1 and spot = (min(max(cast(old.x * 4.0 + 4096.0 as integer), 0), 8191) * 8192 +
 min(max(cast(old.y * 4.0 + 4096.0 as integer), 0), 8191));
 update gameareatotals set nthrows = nthrows - 1, nhits = nhits - f.hit, distsum = distsum - f.dist
  from (select hit, dist from gamedartfigures where dartId = old.id) f
  where players_id = old.players_id and targetscore = old.targetscore and targetring = old.targetring;
 end;

-- The cells and game figures of the darts already in the file.
insert into areaspots (players_id, targetValue, targetRing, game, spot, n)
 select t.players_id, t.targetValue, t.targetRing, 0, (min(max(cast(d.x * 4.0 + 4096.0 as integer), 0), 8191)
 * 8192 + min(max(cast(d.y * 4.0 + 4096.0 as integer), 0), 8191)), count(*)
 from statstargets t
 join statsthrows d on d.statstargets_id = t.id and d.players_id = t.players_id
 group by 1, 2, 3, 5;

insert into areaspots (players_id, targetValue, targetRing, game, spot, n)
 select players_id, targetscore, targetring, 1, (min(max(cast(x * 4.0 + 4096.0 as integer), 0), 8191) * 8192
 + min(max(cast(y * 4.0 + 4096.0 as integer), 0), 8191)), count(*)
 from gamesdarts
 group by 1, 2, 3, 5;

insert into gameareatotals (players_id, targetscore, targetring, nthrows, nhits, distsum)
 select players_id, targetscore, targetring, count(*), sum(hit), sum(dist)
 from gamedartfigures
 group by 1, 2, 3;

-- Each square gives its own bit, so their sum is their union.
insert into areacells (players_id, targetValue, targetRing, game, cell, mask)
 select players_id, targetValue, targetRing, game, (spot / 8192 / 4) * 2048 + (spot % 8192) / 4,
 sum(1 << (((spot % 8192) % 4) * 4 + (spot / 8192) % 4))
 from areaspots
 where n > 0
 group by 1, 2, 3, 4, 5;

-- From here on a square that gains its first dart or loses its last sets or
-- clears its bit.
create trigger areaspots_filled after insert on areaspots when new.n > 0 begin
 insert into areacells (players_id, targetValue, targetRing, game, cell, mask)
  values (new.players_id, new.targetValue, new.targetRing, new.game,
  (new.spot / 8192 / 4) * 2048 + (new.spot % 8192) / 4,
  1 << (((new.spot % 8192) % 4) * 4 + (new.spot / 8192) % 4))
  on conflict (players_id, targetValue, targetRing, game, cell) do update set mask = mask | excluded.mask;
 end;

create trigger areaspots_changed after update of n on areaspots when (old.n > 0) <> (new.n > 0) begin
 insert into areacells (players_id, targetValue, targetRing, game, cell, mask)
  values (new.players_id, new.targetValue, new.targetRing, new.game,
  (new.spot / 8192 / 4) * 2048 + (new.spot % 8192) / 4,
  case when new.n > 0 then 1 << (((new.spot % 8192) % 4) * 4 + (new.spot / 8192) % 4) else 0 end)
  on conflict (players_id, targetValue, targetRing, game, cell) do update set mask =
  case when new.n > 0 then mask | excluded.mask
  else mask & ~(1 << (((new.spot % 8192) % 4) * 4 + (new.spot / 8192) % 4)) end;
 end;
