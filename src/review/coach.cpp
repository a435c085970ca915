#include "review/coach.h"

#include <QCoreApplication>

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <mutex>
#include <numbers>

namespace tavlo {

namespace {

// Marks are placed to the pixel: no spread is taken to be narrower.
constexpr double minVariance = 1.0;
// Darts beyond the Mahalanobis radius that holds 99.9% of a normal spread
// are wild.
const double wildCut = -2.0 * std::log(0.001);
// Share of the darts the core of the fit is found from.
constexpr double coreShare = 0.75;
// The core is found on at most this many darts, taken evenly from the
// record; every dart then counts in the final fit.
constexpr std::size_t coreSampleMax = 20000;

struct Fit {
    BoardPoint mean;
    double xx = minVariance;
    double xy = 0.0;
    double yy = minVariance;

    double det() const { return xx * yy - xy * xy; }
};

struct Eigen {
    double major;
    double minor;
    double angle; // radians, of the major axis
};

Eigen eigenOf(double xx, double xy, double yy)
{
    const double mid = (xx + yy) / 2.0;
    const double half = std::hypot((xx - yy) / 2.0, xy);
    return {mid + half, std::max(0.0, mid - half), 0.5 * std::atan2(2.0 * xy, xx - yy)};
}

// Widens every axis of the spread to at least the marking precision.
Fit floored(Fit f)
{
    const Eigen e = eigenOf(f.xx, f.xy, f.yy);
    const double major = std::max(e.major, minVariance);
    const double minor = std::max(e.minor, minVariance);
    const double c = std::cos(e.angle);
    const double s = std::sin(e.angle);
    f.xx = major * c * c + minor * s * s;
    f.yy = major * s * s + minor * c * c;
    f.xy = (major - minor) * c * s;
    return f;
}

// Squared Mahalanobis distances of the points from the fit.
void distancesSquared(const Fit& f, const std::vector<BoardPoint>& points, std::vector<double>& out)
{
    const double det = f.det();
    const double ixx = f.yy / det;
    const double iyy = f.xx / det;
    const double ixy = -f.xy / det;
    out.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double dx = points[i].x - f.mean.x;
        const double dy = points[i].y - f.mean.y;
        out[i] = ixx * dx * dx + 2.0 * ixy * dx * dy + iyy * dy * dy;
    }
}

// Mean and covariance of the points whose squared distance is at most cut.
Fit momentsWithin(const std::vector<BoardPoint>& points, const std::vector<double>& d2, double cut,
                  std::size_t* kept = nullptr)
{
    double n = 0.0;
    double sx = 0.0;
    double sy = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (d2[i] <= cut) {
            n += 1.0;
            sx += points[i].x;
            sy += points[i].y;
        }
    }
    Fit f;
    f.mean = {sx / n, sy / n};
    double xx = 0.0;
    double xy = 0.0;
    double yy = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (d2[i] <= cut) {
            const double dx = points[i].x - f.mean.x;
            const double dy = points[i].y - f.mean.y;
            xx += dx * dx;
            xy += dx * dy;
            yy += dy * dy;
        }
    }
    f.xx = xx / n;
    f.xy = xy / n;
    f.yy = yy / n;
    if (kept)
        *kept = std::size_t(n);
    return f;
}

// A normal spread cut at the squared radius q keeps a share F2(q) of its
// darts, whose spread is only F4(q) / F2(q) of the whole; this undoes it.
double truncationFactor(double q)
{
    const double e = std::exp(-q / 2.0);
    return (1.0 - e) / (1.0 - e * (1.0 + q / 2.0));
}

Fit scaled(Fit f, double factor)
{
    f.xx *= factor;
    f.xy *= factor;
    f.yy *= factor;
    return f;
}

double median(std::vector<double> v)
{
    const auto mid = v.begin() + std::ptrdiff_t(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end());
    return *mid;
}

// The core: the three quarters of the darts that lie closest together,
// found by concentration steps from the medians.
Fit coreFit(const std::vector<BoardPoint>& points)
{
    std::vector<double> xs(points.size());
    std::vector<double> ys(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        xs[i] = points[i].x;
        ys[i] = points[i].y;
    }
    Fit f;
    f.mean = {median(xs), median(ys)};
    for (std::size_t i = 0; i < points.size(); ++i) {
        xs[i] = std::abs(xs[i] - f.mean.x);
        ys[i] = std::abs(ys[i] - f.mean.y);
    }
    // 1.4826 x the median absolute deviation is the standard deviation of a
    // normal spread.
    f.xx = std::pow(1.4826 * median(xs), 2);
    f.yy = std::pow(1.4826 * median(ys), 2);
    f = floored(f);

    const std::size_t n = points.size();
    const std::size_t h = std::min(n, std::max<std::size_t>(3, std::size_t(std::ceil(coreShare * double(n)))));
    std::vector<double> d2;
    std::vector<double> sorted;
    double lastDet = std::numeric_limits<double>::infinity();
    for (int step = 0; step < 12; ++step) {
        distancesSquared(f, points, d2);
        sorted = d2;
        std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(h - 1), sorted.end());
        const Fit next = floored(momentsWithin(points, d2, sorted[h - 1]));
        const double det = next.det();
        f = next;
        if (det >= lastDet * (1.0 - 1e-9))
            break;
        lastDet = det;
    }
    if (h < n)
        f = floored(scaled(f, truncationFactor(-2.0 * std::log(1.0 - double(h) / double(n)))));
    return f;
}

// The picture pixel centres as board points.
BoardPoint pixelCentre(int px, int py)
{
    return {px + 0.5 - boardCentre, boardCentre - (py + 0.5)};
}

constexpr int picture = boardPictureSize;

// The score of a dart at each pixel centre, and whether it lies in a
// scoring area; computed once.
struct ScoreGrid {
    std::vector<float> points;
    std::vector<bool> scoringArea;
    double wildScore = 0.0;
};

const ScoreGrid& scoreGrid()
{
    static const ScoreGrid grid = [] {
        ScoreGrid g;
        g.points.resize(std::size_t(picture) * picture);
        g.scoringArea.resize(g.points.size());
        double onBoard = 0.0;
        double sum = 0.0;
        for (int py = 0; py < picture; ++py) {
            for (int px = 0; px < picture; ++px) {
                const BoardPoint p = pixelCentre(px, py);
                const DartScore s = pointScore(p.x, p.y);
                const std::size_t i = std::size_t(py) * picture + px;
                g.points[i] = float(s.points());
                g.scoringArea[i] = s.points() > 0;
                if (pointRing(p.x, p.y) != Ring::OffBoard) {
                    onBoard += 1.0;
                    sum += s.points();
                }
            }
        }
        g.wildScore = sum / onBoard;
        return g;
    }();
    return grid;
}

// The map is the score grid convolved with the scatter. Only pixels whose
// centre can lie on the board score, so the convolution is taken over those
// (faceCount from faceFirst in both directions) with every offset that can
// join them to a pixel of the picture (up to reach either way). At
// transformSize the linear convolution fits without wrapping round.
constexpr int faceFirst = boardCentre - 202;
constexpr int faceCount = 2 * 202;
constexpr int reach = boardPictureSize - 1 - faceFirst;
constexpr int transformSize = 1344; // 2^6 x 3 x 7, >= faceCount + 2 x reach
static_assert(transformSize >= faceCount + 2 * reach);
constexpr int spectrumWidth = transformSize / 2 + 1;

struct FftwFree {
    void operator()(void* p) const { fftwf_free(p); }
};
using RealBuffer = std::unique_ptr<float[], FftwFree>;
using ComplexBuffer = std::unique_ptr<fftwf_complex[], FftwFree>;

RealBuffer realBuffer()
{
    return RealBuffer(static_cast<float*>(fftwf_malloc(sizeof(float) * transformSize * transformSize)));
}

ComplexBuffer complexBuffer()
{
    return ComplexBuffer(
        static_cast<fftwf_complex*>(fftwf_malloc(sizeof(fftwf_complex) * transformSize * spectrumWidth)));
}

// FFTW's planner is not thread-safe, and the map is worked out on workers:
// every planner call is made under this lock. Executing with a plan made is
// safe from any thread.
std::mutex& plannerLock()
{
    static std::mutex lock;
    return lock;
}

// The two plans and the transform of the score grid, made once.
struct Transforms {
    fftwf_plan forward;
    fftwf_plan inverse;
    ComplexBuffer scores;
};

const Transforms& transforms()
{
    static const Transforms t = [] {
        Transforms made;
        RealBuffer real = realBuffer();
        ComplexBuffer spectrum = complexBuffer();
        {
            const std::lock_guard planning(plannerLock());
            made.forward =
                fftwf_plan_dft_r2c_2d(transformSize, transformSize, real.get(), spectrum.get(), FFTW_ESTIMATE);
            made.inverse =
                fftwf_plan_dft_c2r_2d(transformSize, transformSize, spectrum.get(), real.get(), FFTW_ESTIMATE);
        }
        const ScoreGrid& grid = scoreGrid();
        std::fill_n(real.get(), std::size_t(transformSize) * transformSize, 0.0f);
        for (int row = 0; row < faceCount; ++row)
            for (int col = 0; col < faceCount; ++col)
                real[std::size_t(row) * transformSize + col]
                    = grid.points[std::size_t(row + faceFirst) * picture + (col + faceFirst)];
        fftwf_execute_dft_r2c(made.forward, real.get(), spectrum.get());
        made.scores = std::move(spectrum);
        return made;
    }();
    return t;
}

} // namespace

double Scatter::majorSigma() const
{
    return std::sqrt(eigenOf(xx, xy, yy).major);
}

double Scatter::minorSigma() const
{
    return std::sqrt(eigenOf(xx, xy, yy).minor);
}

double Scatter::majorAngle() const
{
    double a = eigenOf(xx, xy, yy).angle * degreesPerRadian;
    if (a < 0.0)
        a += 180.0;
    return a;
}

std::optional<Scatter> fitScatter(const std::vector<BoardPoint>& misses)
{
    if (misses.empty())
        return std::nullopt;
    std::vector<BoardPoint> sample;
    const std::vector<BoardPoint>* core = &misses;
    if (misses.size() > coreSampleMax) {
        const std::size_t stride = (misses.size() + coreSampleMax - 1) / coreSampleMax;
        for (std::size_t i = 0; i < misses.size(); i += stride)
            sample.push_back(misses[i]);
        core = &sample;
    }
    const Fit start = coreFit(*core);

    std::vector<double> d2;
    distancesSquared(start, misses, d2);
    std::size_t kept = 0;
    const Fit f = floored(scaled(momentsWithin(misses, d2, wildCut, &kept), truncationFactor(wildCut)));

    Scatter s;
    s.darts = int(misses.size());
    s.bias = f.mean;
    s.xx = f.xx;
    s.xy = f.xy;
    s.yy = f.yy;
    s.wildShare = double(misses.size() - kept) / double(misses.size());
    return s;
}

double ellipseScale(double p)
{
    return std::sqrt(-2.0 * std::log(1.0 - p));
}

double wildDartScore()
{
    return scoreGrid().wildScore;
}

double expectedScoreAt(const Scatter& scatter, BoardPoint aim)
{
    // The normal part in steps of its own standard deviations (the
    // Cholesky factor of the covariance), out to five of them.
    const double l11 = std::sqrt(scatter.xx);
    const double l21 = scatter.xy / l11;
    const double l22 = std::sqrt(std::max(scatter.yy - l21 * l21, 0.0));
    constexpr int steps = 161;
    constexpr double span = 5.0;
    double weights = 0.0;
    double sum = 0.0;
    for (int i = 0; i < steps; ++i) {
        const double u = -span + (i + 0.5) * (2.0 * span / steps);
        for (int j = 0; j < steps; ++j) {
            const double v = -span + (j + 0.5) * (2.0 * span / steps);
            const double w = std::exp(-0.5 * (u * u + v * v));
            const double x = aim.x + scatter.bias.x + l11 * u;
            const double y = aim.y + scatter.bias.y + l21 * u + l22 * v;
            weights += w;
            sum += w * pointScore(x, y).points();
        }
    }
    return (1.0 - scatter.wildShare) * sum / weights + scatter.wildShare * wildDartScore();
}

ScoreMap expectedScoreMap(const Scatter& scatter)
{
    const Transforms& t = transforms();
    const ScoreGrid& grid = scoreGrid();

    // The kernel at picture offset e (aim less landing) is the density of a
    // miss of -e: picture y runs downwards, board y upwards.
    RealBuffer kernel = realBuffer();
    std::fill_n(kernel.get(), std::size_t(transformSize) * transformSize, 0.0f);
    const double det = scatter.xx * scatter.yy - scatter.xy * scatter.xy;
    const double ixx = scatter.yy / det;
    const double iyy = scatter.xx / det;
    const double ixy = -scatter.xy / det;
    const double norm = 1.0 / (2.0 * std::numbers::pi * std::sqrt(det));
    for (int ey = -reach; ey <= reach; ++ey) {
        const double dy = ey - scatter.bias.y;
        float* row = kernel.get() + std::size_t(ey + reach) * transformSize;
        for (int ex = -reach; ex <= reach; ++ex) {
            const double dx = -ex - scatter.bias.x;
            const double m = ixx * dx * dx + 2.0 * ixy * dx * dy + iyy * dy * dy;
            if (m < 80.0)
                row[ex + reach] = float(norm * std::exp(-0.5 * m));
        }
    }
    ComplexBuffer spectrum = complexBuffer();
    fftwf_execute_dft_r2c(t.forward, kernel.get(), spectrum.get());
    const double scale = 1.0 / (double(transformSize) * transformSize);
    for (std::size_t i = 0; i < std::size_t(transformSize) * spectrumWidth; ++i) {
        const double re = double(spectrum[i][0]) * t.scores[i][0] - double(spectrum[i][1]) * t.scores[i][1];
        const double im = double(spectrum[i][0]) * t.scores[i][1] + double(spectrum[i][1]) * t.scores[i][0];
        spectrum[i][0] = float(re * scale);
        spectrum[i][1] = float(im * scale);
    }
    fftwf_execute_dft_c2r(t.inverse, spectrum.get(), kernel.get());

    ScoreMap map;
    map.perDart.resize(std::size_t(picture) * picture);
    const double wild = scatter.wildShare * grid.wildScore;
    const double core = 1.0 - scatter.wildShare;
    // Pixel p of the picture is at p + reach - faceFirst in the convolution.
    const int shift = reach - faceFirst;
    std::size_t bestIndex = 0;
    double bestScore = -1.0;
    for (int py = 0; py < picture; ++py) {
        const float* row = kernel.get() + std::size_t(py + shift) * transformSize + shift;
        for (int px = 0; px < picture; ++px) {
            const std::size_t i = std::size_t(py) * picture + px;
            // The transforms leave rounding noise about zero far from the board.
            const double value = core * std::max(double(row[px]), 0.0) + wild;
            map.perDart[i] = float(value);
            if (grid.scoringArea[i] && value > bestScore) {
                bestScore = value;
                bestIndex = i;
            }
        }
    }
    map.best = pixelCentre(int(bestIndex % picture), int(bestIndex / picture));
    map.bestScore = std::max(bestScore, 0.0);
    return map;
}

QString driftText(BoardPoint bias, bool useCentimeters)
{
    const double factor = useCentimeters ? cmPerPixel : inchesPerPixel;
    auto shows = [factor](double pixels) { return std::floor(1000.0 * factor * std::abs(pixels)) > 0.0; };
    QStringList parts;
    if (shows(bias.y))
        parts << (bias.y > 0 ? QCoreApplication::translate("Coach", "%1 high")
                             : QCoreApplication::translate("Coach", "%1 low"))
                     .arg(formatDistance(std::abs(bias.y), useCentimeters));
    if (shows(bias.x))
        parts << (bias.x < 0 ? QCoreApplication::translate("Coach", "%1 left")
                             : QCoreApplication::translate("Coach", "%1 right"))
                     .arg(formatDistance(std::abs(bias.x), useCentimeters));
    if (parts.isEmpty())
        return QCoreApplication::translate("Coach", "On the aim");
    if (parts.size() == 2)
        return QCoreApplication::translate("Coach", "%1 and %2 of the aim").arg(parts[0], parts[1]);
    return QCoreApplication::translate("Coach", "%1 of the aim").arg(parts[0]);
}

QString areaDriftText(const Scatter* fit, int darts, bool useCentimeters)
{
    if (darts < driftDartsNeeded || !fit)
        return QCoreApplication::translate("Coach", "Too few darts for a drift: %1 of %2.")
            .arg(QString::number(darts), QString::number(driftDartsNeeded));
    return driftText(fit->bias, useCentimeters) + QStringLiteral("\r\n")
        + QCoreApplication::translate("Coach", "From %1 darts.").arg(darts);
}

} // namespace tavlo
