// Review mode and the skill profile through the program's own statements,
// on the same million-dart file as bench_review.cpp: entering Review mode, a
// busy and a quiet plot, and the profile. Before timing, the results are
// checked against the statement-by-statement reading of bench_review.

#include "literalreview.h"

#include "store/profilestore.h"

#include <cstdio>

using namespace tavlo;
using namespace tavlo::bench;

namespace {

std::optional<SkillProfile> fastProfile(Database& db, int playerId)
{
    auto distances = ProfileStore(db).distances(playerId);
    if (!distances)
        return std::nullopt;
    return profileFromDistances(*distances);
}

bool sameRecord(const AreaRecord& a, const AreaRecord& b)
{
    auto same = [](const QList<RecordedDart>& x, const QList<RecordedDart>& y) {
        if (x.size() != y.size())
            return false;
        for (qsizetype i = 0; i < x.size(); ++i)
            if (!(x[i].at == y[i].at) || !(x[i].score == y[i].score))
                return false;
        return true;
    };
    return same(a.practice, b.practice) && same(a.game, b.game);
}

bool agrees()
{
    Database& db = LifetimeDatabase::shared()->db();
    bool ok = true;
    const auto literalCounts = literalAreaCounts(lifetimePlayer);
    const auto fastCounts = ReviewStore(db).areaCounts(lifetimePlayer);
    if (!literalCounts || !fastCounts || *literalCounts != *fastCounts) {
        std::fprintf(stderr, "the area counts differ\n");
        ok = false;
    }
    for (const ReviewArea area : {busyArea, quietArea}) {
        const auto literal = literalAreaRecord(lifetimePlayer, area);
        const auto fast = ReviewStore(db).areaRecord(lifetimePlayer, area);
        if (!literal || !fast || !sameRecord(*literal, *fast)) {
            std::fprintf(stderr, "the darts of the area %d/%d differ\n", targetRingNumber(area.ring), area.number);
            ok = false;
        }
    }
    const auto literal = literalProfile(lifetimePlayer);
    const auto fast = fastProfile(db, lifetimePlayer);
    if (!literal || !fast || !literal->model || !fast->model) {
        std::fprintf(stderr, "a profile is missing\n");
        return false;
    }
    std::fprintf(stderr, "profile samples: %d statement by statement, %d fast\n", literal->samples, fast->samples);
    for (int k = 0; k < 4; ++k)
        std::fprintf(stderr, "band %d: %.6f-%.6f | %.6f-%.6f\n", k, literal->model->bands[k].inner,
                     literal->model->bands[k].outer, fast->model->bands[k].inner, fast->model->bands[k].outer);
    std::fprintf(stderr, "wildness: %.6f | %.6f\n", literal->model->wildness, fast->model->wildness);
    return ok;
}

void fastEnterReview(benchmark::State& state)
{
    Database& db = LifetimeDatabase::shared()->db();
    for (auto _ : state) {
        auto counts = ReviewStore(db).areaCounts(lifetimePlayer);
        auto profile = fastProfile(db, lifetimePlayer);
        if (!counts || !profile) {
            state.SkipWithError("a statement failed");
            return;
        }
        benchmark::DoNotOptimize(counts);
        benchmark::DoNotOptimize(profile);
    }
    countPeak(state);
}
BENCHMARK(fastEnterReview)->Name("Fast/EnterReview")->Unit(benchmark::kMillisecond);

void fastAreaCounts(benchmark::State& state)
{
    Database& db = LifetimeDatabase::shared()->db();
    for (auto _ : state) {
        auto counts = ReviewStore(db).areaCounts(lifetimePlayer);
        if (!counts) {
            state.SkipWithError("a statement failed");
            return;
        }
        benchmark::DoNotOptimize(counts);
    }
    countPeak(state);
}
BENCHMARK(fastAreaCounts)->Name("Fast/AreaCounts")->Unit(benchmark::kMillisecond);

void fastPlot(benchmark::State& state, ReviewArea area)
{
    Database& db = LifetimeDatabase::shared()->db();
    qsizetype darts = 0;
    for (auto _ : state) {
        auto record = ReviewStore(db).areaRecord(lifetimePlayer, area);
        if (!record) {
            state.SkipWithError("a statement failed");
            return;
        }
        const PlotFigures figures = plotFigures(*record, area);
        benchmark::DoNotOptimize(figures);
        darts = record->practice.size() + record->game.size();
    }
    state.counters["darts"] = double(darts);
    countPeak(state);
}
BENCHMARK_CAPTURE(fastPlot, triple20, busyArea)->Name("Fast/PlotTriple20")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fastPlot, double7, quietArea)->Name("Fast/PlotDouble7")->Unit(benchmark::kMillisecond);

void fastProfileOnly(benchmark::State& state)
{
    Database& db = LifetimeDatabase::shared()->db();
    int samples = 0;
    for (auto _ : state) {
        auto profile = fastProfile(db, lifetimePlayer);
        if (!profile) {
            state.SkipWithError("a statement failed");
            return;
        }
        samples = profile->samples;
        benchmark::DoNotOptimize(profile);
    }
    state.counters["samples"] = samples;
    countPeak(state);
}
BENCHMARK(fastProfileOnly)->Name("Fast/Profile")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runReviewBenchmarks(argc, argv, agrees);
}
