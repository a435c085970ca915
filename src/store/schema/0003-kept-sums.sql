-- Version 3: running sums kept beside the darts, so that the running totals,
-- the area counts and the skill profile read a few hundred rows instead of a
-- lifetime of darts. Triggers keep them in the statement (and so the
-- transaction) that adds or removes the darts they count, whoever writes; a
-- count that falls to 0 leaves its row in place, and readers skip such rows.
-- The sums are built from the darts already in the file.
--
-- practicetotals: per player and practice target (value, ring) the darts of
-- that player at those targets, their hits and the sum of their distances
-- from the target's aim point, recomputed from x and y.
-- gametotals: per player and aimed-at target the game darts.
-- distcounts: per player the distances of every game dart and of every
-- practice dart whose target exists, in buckets of 1/16 pixel, with their
-- number and sum. The index on (players_id, dist) reads one bucket's
-- distances in order.
--
-- aimpoints holds the aim point of each practice target, the bull and targets
-- without an aim point being at the centre.
--
-- What an earlier run of this step left, in a file whose version was set
-- back, is dropped: the sums are built afresh from the darts.
--
-- Each statement ends with a semicolon at the end of a line; its other lines
-- are joined without their line breaks (see store/schemasteps.h).

drop trigger if exists statsthrows_added;
drop trigger if exists statsthrows_removed;
drop trigger if exists statstargets_added;
drop trigger if exists statstargets_removed;
drop trigger if exists statstargets_removed_darts;
drop trigger if exists gamesdarts_added;
drop trigger if exists gamesdarts_removed;
drop view if exists practicedartfigures;
drop index if exists statsthrows_player_dist;
drop index if exists gamesdarts_player_dist;
drop table if exists distcounts;
drop table if exists gametotals;
drop table if exists practicetotals;
drop table if exists aimpoints;
drop table if exists summarypause;

create table aimpoints (
 targetValue integer not null,
 targetRing integer not null,
 x real not null,
 y real not null,
 primary key (targetValue, targetRing)) without rowid;

create table practicetotals (
 players_id integer not null,
 targetValue integer not null,
 targetRing integer not null,
 nthrows integer not null,
 nhits integer not null,
 distsum real not null,
 primary key (players_id, targetValue, targetRing)) without rowid;

create table gametotals (
 players_id integer not null,
 targetscore integer not null,
 targetring integer not null,
 nthrows integer not null,
 primary key (players_id, targetscore, targetring)) without rowid;

create table distcounts (
 players_id integer not null,
 bucket integer not null,
 nsamp integer not null,
 distsum real not null,
 primary key (players_id, bucket)) without rowid;

-- While a player's rows are removed all at once, their sums are dropped and
-- built afresh at the end instead of counted down row by row: the player's id
-- stands here meanwhile.
create table summarypause (players_id integer primary key);

create index statsthrows_player_dist on statsthrows (players_id, dist);

create index gamesdarts_player_dist on gamesdarts (players_id, dist);

-- Each practice dart whose target is its player's, whether it hits and its
-- distance from the target's aim point. As files of versions 3 to 7 hold it:
-- step 8 replaces it with the rule of hits, which no dart scoring nothing
-- meets.
create view practicedartfigures as
 select t.id as targetId, t.players_id as players_id, t.targetValue as targetValue, t.targetRing as
 targetRing, d.id as dartId, case when t.targetValue = 25 then d.score in (25, 50)
  when t.targetRing = 1 then d.score = t.targetValue
  when t.targetRing in (2, 3) then d.score = t.targetValue and d.ring = t.targetRing
  else 0 end as hit, sqrt((d.x - coalesce(a.x, 0.0)) * (d.x - coalesce(a.x, 0.0))
  + (d.y - coalesce(a.y, 0.0)) * (d.y - coalesce(a.y, 0.0))) as dist
 from statstargets t
 join statsthrows d on d.statstargets_id = t.id and d.players_id = t.players_id
 left join aimpoints a on a.targetValue = t.targetValue and a.targetRing = t.targetRing;

-- Practice darts, added or removed one by one, or with their target.
create trigger statsthrows_added after insert on statsthrows begin
 insert into practicetotals (players_id, targetValue, targetRing, nthrows, nhits, distsum)
  select players_id, targetValue, targetRing, 1, hit, dist
 from practicedartfigures
  where dartId = new.id and targetId = new.statstargets_id
  on conflict (players_id, targetValue, targetRing) do update set
  distsum = case when nthrows = 0 then excluded.distsum else distsum + excluded.distsum end,
  nthrows = nthrows + 1, nhits = nhits + excluded.nhits;
 insert into distcounts (players_id, bucket, nsamp, distsum)
  select new.players_id, cast(new.dist * 16 as integer), 1, new.dist
  where exists (select 1 from statstargets where id = new.statstargets_id)
  on conflict (players_id, bucket) do update set
  distsum = case when nsamp = 0 then excluded.distsum else distsum + excluded.distsum end,
  nsamp = nsamp + 1;
 end;

create trigger statsthrows_removed before delete on statsthrows when not exists
 (select 1 from summarypause where players_id = old.players_id) begin
 update practicetotals set nthrows = nthrows - 1, nhits = nhits - f.hit, distsum = distsum - f.dist
  from (select players_id, targetValue, targetRing, hit, dist from practicedartfigures
  where dartId = old.id and targetId = old.statstargets_id) f
  where practicetotals.players_id = f.players_id and practicetotals.targetValue = f.targetValue
  and practicetotals.targetRing = f.targetRing;
 update distcounts set nsamp = nsamp - 1, distsum = distsum - old.dist
  where players_id = old.players_id and bucket = cast(old.dist * 16 as integer)
  and exists (select 1 from statstargets where id = old.statstargets_id);
 end;

create trigger statstargets_added after insert on statstargets begin
 insert into practicetotals (players_id, targetValue, targetRing, nthrows, nhits, distsum)
  select new.players_id, new.targetValue, new.targetRing, count(*), coalesce(sum(hit), 0),
  coalesce(sum(dist), 0.0)
 from practicedartfigures
 where targetId = new.id
  on conflict (players_id, targetValue, targetRing) do update set
  distsum = case when nthrows = 0 then excluded.distsum else distsum + excluded.distsum end,
  nthrows = nthrows + excluded.nthrows, nhits = nhits + excluded.nhits;
 insert into distcounts (players_id, bucket, nsamp, distsum)
  select players_id, cast(dist * 16 as integer), count(*), sum(dist)
 from statsthrows
  where statstargets_id = new.id
 group by 1, 2
  on conflict (players_id, bucket) do update set
  distsum = case when nsamp = 0 then excluded.distsum else distsum + excluded.distsum end,
  nsamp = nsamp + excluded.nsamp;
 end;

create trigger statstargets_removed before delete on statstargets when not exists
 (select 1 from summarypause where players_id = old.players_id) begin
 update practicetotals set nthrows = nthrows - f.n, nhits = nhits - f.h, distsum = distsum - f.s
  from (select count(*) as n, coalesce(sum(hit), 0) as h, coalesce(sum(dist), 0.0) as s
  from practicedartfigures where targetId = old.id) f
  where players_id = old.players_id and targetValue = old.targetValue and targetRing = old.targetRing
  and f.n > 0;
 end;

-- The darts of a removed target leave the distances of their own players,
-- who need not be the target's.
create trigger statstargets_removed_darts before delete on statstargets when not exists
 (select 1 from summarypause where players_id = old.players_id) or exists
 (select 1 from statsthrows where statstargets_id = old.id and players_id <> old.players_id) begin
 update distcounts set nsamp = nsamp - f.n, distsum = distsum - f.s
  from (select players_id as p, cast(dist * 16 as integer) as b, count(*) as n, sum(dist) as s
  from statsthrows where statstargets_id = old.id
  and players_id not in (select players_id from summarypause) group by 1, 2) f
  where distcounts.players_id = f.p and distcounts.bucket = f.b;
 end;

create trigger gamesdarts_added after insert on gamesdarts begin
 insert into gametotals (players_id, targetscore, targetring, nthrows)
  values (new.players_id, new.targetscore, new.targetring, 1)
  on conflict (players_id, targetscore, targetring) do update set nthrows = nthrows + 1;
 insert into distcounts (players_id, bucket, nsamp, distsum)
  values (new.players_id, cast(new.dist * 16 as integer), 1, new.dist)
  on conflict (players_id, bucket) do update set
  distsum = case when nsamp = 0 then excluded.distsum else distsum + excluded.distsum end,
  nsamp = nsamp + 1;
 end;

create trigger gamesdarts_removed before delete on gamesdarts when not exists
 (select 1 from summarypause where players_id = old.players_id) begin
 update gametotals set nthrows = nthrows - 1
  where players_id = old.players_id and targetscore = old.targetscore and targetring = old.targetring;
 update distcounts set nsamp = nsamp - 1, distsum = distsum - old.dist
  where players_id = old.players_id and bucket = cast(old.dist * 16 as integer);
 end;

-- The aim points of the single, double and triple of each number, as the
-- board's aim radii and segment angles placed them when this step was
-- written, kept here as the rows it wrote.
insert into aimpoints (targetValue, targetRing, x, y) values
 (1, 1, 46.35254915624231, 142.658477444273),
 (2, 1, 88.1677878438703, -121.3525491562426),
 (3, 1, 0.0, -150.0),
 (4, 1, 121.35254915624216, 88.16778784387088),
 (5, 1, -46.35254915624185, 142.65847744427313),
 (6, 1, 150.0, 0.0),
 (7, 1, -88.16778784387142, -121.35254915624178),
 (8, 1, -142.65847744427322, -46.35254915624159),
 (9, 1, -121.35254915624186, 88.16778784387131),
 (10, 1, 142.65847744427273, -46.352549156243036),
 (11, 1, -150.0, 0.0),
 (12, 1, -88.16778784387068, 121.35254915624232),
 (13, 1, 142.65847744427305, 46.35254915624207),
 (14, 1, -142.6584774442729, 46.35254915624251),
 (15, 1, 121.35254915624162, -88.16778784387164),
 (16, 1, -121.35254915624243, -88.16778784387053),
 (17, 1, 46.352549156241324, -142.6584774442733),
 (18, 1, 88.16778784387108, 121.35254915624203),
 (19, 1, -46.35254915624277, -142.65847744427282),
 (20, 1, 0.0, 150.0),
 (1, 2, 60.56733089748995, 186.40707719385003),
 (2, 2, 115.20590944932387, -158.56733089749034),
 (3, 2, 0.0, -196.0),
 (4, 2, 158.56733089748977, 115.20590944932462),
 (5, 2, -60.567330897489356, 186.40707719385023),
 (6, 2, 196.0, 0.0),
 (7, 2, -115.20590944932532, -158.56733089748926),
 (8, 2, -186.40707719385034, -60.567330897489),
 (9, 2, -158.56733089748937, 115.20590944932518),
 (10, 2, 186.4070771938497, -60.5673308974909),
 (11, 2, -196.0, 0.0),
 (12, 2, -115.20590944932437, 158.56733089748997),
 (13, 2, 186.4070771938501, 60.56733089748963),
 (14, 2, -186.40707719384994, 60.56733089749021),
 (15, 2, 158.56733089748906, -115.2059094493256),
 (16, 2, -158.5673308974901, -115.20590944932415),
 (17, 2, 60.56733089748867, -186.40707719385043),
 (18, 2, 115.20590944932489, 158.5673308974896),
 (19, 2, -60.56733089749056, -186.40707719384983),
 (20, 2, 0.0, 196.0),
 (1, 3, 36.46400533624395, 112.22466892282807),
 (2, 3, 69.35865977051131, -95.46400533624418),
 (3, 3, 0.0, -118.0),
 (4, 3, 95.46400533624384, 69.35865977051176),
 (5, 3, -36.46400533624359, 112.2246689228282),
 (6, 3, 118.0, 0.0),
 (7, 3, -69.35865977051219, -95.46400533624353),
 (8, 3, -112.22466892282826, -36.46400533624338),
 (9, 3, -95.4640053362436, 69.35865977051209),
 (10, 3, 112.22466892282787, -36.46400533624452),
 (11, 3, -118.0, 0.0),
 (12, 3, -69.35865977051161, 95.46400533624396),
 (13, 3, 112.22466892282813, 36.46400533624376),
 (14, 3, -112.22466892282803, 36.46400533624411),
 (15, 3, 95.4640053362434, -69.35865977051236),
 (16, 3, -95.46400533624404, -69.35865977051148),
 (17, 3, 36.464005336243176, -112.22466892282833),
 (18, 3, 69.35865977051192, 95.46400533624373),
 (19, 3, -36.46400533624432, -112.22466892282796),
 (20, 3, 0.0, 118.0);

-- The sums of the darts already in the file, once aimpoints is filled.
insert into practicetotals (players_id, targetValue, targetRing, nthrows, nhits, distsum)
 select players_id, targetValue, targetRing, count(*), sum(hit), sum(dist)
 from practicedartfigures
 group by players_id, targetValue, targetRing;

insert into gametotals (players_id, targetscore, targetring, nthrows)
 select players_id, targetscore, targetring, count(*)
 from gamesdarts
 group by players_id, targetscore, targetring;

insert into distcounts (players_id, bucket, nsamp, distsum)
 select players_id, cast(dist * 16 as integer), count(*), sum(dist)
 from (select players_id, dist from gamesdarts union all select d.players_id, d.dist from statsthrows d join
 statstargets t on t.id = d.statstargets_id)
 group by 1, 2;
