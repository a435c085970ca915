#pragma once

// Whether a dart hits its target, as the file's own views and triggers that
// keep the sums of hits spell it (written by schema step 8,
// store/schema/0008-hits-by-score.sql): the rule of hitsTarget() in
// board/geometry.h, for the statements built here that count hits the same
// way. Each macro gives an SQL expression, 1 for a hit and 0 otherwise, from
// the SQL expressions it is given.

// A dart that scored `multiplier` x `number` (as gamesdarts keeps it in
// ring and score) aimed at the target (value, ring) numbered as in
// statstargets and gamesdarts (ring 1 single, 2 double, 3 triple). A dart
// that scores nothing, a miss or a bounce-out, hits nothing whatever number
// it lies by; the bull is hit by either bull, a single target by every ring
// of its number, a double or triple only by its own ring.
#define TAVLO_SQL_HIT(multiplier, number, value, targetRing)                                                   \
    "(" multiplier " > 0 and " number " > 0 and " number " = " value " and (" value " = 25 or " targetRing    \
    " = 1 or " multiplier " = " targetRing "))"

// The multiplier and number of a practice dart from statsthrows.ring and
// score, as stored::practiceDartScore reads them: the bulls kept apart by
// score (50 and 25), a ring wire ring 0, a miss ring -999.
#define TAVLO_SQL_PRACTICE_MULTIPLIER(ring, score)                                                             \
    "(case when " score " = 50 then 2 when " score " = 25 then 1 when " ring " between 1 and 3 then " ring      \
    " else 0 end)"
#define TAVLO_SQL_PRACTICE_NUMBER(ring, score)                                                                 \
    "(case when " score " in (25, 50) then 25 when " ring " < 0 then 0 else " score " end)"

// The same rule for a practice dart (ring, score) at its target.
#define TAVLO_SQL_PRACTICE_HIT(ring, score, value, targetRing)                                                 \
    TAVLO_SQL_HIT(TAVLO_SQL_PRACTICE_MULTIPLIER(ring, score), TAVLO_SQL_PRACTICE_NUMBER(ring, score), value,   \
                  targetRing)
