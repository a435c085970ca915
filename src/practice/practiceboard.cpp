/*
 * Routes the board's pointer events to the training game while one is active, and to the drill
 * otherwise. Hovering previews the next dart, a click places it and lets the set go on once the
 * sound is over, and a drop has the figures worked out again. The shared markers hold the darts'
 * positions, while the count of darts placed lives in the game or the drill.
 */
#include "practice/practiceboard.h"

#include "base/randomsource.h"
#include "board/boardinteraction.h"
#include "board/markerpictures.h"
#include "practice/practicedrill.h"
#include "practice/trainingflow.h"
#include "sound/sounds.h"

namespace tavlo {

PracticeBoard::PracticeBoard(const MatchState& match, MarkerSets& markers, RandomSource& random, Sounds& sounds,
                             PracticeDrill& drill)
    : MarkingMode(match)
    , m_markers(markers)
    , m_random(random)
    , m_sounds(sounds)
    , m_drill(drill)
{
}

bool PracticeBoard::training() const
{
    return m_training && m_training->active();
}

int PracticeBoard::dartsPlaced() const
{
    return training() ? m_training->dartsPlaced() : m_drill.dartsPlaced();
}

// A training game must also be in its marking phase. The drill is asked only for its count, which
// stays at 3 after a confirmed set until the next one starts or the drill starts afresh.
bool PracticeBoard::takesDart() const
{
    if (training())
        return m_training->phase() == TrainingFlow::Phase::Marking && m_training->dartsPlaced() < 3;
    return m_drill.dartsPlaced() < 3;
}

void PracticeBoard::preview(int index, BoardPoint at)
{
    if (training())
        m_training->previewDart(index, at);
    else
        m_drill.previewDart(index, at);
}

void PracticeBoard::hoverBoard(BoardInteraction& board, QPoint p)
{
    if (!takesDart())
        return;
    const BoardPoint at = board.pointer();
    preview(dartsPlaced(), at);
    board.showReadout(dartText(pointRadius(at.x, at.y), pointAngle(at.x, at.y)), p, true);
}

void PracticeBoard::hoverDart(BoardInteraction& board, QPoint p, MarkerRef)
{
    if (!takesDart())
        return;
    const BoardPoint at = board.pointer();
    preview(dartsPlaced(), at);
    board.showReadout(pointText(at.x, at.y), p, true);
}

void PracticeBoard::click(BoardInteraction& board, QPoint)
{
    if (!takesDart())
        return;
    const BoardPoint at = board.pointer();
    // dartsPlaced() is still the old count here and so the index of the new dart; dartPlaced()
    // must come after the marker is filled in.
    Marker& m = m_markers.playerDarts[dartsPlaced()];
    m.picture = m_random.below(flightPictureCount);
    m.rect = markerRect(at, dartMarkerSize, dartMarkerSize);
    m.visible = true;
    board.changeMarkers();
    if (training()) {
        m_training->dartPlaced();
        // The set may end before its third dart; the game says.
        m_sounds.playAndWait(bouncesOut(at) ? Sound::Boing : Sound::Splat, &board, [this] {
            // Asked again because the training may have ended while the sound played.
            if (training())
                m_training->dartSettled();
        });
        return;
    }
    m_drill.dartPlaced();
    // The set goes on once the dart's sound is over.
    m_sounds.playAndWait(bouncesOut(at) ? Sound::Boing : Sound::Splat, &board, [this] {
        if (m_drill.dartsPlaced() == 3)
            m_drill.dartsComplete();
    });
}

void PracticeBoard::dropped(BoardInteraction&, QPoint p, MarkerRef)
{
    if (training()) {
        m_training->dartsMoved();
        return;
    }
    // Only the darts already placed are searched, and the one nearest the drop point is taken as
    // the moved dart.
    const int i = closestMarkerIndex(m_markers.playerDarts, m_drill.dartsPlaced(), p);
    m_drill.previewDart(i, markerPoint(m_markers.playerDarts[i].rect));
    if (m_drill.dartsPlaced() == 3)
        m_drill.showSetSummary();
}

} // namespace tavlo
