// Review mode and the skill profile from a PlayerRecord, the way the main
// window got them before the file kept sums (bench_lifetime.cpp times the
// way it gets them now), on the same million-dart file as bench_review.cpp:
// a PlayerRecord read once and brought up to date before each view (nothing new is recorded between
// views here), then entering Review mode, a busy and a quiet plot, and the
// profile. The first full read of the record is timed apart. Before timing,
// the results are checked against the statement-by-statement reading of
// bench_review and against the store's own statements.

#include "literalreview.h"

#include "store/playerrecord.h"
#include "store/profilestore.h"

#include <cstdio>

using namespace tavlo;
using namespace tavlo::bench;

namespace {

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

// The record the main window keeps, read in full once per run.
PlayerRecord& warmRecord()
{
    static PlayerRecord record;
    if (!record.isLoaded())
        record.refresh(LifetimeDatabase::shared()->db(), lifetimePlayer);
    return record;
}

bool agrees()
{
    Database& db = LifetimeDatabase::shared()->db();
    bool ok = true;
    PlayerRecord& record = warmRecord();
    if (!record.refresh(db, lifetimePlayer)) {
        std::fprintf(stderr, "the record could not be read\n");
        return false;
    }
    const auto literalCounts = literalAreaCounts(lifetimePlayer);
    const auto storeCounts = ReviewStore(db).areaCounts(lifetimePlayer);
    if (!literalCounts || !storeCounts || *literalCounts != record.areaCounts() || *storeCounts != record.areaCounts()) {
        std::fprintf(stderr, "the area counts differ\n");
        ok = false;
    }
    for (const ReviewArea area : {busyArea, quietArea}) {
        const auto literal = literalAreaRecord(lifetimePlayer, area);
        const auto store = ReviewStore(db).areaRecord(lifetimePlayer, area);
        const AreaRecord fast = record.areaRecord(area);
        if (!literal || !store || !sameRecord(*literal, fast) || !sameRecord(*store, fast)) {
            std::fprintf(stderr, "the darts of the area %d/%d differ\n", targetRingNumber(area.ring), area.number);
            ok = false;
        }
    }
    const auto storeDistances = ProfileStore(db).distances(lifetimePlayer);
    if (!storeDistances || *storeDistances != record.distances()) {
        std::fprintf(stderr, "the profile distances differ\n");
        ok = false;
    }
    const auto literal = literalProfile(lifetimePlayer);
    const SkillProfile fastProfile = profileFromDistances(record.distances());
    if (!literal || !literal->model || !fastProfile.model) {
        std::fprintf(stderr, "a profile is missing\n");
        return false;
    }
    std::fprintf(stderr, "profile samples: %d statement by statement, %d fast\n", literal->samples,
                 fastProfile.samples);
    for (int k = 0; k < 4; ++k)
        std::fprintf(stderr, "band %d: %.6f-%.6f | %.6f-%.6f\n", k, literal->model->bands[k].inner,
                     literal->model->bands[k].outer, fastProfile.model->bands[k].inner,
                     fastProfile.model->bands[k].outer);
    std::fprintf(stderr, "wildness: %.6f | %.6f\n", literal->model->wildness, fastProfile.model->wildness);
    return ok;
}

void fastEnterReview(benchmark::State& state)
{
    Database& db = LifetimeDatabase::shared()->db();
    PlayerRecord& record = warmRecord();
    for (auto _ : state) {
        if (!record.refresh(db, lifetimePlayer)) {
            state.SkipWithError("a statement failed");
            return;
        }
        AreaCounts counts = record.areaCounts();
        SkillProfile profile = profileFromDistances(record.distances());
        benchmark::DoNotOptimize(counts);
        benchmark::DoNotOptimize(profile);
    }
    countPeak(state);
}
BENCHMARK(fastEnterReview)->Name("Fast/EnterReview")->Unit(benchmark::kMillisecond);

void fastAreaCounts(benchmark::State& state)
{
    Database& db = LifetimeDatabase::shared()->db();
    PlayerRecord& record = warmRecord();
    for (auto _ : state) {
        if (!record.refresh(db, lifetimePlayer)) {
            state.SkipWithError("a statement failed");
            return;
        }
        AreaCounts counts = record.areaCounts();
        benchmark::DoNotOptimize(counts);
    }
    countPeak(state);
}
BENCHMARK(fastAreaCounts)->Name("Fast/AreaCounts")->Unit(benchmark::kMillisecond);

void fastPlot(benchmark::State& state, ReviewArea area)
{
    Database& db = LifetimeDatabase::shared()->db();
    PlayerRecord& record = warmRecord();
    qsizetype darts = 0;
    for (auto _ : state) {
        if (!record.refresh(db, lifetimePlayer)) {
            state.SkipWithError("a statement failed");
            return;
        }
        const AreaRecord aimed = record.areaRecord(area);
        const PlotFigures figures = plotFigures(aimed, area);
        benchmark::DoNotOptimize(figures);
        darts = aimed.practice.size() + aimed.game.size();
    }
    state.counters["darts"] = double(darts);
    countPeak(state);
}
BENCHMARK_CAPTURE(fastPlot, triple20, busyArea)->Name("Fast/PlotTriple20")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fastPlot, double7, quietArea)->Name("Fast/PlotDouble7")->Unit(benchmark::kMillisecond);

void fastProfileOnly(benchmark::State& state)
{
    Database& db = LifetimeDatabase::shared()->db();
    PlayerRecord& record = warmRecord();
    int samples = 0;
    for (auto _ : state) {
        if (!record.refresh(db, lifetimePlayer)) {
            state.SkipWithError("a statement failed");
            return;
        }
        SkillProfile profile = profileFromDistances(record.distances());
        samples = profile.samples;
        benchmark::DoNotOptimize(profile);
    }
    state.counters["samples"] = samples;
    countPeak(state);
}
BENCHMARK(fastProfileOnly)->Name("Fast/Profile")->Unit(benchmark::kMillisecond);

// The first view after start, or after rows were deleted: the whole record
// read from the file.
void fastFullLoad(benchmark::State& state)
{
    Database& db = LifetimeDatabase::shared()->db();
    PlayerRecord& record = warmRecord();
    for (auto _ : state) {
        record.invalidate();
        if (!record.refresh(db, lifetimePlayer)) {
            state.SkipWithError("a statement failed");
            return;
        }
        benchmark::DoNotOptimize(record.distances().data());
    }
    countPeak(state);
}
BENCHMARK(fastFullLoad)->Name("Fast/FullLoad")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runReviewBenchmarks(argc, argv, agrees);
}
