-- Version 8: a dart that scores nothing, a miss or a bounce-out, is no hit by
-- whatever number it lies: the views and triggers that count hits are
-- replaced by ones that count by the rule of hits (see hitsTarget() in
-- board/geometry.h), and the rows of sums that hold hits are built afresh
-- from the darts. The sums of players whose rows are being removed are left
-- to that removal, which has taken them out or will.
--
-- A dart hits when it scored (multiplier and number above 0), its number is
-- the target's and the target is the bull, "Any", or its ring. A practice
-- dart's multiplier and number are read from statsthrows as
-- stored::practiceDartScore reads them: the bulls kept apart by score (50 and
-- 25), a ring wire ring 0, a miss ring -999.
--
-- Each statement ends with a semicolon at the end of a line; its other lines
-- are joined without their line breaks (see store/schemasteps.h).

drop trigger if exists practiceweeks_dart_added;
drop trigger if exists practiceweeks_dart_removed;
drop trigger if exists practiceweeks_target_removed;
drop view if exists practicedartfigures;
drop view if exists gamedartfigures;

delete from practicetotals
 where players_id not in (select players_id from summarypause);

delete from gameareatotals
 where players_id not in (select players_id from summarypause);

delete from practiceweeks
 where players_id not in (select players_id from summarypause);

create view practicedartfigures as
 select t.id as targetId, t.players_id as players_id, t.targetValue as targetValue, t.targetRing as
 targetRing, d.id as dartId, ((case when d.score = 50 then 2 when d.score = 25 then 1 when d.ring between 1
 and 3 then d.ring else 0 end) > 0 and (case when d.score in (25, 50) then 25 when d.ring < 0 then 0 else
 d.score end) > 0 and (case when d.score in (25, 50) then 25 when d.ring < 0 then 0 else d.score end) =
 t.targetValue and (t.targetValue = 25 or t.targetRing = 1 or
 (case when d.score = 50 then 2 when d.score = 25 then 1 when d.ring between 1 and 3 then d.ring else 0 end)
 = t.targetRing)) as hit, sqrt((d.x - coalesce(a.x, 0.0)) * (d.x - coalesce(a.x, 0.0))
  + (d.y - coalesce(a.y, 0.0)) * (d.y - coalesce(a.y, 0.0))) as dist
 from statstargets t
 join statsthrows d on d.statstargets_id = t.id and d.players_id = t.players_id
 left join aimpoints a on a.targetValue = t.targetValue and a.targetRing = t.targetRing;

create view gamedartfigures as
 select g.id as dartId, g.players_id as players_id, g.targetscore as targetscore, g.targetring as targetring,
 (g.ring > 0 and g.score > 0 and g.score = g.targetscore and
 (g.targetscore = 25 or g.targetring = 1 or g.ring = g.targetring)) as hit,
 sqrt((g.x - coalesce(a.x, 0.0)) * (g.x - coalesce(a.x, 0.0))
  + (g.y - coalesce(a.y, 0.0)) * (g.y - coalesce(a.y, 0.0))) as dist
 from gamesdarts g
 left join aimpoints a on a.targetValue = g.targetscore and a.targetRing = g.targetring;

create trigger practiceweeks_dart_added after insert on statsthrows begin
 insert into practiceweeks (players_id, targetValue, targetRing, weekstart, darts, hits, distsum)
 select t.players_id, t.targetValue, t.targetRing, coalesce(date(t.creationdate, 'weekday 0', '-6 days'),
 ''), 1, ((case when new.score = 50 then 2 when new.score = 25 then 1 when new.ring between 1 and 3 then
 new.ring else 0 end) > 0 and (case when new.score in (25, 50) then 25 when new.ring < 0 then 0 else
 new.score end) > 0 and (case when new.score in (25, 50) then 25 when new.ring < 0 then 0 else new.score end)
 = t.targetValue and (t.targetValue = 25 or t.targetRing = 1 or
 (case when new.score = 50 then 2 when new.score = 25 then 1 when new.ring between 1 and 3 then new.ring else
 0 end) = t.targetRing)), new.dist
 from statstargets t
 where t.id = new.statstargets_id on conflict (players_id, targetValue, targetRing, weekstart) do update set
 darts = darts + excluded.darts, hits = hits + excluded.hits, distsum = distsum + excluded.distsum;
 end;

create trigger practiceweeks_dart_removed after delete on statsthrows when exists
 (select 1 from statstargets t where t.id = old.statstargets_id) begin
 update practiceweeks set darts = darts - 1, hits = hits -
 (select ((case when old.score = 50 then 2 when old.score = 25 then 1 when old.ring between 1 and 3 then
 old.ring else 0 end) > 0 and (case when old.score in (25, 50) then 25 when old.ring < 0 then 0 else
 old.score end) > 0 and (case when old.score in (25, 50) then 25 when old.ring < 0 then 0 else old.score end)
 = t.targetValue and (t.targetValue = 25 or t.targetRing = 1 or
 (case when old.score = 50 then 2 when old.score = 25 then 1 when old.ring between 1 and 3 then old.ring else
 0 end) = t.targetRing)) from statstargets t where t.id = old.statstargets_id), distsum = distsum - old.dist
  where players_id = (select t.players_id from statstargets t where t.id = old.statstargets_id) and
 targetValue = (select t.targetValue from statstargets t where t.id = old.statstargets_id) and targetRing =
 (select t.targetRing from statstargets t where t.id = old.statstargets_id) and weekstart =
 (select coalesce(date(t.creationdate, 'weekday 0', '-6 days'), '') from statstargets t where t.id =
 old.statstargets_id);
 delete from practiceweeks
  where players_id = (select t.players_id from statstargets t where t.id = old.statstargets_id) and
 targetValue = (select t.targetValue from statstargets t where t.id = old.statstargets_id) and targetRing =
 (select t.targetRing from statstargets t where t.id = old.statstargets_id) and weekstart =
 (select coalesce(date(t.creationdate, 'weekday 0', '-6 days'), '') from statstargets t where t.id =
 old.statstargets_id) and darts <= 0;
 end;

create trigger practiceweeks_target_removed after delete on statstargets when exists
 (select 1 from statsthrows d where d.statstargets_id = old.id) begin
 update practiceweeks set darts = darts - (select count(*) from statsthrows d where d.statstargets_id =
 old.id), hits = hits - (select coalesce(sum(((case when d.score = 50 then 2 when d.score = 25 then 1 when
 d.ring between 1 and 3 then d.ring else 0 end) > 0 and (case when d.score in (25, 50) then 25 when d.ring <
 0 then 0 else d.score end) > 0 and (case when d.score in (25, 50) then 25 when d.ring < 0 then 0 else
 d.score end) = old.targetValue and (old.targetValue = 25 or old.targetRing = 1 or
 (case when d.score = 50 then 2 when d.score = 25 then 1 when d.ring between 1 and 3 then d.ring else 0 end)
 = old.targetRing))), 0) from statsthrows d where d.statstargets_id = old.id), distsum = distsum -
 (select coalesce(sum(d.dist), 0) from statsthrows d where d.statstargets_id = old.id)
  where players_id = old.players_id and targetValue = old.targetValue and targetRing = old.targetRing and
 weekstart = coalesce(date(old.creationdate, 'weekday 0', '-6 days'), '');
 delete from practiceweeks
  where players_id = old.players_id and targetValue = old.targetValue and targetRing = old.targetRing and
 weekstart = coalesce(date(old.creationdate, 'weekday 0', '-6 days'), '') and darts <= 0;
 end;

insert into practicetotals (players_id, targetValue, targetRing, nthrows, nhits, distsum)
 select players_id, targetValue, targetRing, count(*), sum(hit), sum(dist)
 from practicedartfigures
 where players_id not in (select players_id from summarypause)
 group by players_id, targetValue, targetRing;

insert into gameareatotals (players_id, targetscore, targetring, nthrows, nhits, distsum)
 select players_id, targetscore, targetring, count(*), sum(hit), sum(dist)
 from gamedartfigures
 where players_id not in (select players_id from summarypause)
 group by 1, 2, 3;

insert into practiceweeks (players_id, targetValue, targetRing, weekstart, darts, hits, distsum)
 select t.players_id, t.targetValue, t.targetRing, coalesce(date(t.creationdate, 'weekday 0', '-6 days'),
 ''), count(*), sum(((case when d.score = 50 then 2 when d.score = 25 then 1 when d.ring between 1 and 3 then
 d.ring else 0 end) > 0 and (case when d.score in (25, 50) then 25 when d.ring < 0 then 0 else d.score end) >
 0 and (case when d.score in (25, 50) then 25 when d.ring < 0 then 0 else d.score end) = t.targetValue and
 (t.targetValue = 25 or t.targetRing = 1 or (case when d.score = 50 then 2 when d.score = 25 then 1 when
 d.ring between 1 and 3 then d.ring else 0 end) = t.targetRing))), sum(d.dist)
 from statsthrows d
 join statstargets t on t.id = d.statstargets_id
 where t.players_id not in (select players_id from summarypause)
 group by t.players_id, t.targetValue, t.targetRing, 4;
