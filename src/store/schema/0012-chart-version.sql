-- Version 12: the file says which chart its outchart rows are. chartversion
-- holds one row at most, the version of the program's checkout chart that
-- wrote outchart; a file without the row, or with an older version, gets
-- the program's chart when it opens (see match/checkoutchart.h). outchart
-- keeps its columns and rows. The step run again drops the version: the
-- upgrade that runs it gives the file the program's chart.
--
-- Each statement ends with a semicolon at the end of a line; its other lines
-- are joined without their line breaks (see store/schemasteps.h).

drop table if exists chartversion;

create table chartversion (
 id integer primary key check (id = 1),
 version integer not null);
