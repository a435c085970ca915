#pragma once

// The main() of a benchmark that runs on the lifetime database.

#include "lifetimedb.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace tavlo::bench {

// Builds (or opens) the run's database, runs the benchmarks given on the
// command line against it, and closes it: the body of a benchmark's main()
// once its application object exists.
inline int runOnLifetimeDatabase()
{
    {
        LifetimeDatabase db;
        if (!db.ok()) {
            std::fprintf(stderr, "cannot build the database: %s\n", qPrintable(db.error()));
            return 1;
        }
        LifetimeDatabase::shared() = &db;
        benchmark::RunSpecifiedBenchmarks();
        LifetimeDatabase::shared() = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}

} // namespace tavlo::bench
