// Data plots with the DARO driver: the first value and step that fit data
// on an axis (stored behind the data: n values read every |k|-th, the
// first value at n*|k|, the step at (n+1)*|k|), the plotting factor, and
// where the pen is.
#include <cmath>
#include <cstdlib>

#include "plotutil/drivers/daro/daro_driver.h"

namespace {

constexpr float kNiceSteps[] = {1, 2, 4, 5, 8, 10, 20};
constexpr int kNiceCount = 7;

}  // namespace

void daro_scale(float *values, float length, int n, int k) {
    const int m = std::abs(k);
    if (!values || n < 1 || m == 0 || !(length > 0)) return;
    float smallest = values[0], largest = values[0];
    for (int i = 1; i < n; ++i) {
        const float v = values[i * m];
        if (v < smallest) smallest = v;
        if (v > largest) largest = v;
    }
    const float fudge = smallest < 0 ? -0.99f : 0.01f;
    float d = (largest - smallest) / length;
    if (d <= 0) d = std::fabs(2 * smallest / length) + 1;
    float t = std::pow(10.0f, std::floor(std::log10(d)));
    int step = 5;
    for (int i = 0; i < kNiceCount; ++i)
        if (d / t - 0.01f <= kNiceSteps[i]) {
            step = i;
            break;
        }
    float increment = 0, first = 0;
    for (;;) {
        increment = t * kNiceSteps[step];
        first = std::trunc(smallest / increment + fudge) * increment;
        if (largest <= (length + 0.01f) * increment + first) break;
        const float coarse = std::trunc(smallest / t + fudge) * t;
        if (largest <= (length + 0.01f) * increment + coarse) {
            first = coarse;
            break;
        }
        // Past the largest step the next decade starts again from 1, so
        // that the search always ends.
        if (++step == kNiceCount) {
            step = 0;
            t *= 10;
        }
    }
    first -= std::trunc(((first - largest) / increment + length) / 2) * increment;
    if (smallest == 0 || first == 0 || (smallest < 0) != (first < 0)) first = 0;
    if (k < 1) {
        first = std::trunc(length + 0.5f) * increment + first;
        increment = -increment;
    }
    values[n * m] = first;
    values[(n + 1) * m] = increment;
}

void daro_set_factor(float factor) {
    float x = factor, y = factor;
    const int request = 1001;
    daro_call_move(&x, &y, &request);
}

void daro_where(float *x, float *y, float *factor) {
    int request = 1002;
    daro_call_move(x, y, &request);
    float fx = 0, fy = 0;
    request = 1003;
    daro_call_move(&fx, &fy, &request);
    *factor = fx;
}
