#pragma once

#include <cstdint>
#include <random>

namespace tavlo {

// The program's one uniform random generator on [0, 1). The program seeds it
// from the clock; tests seed it with a fixed number.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : m_engine(seed) {}
    static RandomSource fromClock();

    void reseed(std::uint64_t seed) { m_engine.seed(seed); }
    void reseedFromClock();

    // Uniform on [0, 1).
    double uniform();
    // floor(uniform() x n): uniform on 0 to n - 1.
    int below(int n);

private:
    std::mt19937_64 m_engine;
};

} // namespace tavlo
