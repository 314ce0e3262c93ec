// The two gatherers of expressions: the substring accumulator that builds
// a text from character positions of a string variable, and the min/max
// gatherer of the MAX and MIN functions. One of each exists for the program.
#include <cstring>
#include <string>

#include "cmdlang/text/string_services.h"

namespace {

constexpr size_t kAccumulatorMax = 255;

struct SubstringAccumulator {
    std::string base;
    std::string result;
};

SubstringAccumulator &accumulator() {
    static SubstringAccumulator a;
    return a;
}

struct MinMax {
    bool gathering = false;
    double minimum = 0;
    double maximum = 0;
};

MinMax &gatherer() {
    static MinMax g;
    return g;
}

}  // namespace

extern "C" {

void strbuf_set(const char *text) {
    accumulator().base = std::string(text ? text : "").substr(0, kAccumulatorMax);
    accumulator().result.clear();
}

void strbuf_append_formatted(int a, int b) {
    SubstringAccumulator &acc = accumulator();
    char part[kAccumulatorMax + 1] = "";
    text_substring(part, acc.base.c_str(), a, b);
    acc.result = (acc.result + part).substr(0, kAccumulatorMax);
}

void strbuf_take(char *dst) {
    std::string &result = accumulator().result;
    std::memcpy(dst, result.c_str(), result.size() + 1);
    result.clear();
}

void minmax_reset(void) { gatherer() = MinMax{}; }

void minmax_add(double value) {
    MinMax &g = gatherer();
    if (!g.gathering) {
        g.gathering = true;
        g.minimum = g.maximum = value;
        return;
    }
    if (value < g.minimum) g.minimum = value;
    if (value > g.maximum) g.maximum = value;
}

void expr_max_take(double *value) {
    *value = gatherer().maximum;
    minmax_reset();
}

void expr_min_take(double *value) {
    *value = gatherer().minimum;
    minmax_reset();
}

}  // extern "C"
