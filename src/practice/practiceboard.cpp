#include "practice/practiceboard.h"

#include "base/randomsource.h"
#include "board/boardinteraction.h"
#include "board/markerpictures.h"
#include "practice/practicedrill.h"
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

int PracticeBoard::dartsPlaced() const
{
    return m_drill.dartsPlaced();
}

void PracticeBoard::hoverBoard(BoardInteraction& board, QPoint p)
{
    if (m_drill.dartsPlaced() >= 3)
        return;
    const BoardPoint at = board.pointer();
    m_drill.previewDart(m_drill.dartsPlaced(), at);
    board.showReadout(dartText(pointRadius(at.x, at.y), pointAngle(at.x, at.y)), p, true);
}

void PracticeBoard::hoverDart(BoardInteraction& board, QPoint p, MarkerRef)
{
    if (m_drill.dartsPlaced() >= 3)
        return;
    const BoardPoint at = board.pointer();
    m_drill.previewDart(m_drill.dartsPlaced(), at);
    board.showReadout(pointText(at.x, at.y), p, true);
}

void PracticeBoard::click(BoardInteraction& board, QPoint)
{
    if (m_drill.dartsPlaced() >= 3)
        return;
    const BoardPoint at = board.pointer();
    Marker& m = m_markers.playerDarts[m_drill.dartsPlaced()];
    m.picture = m_random.below(flightPictureCount);
    m.rect = markerRect(at, dartMarkerSize, dartMarkerSize);
    m.visible = true;
    board.changeMarkers();
    m_drill.dartPlaced();
    // The set goes on once the dart's sound is over.
    m_sounds.playAndWait(bouncesOut(at) ? Sound::Boing : Sound::Splat, &board, [this] {
        if (m_drill.dartsPlaced() == 3)
            m_drill.dartsComplete();
    });
}

void PracticeBoard::dropped(BoardInteraction&, QPoint p, MarkerRef)
{
    const int i = closestMarkerIndex(m_markers.playerDarts, m_drill.dartsPlaced(), p);
    m_drill.previewDart(i, markerPoint(m_markers.playerDarts[i].rect));
    if (m_drill.dartsPlaced() == 3)
        m_drill.showSetSummary();
}

} // namespace tavlo
