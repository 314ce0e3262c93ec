// Numeric operations of the run-time.
#include "plotutil/rt_numeric.h"

#include <cmath>
#include <cstdlib>

#include "plotutil/console.h"
#include "plotutil/rt_errors.h"

// Small arithmetic helpers and two helpers for lists of pointers. The real and 32-bit integer
// powers deal with zero bases and negative exponents first, then share binary_power, which needs
// an exponent of 0 or more.
int32_t f_imin(int32_t a, int32_t b) { return a < b ? a : b; }
int32_t f_imax(int32_t a, int32_t b) { return a > b ? a : b; }
double f_dmin(double a, double b) { return a < b ? a : b; }
double f_dmax(double a, double b) { return a > b ? a : b; }

namespace {

// Binary exponentiation shared by the power operations.
template <typename T>
T binary_power(T x, int64_t n) {
    // For n = 5 the result starts as x; the loop squares to x^2, then to x^4 and multiplies,
    // giving x^5.
    T result = (n & 1) ? x : T(1);
    for (n >>= 1; n > 0; n >>= 1) {
        x = x * x;
        if (n & 1) result = result * x;
    }
    return result;
}

}  // namespace

double f_sign(double a, double b) { return b >= 0 ? std::fabs(a) : -std::fabs(a); }

double f_powri(double x, int32_t n) {
    if (x == 0) return 0;
    // Widened so that the most negative 32-bit exponent can be negated.
    int64_t e = n;
    if (e < 0) {
        x = 1 / x;
        e = -e;
    }
    return binary_power(x, e);
}

int32_t f_powii(int32_t a, int32_t n) {
    if (a == 0) return 0;
    if (n < 0 && a > 1) return 0;
    int64_t e = n;
    if (e < 0) {
        // Only 1 and negative bases get here: 1 and -1 stay as they are, and -2 or below becomes
        // 0.
        a = 1 / a;
        e = -e;
    }
    // Unsigned arithmetic makes an overflowing product wrap, where signed overflow would be
    // undefined.
    return int32_t(binary_power<uint32_t>(uint32_t(a), e));
}

int16_t sipow(int16_t a, int16_t n) {
    if (a == 0) return 0;
    if (n < 0 && a > 1) return 0;
    int e = n;
    if (e < 0) {
        a = int16_t(1 / a);
        e = -e;
    }
    int16_t x = a;  // squared in 16 bits
    int32_t product = (e & 1) ? x : 1;
    for (e >>= 1; e > 0; e >>= 1) {
        x = int16_t(int32_t(x) * int32_t(x));
        if (e & 1) product *= x;
    }
    if (product != int16_t(product)) {
        con_printf("WARNING: integer truncation in sipow()\n");
        con_printf("\n");
    }
    return int16_t(product);
}

double f_aint(double x) { return std::trunc(x); }
// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
double f_anint(double x) { return x >= 0 ? f_aint(x + 0.5) : f_aint(x - 0.5); }
int32_t f_nint(double x) { return x >= 0 ? int32_t(x + 0.5) : int32_t(x - 0.5); }

void mem_check(void *const *pointers, int count, const char *routine) {
    for (int i = 0; i < count; ++i)
        if (!pointers[i]) mem_error(routine);
}

void mem_free_list(void **pointers, int count) {
    for (int i = 0; i < count; ++i) {
        std::free(pointers[i]);
        // Cleared so that a second call on the same list frees nothing twice.
        pointers[i] = nullptr;
    }
}
