// RAND's generator: the next value 0..32767 of our own 15-bit generator,
// seeded once with the clock (low 15 bits of the seconds) during the
// kernel's set-up, or at the first draw when nothing seeded it before.
#pragma once

extern "C" {
void random_seed(unsigned seed);
void random_seed_from_clock(void);
int random_next15(void);
// random_next15() / 32767 * x, in single precision.
float random_uniform(float x);
}
