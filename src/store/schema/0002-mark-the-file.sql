-- Version 2: the same tables. The file is marked as a Tavlo! file (its
-- application_id, which is set after every step) and the program rewrites the
-- checkout chart; the step itself has nothing to run.
--
-- Each statement ends with a semicolon at the end of a line; its other lines
-- are joined without their line breaks (see store/schemasteps.h).

