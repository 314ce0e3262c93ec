// The small numeric operations of the run-time: minimum and maximum, sign
// transfer, integer powers, truncation and rounding, and the allocation
// checks of its routines.
#pragma once
#include <cstdint>

int32_t f_imin(int32_t a, int32_t b);
int32_t f_imax(int32_t a, int32_t b);
double f_dmin(double a, double b);
double f_dmax(double a, double b);

// The magnitude of a with the sign of b (b >= 0 gives the positive one).
double f_sign(double a, double b);

double f_powri(double x, int32_t n);
int32_t f_powii(int32_t a, int32_t n);
// 16-bit power; a product that needs more than 16 bits is cut to 16 and
// "WARNING: integer truncation in sipow()" is written to the console.
int16_t sipow(int16_t a, int16_t n);

double f_aint(double x);
double f_anint(double x);
int32_t f_nint(double x);

// Ends the program with "MEM ERROR: " when any of the count pointers is null.
void mem_check(void *const *pointers, int count, const char *routine);
void mem_free_list(void **pointers, int count);
