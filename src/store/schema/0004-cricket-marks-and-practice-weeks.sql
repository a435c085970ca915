-- Version 4: a cricket game keeps its player's marks (null in the games of
-- older files, which knew no marks); practiceweeks sums each player's
-- practice darts by week and target, kept by triggers as darts come and go,
-- so that figures over time need not read every dart; and an index finds a
-- player's games of one type in date order.
--
-- A week starts on its Monday, kept as "yyyy-MM-dd"; '' for a date the
-- engine cannot read.
--
-- Each statement ends with a semicolon at the end of a line; its other lines
-- are joined without their line breaks (see store/schemasteps.h).

-- A file that went through this step before, and was then marked older,
-- keeps the column and its marks.
alter table games add column marks integer;

-- The weekly sums are built afresh.
drop trigger if exists practiceweeks_dart_added;
drop trigger if exists practiceweeks_dart_removed;
drop trigger if exists practiceweeks_target_removed;
drop index if exists games_player_type_date;
drop index if exists practiceweeks_player_week;
drop table if exists practiceweeks;

create index games_player_type_date on games (players_id, gametype, creationdate, result, throws, points,
 marks);

create table practiceweeks (
 players_id integer not null,
 targetValue integer not null,
 targetRing integer not null,
 weekstart text not null,
 darts integer not null,
 hits integer not null,
 distsum real not null,
 primary key (players_id, targetValue, targetRing, weekstart));

create index practiceweeks_player_week on practiceweeks (players_id, weekstart);

-- Hits counted as this version did, by number alone: the bull by either
-- bull, "Any" by the number, a double or triple by number and ring. Step 8
-- counts them by the rule of hits.
insert into practiceweeks (players_id, targetValue, targetRing, weekstart, darts, hits, distsum)
 select t.players_id, t.targetValue, t.targetRing, coalesce(date(t.creationdate, 'weekday 0', '-6 days'),
 ''), count(*), sum((case when t.targetValue = 25 then d.score in (25, 50) when t.targetRing = 1 then d.score
 = t.targetValue else d.score = t.targetValue and d.ring = t.targetRing end)), sum(d.dist)
 from statsthrows d
 join statstargets t on t.id = d.statstargets_id
 group by t.players_id, t.targetValue, t.targetRing, 4;

-- The triggers that keep the weekly sums as darts come and go, counting hits
-- the same way. A dart leaves the sums with its target: whichever of the two
-- goes first takes the dart out, so that each dart is taken out once.
create trigger practiceweeks_dart_added after insert on statsthrows begin
 insert into practiceweeks (players_id, targetValue, targetRing, weekstart, darts, hits, distsum)
 select t.players_id, t.targetValue, t.targetRing, coalesce(date(t.creationdate, 'weekday 0', '-6 days'),
 ''), 1, (case when t.targetValue = 25 then new.score in (25, 50) when t.targetRing = 1 then new.score =
 t.targetValue else new.score = t.targetValue and new.ring = t.targetRing end), new.dist
 from statstargets t
 where t.id = new.statstargets_id on conflict (players_id, targetValue, targetRing, weekstart) do update set
 darts = darts + excluded.darts, hits = hits + excluded.hits, distsum = distsum + excluded.distsum;
 end;

create trigger practiceweeks_dart_removed after delete on statsthrows when exists
 (select 1 from statstargets t where t.id = old.statstargets_id) begin
 update practiceweeks set darts = darts - 1, hits = hits -
 (select (case when t.targetValue = 25 then old.score in (25, 50) when t.targetRing = 1 then old.score =
 t.targetValue else old.score = t.targetValue and old.ring = t.targetRing end) from statstargets t where t.id
 = old.statstargets_id), distsum = distsum - old.dist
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
 old.id), hits = hits - (select coalesce(sum((case when old.targetValue = 25 then d.score in (25, 50) when
 old.targetRing = 1 then d.score = old.targetValue else d.score = old.targetValue and d.ring = old.targetRing
 end)), 0) from statsthrows d where d.statstargets_id = old.id), distsum = distsum -
 (select coalesce(sum(d.dist), 0) from statsthrows d where d.statstargets_id = old.id)
  where players_id = old.players_id and targetValue = old.targetValue and targetRing = old.targetRing and
 weekstart = coalesce(date(old.creationdate, 'weekday 0', '-6 days'), '');
 delete from practiceweeks
  where players_id = old.players_id and targetValue = old.targetValue and targetRing = old.targetRing and
 weekstart = coalesce(date(old.creationdate, 'weekday 0', '-6 days'), '') and darts <= 0;
 end;
