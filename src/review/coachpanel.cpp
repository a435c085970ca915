/*
 * Shows a player's coaching figures in a panel and paints the matching heat map and drift over a
 * board layer. The panel is either in a notice state, set by showTooFewDarts or showReading, which
 * also hides the checkouts window, or in the figures state set by showFigures. The legend bar and
 * the painted map both take their colours from heatColour, with 1 standing for the best score, so
 * the number at the legend's right end has to come from the same map. paintScoreMap lays down the
 * heat first, then calls paintDrift, then marks the two aim points on top.
 */
#include "review/coachpanel.h"

#include "base/look.h"
#include "review/coach.h"
#include "review/coachcheckouts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace tavlo {

namespace {

// Scores are kept per dart and shown per turn: 14.5 a dart reads "43.5 per 3 darts".
QString perThreeDarts(double perDart)
{
    return CoachPanel::tr("%1 per 3 darts").arg(QString::number(3.0 * perDart, 'f', 1));
}

// The bar is opaque, while the map on the board is see-through, so the same share looks stronger
// here.
QLabel* legendBar()
{
    QImage bar(180, 10, QImage::Format_RGB32);
    for (int x = 0; x < bar.width(); ++x) {
        // Dividing by the width less one makes the first column share 0 and the last, x = 179,
        // exactly share 1.
        const QRgb c = heatColour(double(x) / (bar.width() - 1)).rgb();
        for (int y = 0; y < bar.height(); ++y)
            bar.setPixel(x, y, c);
    }
    auto* l = new QLabel;
    l->setTextFormat(Qt::PlainText);
    l->setObjectName(QStringLiteral("coachLegendBar"));
    l->setPixmap(QPixmap::fromImage(bar));
    l->setFixedSize(bar.size());
    return l;
}

// The painted colours are see-through, the more so the less a point
// scores: the board shows beneath, clearest where aiming pays least.
int mapAlpha(double share)
{
    // Alpha runs from 25 to 210. A share of 0.5 gives 92.5, rounded to 93, and so 118.
    return 25 + int(std::lround(185.0 * std::clamp(share, 0.0, 1.0)));
}
const QColor driftColour(0, 220, 255);

} // namespace

CoachPanel::CoachPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("coachPanel"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(4);

    auto* hint = look::textLabel(tr("Where to aim with the spread you have, from every dart you recorded."));
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignCenter);
    box->addWidget(hint);

    m_notice = look::textLabel(QString(), QStringLiteral("coachNotice"), look::captionFont());
    m_notice->setWordWrap(true);
    m_notice->setAlignment(Qt::AlignCenter);
    box->addWidget(m_notice);

    m_figures = new QWidget;
    auto* figures = new QVBoxLayout(m_figures);
    figures->setContentsMargins(0, 0, 0, 0);
    figures->setSpacing(4);

    QGroupBox* aim = look::optionGroup(tr("Where to Aim"), QStringLiteral("coachAimGroup"));
    auto* aimGrid = new QGridLayout(aim);
    aimGrid->setContentsMargins(6, 4, 4, 4);
    aimGrid->setVerticalSpacing(1);
    m_bestArea = look::textLabel(QString(), QStringLiteral("coachBestArea"), look::captionFont());
    m_bestScore = look::textLabel(QString(), QStringLiteral("coachBestScore"));
    m_treble20 = look::textLabel(QString(), QStringLiteral("coachTreble20"));
    aimGrid->addWidget(look::textLabel(tr("Best aim:")), 0, 0);
    aimGrid->addWidget(m_bestArea, 0, 1);
    aimGrid->addWidget(look::textLabel(tr("Expected:")), 1, 0);
    aimGrid->addWidget(m_bestScore, 1, 1);
    aimGrid->addWidget(look::textLabel(tr("At treble 20:")), 2, 0);
    aimGrid->addWidget(m_treble20, 2, 1);
    aimGrid->addWidget(legendBar(), 3, 0, 1, 2, Qt::AlignHCenter);
    auto* scale = new QHBoxLayout;
    scale->addWidget(look::textLabel(QStringLiteral("0")));
    scale->addStretch(1);
    scale->addWidget(look::textLabel(tr("per 3 darts")));
    scale->addStretch(1);
    // The left end of the scale is fixed at 0; this right end differs from player to player and is
    // filled in by showFigures.
    m_legendTop = look::textLabel(QString(), QStringLiteral("coachLegendTop"));
    scale->addWidget(m_legendTop);
    aimGrid->addLayout(scale, 4, 0, 1, 2);
    aimGrid->setColumnStretch(1, 1);
    figures->addWidget(aim);

    QGroupBox* drift = look::optionGroup(tr("Your Drift"), QStringLiteral("coachDriftGroup"));
    auto* driftGrid = new QGridLayout(drift);
    driftGrid->setContentsMargins(6, 4, 4, 4);
    driftGrid->setVerticalSpacing(1);
    m_drift = look::textLabel(QString(), QStringLiteral("coachDrift"));
    m_drift->setWordWrap(true);
    m_spread = look::textLabel(QString(), QStringLiteral("coachSpread"));
    m_wild = look::textLabel(QString(), QStringLiteral("coachWild"));
    m_dartCount = look::textLabel(QString(), QStringLiteral("coachDartCount"));
    driftGrid->addWidget(m_drift, 0, 0, 1, 2);
    driftGrid->addWidget(look::textLabel(tr("Spread:")), 1, 0);
    driftGrid->addWidget(m_spread, 1, 1);
    driftGrid->addWidget(look::textLabel(tr("Wild darts:")), 2, 0);
    driftGrid->addWidget(m_wild, 2, 1);
    driftGrid->addWidget(m_dartCount, 3, 0, 1, 2);
    driftGrid->setColumnStretch(1, 1);
    figures->addWidget(drift);

    auto* howTo = look::textLabel(tr("The marked point scores most. Aimed there, half your darts land inside "
                                     "the inner ellipse and 19 in 20 inside the outer one."));
    howTo->setWordWrap(true);
    figures->addWidget(howTo);
    // The checkouts for this player's darts: a table too wide for the
    // panel, in a window of its own beside the main window.
    m_checkoutsButton = new QPushButton(tr("Checkouts..."));
    m_checkoutsButton->setObjectName(QStringLiteral("coachCheckoutsButton"));
    m_checkoutsButton->setFont(look::controlFont());
    figures->addWidget(m_checkoutsButton);
    // Owned by the main window once first shown, not by the panel, so that it
    // takes the desktop's colours rather than the panel's.
    m_checkouts = new CoachCheckouts;
    m_checkouts->setWindowFlag(Qt::Window);
    connect(m_checkoutsButton, &QPushButton::clicked, this, [this] { showCheckoutsPage(true); });
    box->addWidget(m_figures);
    box->addStretch(1);
    // Comes last because it touches the notice, the figures and the checkouts page, which must all
    // exist by then.
    showTooFewDarts(0);
}

CoachCheckouts* CoachPanel::checkoutsPage() const
{
    return m_checkouts;
}

// Until it is first shown the page has no parent, so the panel must delete it. After that the main
// window owns it and may delete it first; the QPointer is then null, which the first test catches.
CoachPanel::~CoachPanel()
{
    if (m_checkouts && !m_checkouts->parentWidget())
        delete m_checkouts;
}

void CoachPanel::showCheckoutsPage(bool shown)
{
    if (!shown) {
        m_checkouts->hide();
        return;
    }
    // Left until the first showing because window() gives the panel itself as long as the panel
    // has no parent. Qt::Window is passed again since setParent would otherwise drop the flag and
    // put the page inside the main window.
    if (!m_checkouts->parentWidget())
        m_checkouts->setParent(window(), Qt::Window);
    // A page that is already open stays where the player moved it. For a hidden one the resize
    // comes before the move, as besideOwner is given the new width.
    if (!m_checkouts->isVisible()) {
        // Beside the main window, clear of the board.
        const QWidget* owner = window();
        m_checkouts->resize(m_checkouts->sizeHint().width(), owner->frameGeometry().height());
        m_checkouts->move(look::besideOwner(owner, m_checkouts->width()));
    }
    m_checkouts->show();
    m_checkouts->raise();
    m_checkouts->activateWindow();
}

bool CoachPanel::checkoutsPageShown() const
{
    return m_checkouts->isVisible();
}

void CoachPanel::showTooFewDarts(int darts)
{
    // 29 darts or more ask for 1, which picks the singular sentence; the floor keeps the number
    // from reaching 0.
    const int more = std::max(coachDartsNeeded - darts, 1);
    m_notice->setText(more == 1 ? tr("The coach needs 1 more dart.") : tr("The coach needs %1 more darts.").arg(more));
    m_notice->show();
    m_figures->hide();
    m_checkouts->hide();
}

void CoachPanel::showReading()
{
    m_notice->setText(tr("Reading your darts..."));
    m_notice->show();
    m_figures->hide();
    m_checkouts->hide();
}

// Both pointers in figures must be set, as they are read without a test. Nothing keeps them after
// the call, so the caller's objects need only last that long.
void CoachPanel::showFigures(const CoachFigures& figures, bool useCentimeters)
{
    const Scatter& s = *figures.scatter;
    const ScoreMap& map = *figures.map;
    m_notice->hide();
    m_figures->show();
    // At a best score of 0 no point stands out, so map.best is not named.
    if (map.bestScore > 0.0) {
        m_bestArea->setText(pointText(map.best.x, map.best.y));
        m_bestScore->setText(perThreeDarts(map.bestScore));
    } else {
        m_bestArea->setText(tr("Nowhere scores"));
        m_bestScore->setText(perThreeDarts(0.0));
    }
    m_treble20->setText(perThreeDarts(figures.treble20));
    // The same factor of 3 as in perThreeDarts, so the legend's end agrees with the expected score
    // shown above it.
    m_legendTop->setText(QString::number(3.0 * map.bestScore, 'f', 1));
    m_drift->setText(driftText(s.bias, useCentimeters));
    m_spread->setText(tr("%1 by %2").arg(formatDistance(s.majorSigma(), useCentimeters),
                                         formatDistance(s.minorSigma(), useCentimeters)));
    m_wild->setText(QStringLiteral("%1%").arg(QString::number(100.0 * s.wildShare, 'f', 1)));
    m_dartCount->setText(s.darts == 1 ? tr("From 1 dart.") : tr("From %1 darts.").arg(s.darts));
}

QColor heatColour(double share)
{
    // A dark-to-light scale that stays readable to most colour-blind eyes:
    // deep violet, blue, teal, green, yellow.
    static const std::array<QColor, 5> stops{QColor(68, 1, 84), QColor(59, 82, 139), QColor(33, 145, 140),
                                             QColor(94, 201, 98), QColor(253, 231, 37)};
    // Spreads the share over the four gaps between the five stops. A share of 0.6 gives t = 2.4:
    // stop 2, teal, with 0.4 of the way to green, which makes red 33 + 0.4 * 61, or 57.
    const double t = std::clamp(share, 0.0, 1.0) * double(stops.size() - 1);
    // A share of 1 gives t = 4, which would make stops[i + 1] run past the end. Capped at 3, f
    // becomes 1 and the result is the last stop itself.
    const int i = std::min(int(t), int(stops.size()) - 2);
    const double f = t - i;
    const QColor& a = stops[i];
    const QColor& b = stops[i + 1];
    return QColor(int(std::lround(a.red() + f * (b.red() - a.red()))),
                  int(std::lround(a.green() + f * (b.green() - a.green()))),
                  int(std::lround(a.blue() + f * (b.blue() - a.blue()))));
}

void paintScoreMap(QImage& layer, const ScoreMap& map, const Scatter& scatter)
{
    constexpr int shades = 256;
    // The colours are worked out once for 256 shades, so the loop over the pixels needs just a
    // lookup.
    std::array<QRgb, shades> palette;
    for (int i = 0; i < shades; ++i) {
        const double share = double(i) / (shades - 1);
        const QColor c = heatColour(share);
        palette[i] = qRgba(c.red(), c.green(), c.blue(), mapAlpha(share));
    }
    // The palette holds plain colours from qRgba, not multiplied by their alpha, and this format
    // expects them that way.
    QImage heat(boardPictureSize, boardPictureSize, QImage::Format_ARGB32);
    // Where nothing scores, dividing by 1 instead of 0 leaves the shares at 0.
    const double top = map.bestScore > 0.0 ? map.bestScore : 1.0;
    for (int py = 0; py < boardPictureSize; ++py) {
        auto* row = reinterpret_cast<QRgb*>(heat.scanLine(py));
        for (int px = 0; px < boardPictureSize; ++px) {
            // The best point leaves out the wires, so a pixel on a wire may expect more than it;
            // the clamp keeps the palette index within 0 to 255. With a best of 20, a pixel of 15
            // has share 0.75 and takes shade 191.
            const double share = std::clamp(map.at(px, py) / top, 0.0, 1.0);
            row[px] = palette[std::size_t(std::lround(share * (shades - 1)))];
        }
    }
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    // On a layer of a higher device pixel ratio the map is spread smoothly.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(0, 0, heat);
    // paintDrift restores the painter's state, so the marks below start from the settings made
    // here.
    paintDrift(p, map.best, scatter);

    const QPointF t20 = boardToPicture(aimPoint(TargetRing::Triple, 20));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 1.5, Qt::DashLine));
    p.drawEllipse(t20, 5.0, 5.0);

    const QPointF best = boardToPicture(map.best);
    // A black ring 4 wide under a white one 2 wide leaves a black edge of one pixel on both sides,
    // so the mark shows on light and dark colours alike.
    p.setPen(QPen(Qt::black, 4.0));
    p.drawEllipse(best, 7.0, 7.0);
    p.setPen(QPen(Qt::white, 2.0));
    p.drawEllipse(best, 7.0, 7.0);
    // Four strokes from 4 to 11 pixels out cross the ring at 7 and leave the point itself open.
    p.drawLine(best + QPointF(-11, 0), best + QPointF(-4, 0));
    p.drawLine(best + QPointF(4, 0), best + QPointF(11, 0));
    p.drawLine(best + QPointF(0, -11), best + QPointF(0, -4));
    p.drawLine(best + QPointF(0, 4), best + QPointF(0, 11));
}

void paintDrift(QPainter& painter, BoardPoint aim, const Scatter& scatter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const BoardPoint mean{aim.x + scatter.bias.x, aim.y + scatter.bias.y};
    const QPointF centre = boardToPicture(mean);
    // Picture y runs downwards: the board angle turns the other way.
    const double angle = -scatter.majorAngle();
    for (const double share : {0.5, 0.95}) {
        // The sigmas are board pixels and are drawn without any scaling but k, which relies on a
        // board pixel being as long as a picture pixel.
        const double k = ellipseScale(share);
        painter.save();
        // Moving before turning makes the ellipse, drawn about the origin, turn about its own
        // centre. The inner save and restore undo both, since the next ellipse and the arrow start
        // from plain picture coordinates.
        painter.translate(centre);
        painter.rotate(angle);
        painter.setBrush(Qt::NoBrush);
        for (const auto& [colour, width] : {std::pair{QColor(Qt::black), 4.0}, std::pair{driftColour, 2.0}}) {
            painter.setPen(QPen(colour, width));
            painter.drawEllipse(QPointF(), k * scatter.majorSigma(), k * scatter.minorSigma());
        }
        painter.restore();
    }

    const QPointF from = boardToPicture(aim);
    const QLineF shaft(from, centre);
    QPainterPath arrow;
    arrow.moveTo(from);
    arrow.lineTo(centre);
    // A shaft shorter than 3 pixels gets no head: there is hardly a direction to show, and none at
    // all at length 0.
    if (shaft.length() >= 3.0) {
        // The head starts as a line from the tip back along the shaft, at most 8 pixels and no
        // longer than the shaft. setAngle keeps the start and length, so turning it 25 degrees
        // either way gives the two barbs: for a shaft at 0 degrees they lie at 205 and 155.
        QLineF head = QLineF::fromPolar(std::min(8.0, shaft.length()), shaft.angle() + 180.0);
        head.translate(centre);
        QLineF left = head;
        left.setAngle(head.angle() + 25.0);
        QLineF right = head;
        right.setAngle(head.angle() - 25.0);
        arrow.moveTo(left.p2());
        arrow.lineTo(centre);
        arrow.lineTo(right.p2());
    }
    // The whole arrow is drawn in black before the colour goes on, so no black edge cuts across
    // the coloured lines where shaft and barbs meet.
    for (const auto& [colour, width] : {std::pair{QColor(Qt::black), 3.5}, std::pair{driftColour, 1.5}}) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(arrow);
    }
    // Drawn last so that the dot covers the start of the shaft.
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(driftColour);
    painter.drawEllipse(from, 3.0, 3.0);
    painter.restore();
}

} // namespace tavlo
