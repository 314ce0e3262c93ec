// RAND's generator: our own 15-bit linear congruential generator (the
// classic one of the C library's example implementation), so that the
// sequence does not depend on the host's rand(). Seeded once with the
// clock at the kernel's set-up, or at its first use when that came first.
#include "kernel/geometry/random_numbers.h"

#include <ctime>

namespace {

struct RandomState {
    unsigned long next = 1;
    bool seeded = false;
};

RandomState &rs() {
    static RandomState s;
    return s;
}

}  // namespace

extern "C" {

void random_seed(unsigned seed) {
    rs().next = seed;
    rs().seeded = true;
}

void random_seed_from_clock(void) { random_seed(unsigned(std::time(nullptr)) & 0x7FFFu); }

int random_next15(void) {
    if (!rs().seeded) random_seed_from_clock();
    rs().next = (rs().next * 1103515245ul + 12345ul) & 0xFFFFFFFFul;
    return int((rs().next / 65536ul) % 32768ul);
}

float random_uniform(float x) { return float(float(random_next15()) / 32767.0f * x); }

}  // extern "C"
