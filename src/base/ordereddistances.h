#pragma once

#include <cstddef>

namespace tavlo {

// The distances of every recorded dart in ascending order, as far as the
// profile asks for them: their number and sum, the one at a place in the
// order (0 the smallest) and how many are at most, or less than, a value.
class OrderedDistances {
public:
    virtual ~OrderedDistances() = default;
    virtual std::size_t size() const = 0;
    virtual double sum() const = 0;
    virtual double at(std::size_t index) const = 0;
    virtual std::size_t countAtMost(double value) const = 0;
    virtual std::size_t countBelow(double value) const = 0;
};

} // namespace tavlo
