-- Version 9: the file keeps no pictures. The squares, cells and tiles that
-- steps 5 and 6 kept of every plot, with the triggers that kept them and the
-- stamps of a painted dot, are dropped: Review draws a plot from the darts
-- themselves, so how a dot is painted is no longer part of the file. The game
-- darts of each target are counted once, in gameareatotals beside their hits
-- and distances (gametotals, which counted them again, goes), and the
-- triggers on gamesdarts keep that row and the distances. The sums those
-- triggers keep are built afresh from the darts, but for players whose rows
-- are being removed, which that removal has taken out or will.
--
-- Each statement ends with a semicolon at the end of a line; its other lines
-- are joined without their line breaks (see store/schemasteps.h).

drop trigger if exists areacells_filled;
drop trigger if exists areacells_gained;
drop trigger if exists areacells_lost;
drop trigger if exists areaspots_filled;
drop trigger if exists areaspots_changed;
drop trigger if exists statsthrows_cells_added;
drop trigger if exists statsthrows_cells_removed;
drop trigger if exists statstargets_cells_added;
drop trigger if exists statstargets_cells_removed;
drop trigger if exists gamesdarts_cells_added;
drop trigger if exists gamesdarts_cells_removed;
drop table if exists areatiles;
drop table if exists tileplaces;
drop table if exists tilestamps;
drop table if exists areacells;
drop table if exists areaspots;
drop trigger if exists gamesdarts_added;
drop trigger if exists gamesdarts_removed;
drop table if exists gametotals;

create trigger gamesdarts_added after insert on gamesdarts begin
 insert into gameareatotals (players_id, targetscore, targetring, nthrows, nhits, distsum)
  select players_id, targetscore, targetring, 1, hit, dist from gamedartfigures where dartId = new.id
  on conflict (players_id, targetscore, targetring) do update set
  distsum = case when nthrows = 0 then excluded.distsum else distsum + excluded.distsum end,
  nthrows = nthrows + 1, nhits = nhits + excluded.nhits;
 insert into distcounts (players_id, bucket, nsamp, distsum)
  values (new.players_id, cast(new.dist * 16 as integer), 1, new.dist)
  on conflict (players_id, bucket) do update set
  distsum = case when nsamp = 0 then excluded.distsum else distsum + excluded.distsum end,
  nsamp = nsamp + 1;
 end;

create trigger gamesdarts_removed before delete on gamesdarts
 when not exists (select 1 from summarypause where players_id = old.players_id) begin
 update gameareatotals set nthrows = nthrows - 1, nhits = nhits - f.hit, distsum = distsum - f.dist
  from (select hit, dist from gamedartfigures where dartId = old.id) f
  where players_id = old.players_id and targetscore = old.targetscore and targetring = old.targetring;
 update distcounts set nsamp = nsamp - 1, distsum = distsum - old.dist
  where players_id = old.players_id and bucket = cast(old.dist * 16 as integer);
 end;

delete from gameareatotals
 where players_id not in (select players_id from summarypause);

insert into gameareatotals (players_id, targetscore, targetring, nthrows, nhits, distsum)
 select players_id, targetscore, targetring, count(*), sum(hit), sum(dist) from gamedartfigures
 where players_id not in (select players_id from summarypause)
 group by 1, 2, 3;

delete from distcounts
 where players_id not in (select players_id from summarypause);

insert into distcounts (players_id, bucket, nsamp, distsum)
 select players_id, cast(dist * 16 as integer), count(*), sum(dist) from
 (select players_id, dist from gamesdarts
 union all select d.players_id, d.dist from statsthrows d join statstargets t on t.id = d.statstargets_id)
 where players_id not in (select players_id from summarypause)
 group by 1, 2;
