#pragma once

namespace tavlo {

// The counted practice sequences. They survive from set to set and start
// afresh with every mode switch.
struct PracticeCounting {
    int countdownNext = 21;  // 21 stands for the bull
    int countupNext = 1;
    bool countingDown = false;
    bool countingUp = false;

    void reset() { *this = PracticeCounting{}; }
};

} // namespace tavlo
