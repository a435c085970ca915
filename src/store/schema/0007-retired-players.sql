-- Version 7: the ids of players cleared by Reset Stats or Delete Player whose
-- rows are still being removed (see PlayerStore). A file that has the table
-- keeps it with the ids in it.
--
-- Each statement ends with a semicolon at the end of a line; its other lines
-- are joined without their line breaks (see store/schemasteps.h).

create table retiredplayers (players_id integer primary key);
