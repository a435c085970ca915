#include "base/randomsource.h"

#include <chrono>

namespace tavlo {

namespace {

std::uint64_t clockSeed()
{
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

} // namespace

RandomSource RandomSource::fromClock()
{
    return RandomSource(clockSeed());
}

void RandomSource::reseedFromClock()
{
    reseed(clockSeed());
}

double RandomSource::uniform()
{
    // 53 random bits give every double of [0, 1) on the usual grid.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}

int RandomSource::below(int n)
{
    if (n <= 1)
        return 0;
    const int k = static_cast<int>(uniform() * n);
    return k < n ? k : n - 1;
}

} // namespace tavlo
