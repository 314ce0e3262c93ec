// Expression services: the angle unit, guarded division, the number format
// of numbers turned into text, and the geometry of two or three points
// behind some built-in functions.
#include "cmdlang/grammar/expression_services.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "cmdlang/functions/value_hooks.h"
#include "kernel/state/flags.h"
#include "kernel/messages/output.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
// The factors as the unit table writes them, not pi / 180 and pi / 200 to
// full precision: a conversion there and back need not give the angle back.
constexpr double kRadiansPerDegree = 0.017453292519944444;
constexpr double kRadiansPerGradian = 0.01570796326795;

struct NumberFormat {
    int decimals = 4;
    char format[8] = "%.4lf";
};

NumberFormat &number_format() {
    static NumberFormat f;
    return f;
}

void set_unit(int code, double units_per_degree, double radians_per_unit) {
    AngleUnitState &a = angle_unit_state();
    a.unit_code = code;
    a.units_per_degree = units_per_degree;
    a.radians_per_unit = radians_per_unit;
}

}  // namespace

AngleUnitState &angle_unit_state() {
    static AngleUnitState state;
    return state;
}

extern "C" {

void set_angle_degrees(void) { set_unit(1, 1.0, kRadiansPerDegree); }
void set_angle_radians(void) { set_unit(2, kRadiansPerDegree, 1.0); }
void set_angle_gradians(void) { set_unit(3, 1.1111111111111112, kRadiansPerGradian); }

double angle_to_radians(double x) { return x * angle_unit_state().radians_per_unit; }

double radians_to_angle(double r) { return r / kPi * 180.0 * angle_unit_state().units_per_degree; }

double expr_divide(double a, double b) {
    // 5e-324 is the smallest positive double: every divisor but zero (and
    // not-a-number, which fails the comparison) divides.
    if (std::fabs(b) >= 5e-324) return a / b;
    if (!messages_are_suppressed()) vel_printf("Warning: division by zero\n");
    return 0.0;
}

double point_distance(const double p1[3], const double p2[3]) {
    const double dx = p2[0] - p1[0], dy = p2[1] - p1[1], dz = p2[2] - p1[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double direction_azimuth(const double p1[3], const double p2[3]) {
    const double d[3] = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
    const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (length == 0.0 || (d[0] == 0.0 && d[1] == 0.0)) return 0.0;
    double x = d[0] / length, y = d[1] / length;
    const double plan = std::sqrt(x * x + y * y);
    x /= plan;
    y /= plan;
    double angle = std::atan2(y, x);
    if (angle < 0.0) angle += kTwoPi;
    return radians_to_angle(angle);
}

double direction_elevation(const double p1[3], const double p2[3]) {
    const double dx = p2[0] - p1[0], dy = p2[1] - p1[1], dz = p2[2] - p1[2];
    const double h2 = dx * dx + dy * dy;
    const double l = std::sqrt(h2 + dz * dz);
    if (l == 0.0) return 0.0;
    double angle = std::acos(std::sqrt(h2) / l);
    if (dz < 0.0) angle = -angle;
    return radians_to_angle(angle);
}

double expr_exp(double x) { return std::exp(x); }
double expr_log(double x) { return std::log(std::fabs(x)); }
double expr_log10(double x) { return std::log10(std::fabs(x)); }

void point_midpoint(const double p1[3], const double p2[3], double out[3]) {
    for (int i = 0; i < 3; ++i) out[i] = (p1[i] + p2[i]) * 0.5;
}

void point_farther(const double p1[3], const double p2[3], const double q[3], double out[3]) {
    const double *pick = point_distance(p2, q) >= point_distance(p1, q) ? p2 : p1;
    std::memmove(out, pick, 3 * sizeof(double));
}

void point_nearer(const double p1[3], const double p2[3], const double q[3], double out[3]) {
    const double *pick = point_distance(p2, q) < point_distance(p1, q) ? p2 : p1;
    std::memmove(out, pick, 3 * sizeof(double));
}

double expr_pi(void) { return kPi; }

int format_number(char *buffer, double x) {
    const NumberFormat &f = number_format();
    int n = std::snprintf(buffer, 64, f.format, x);
    if (n < 0) n = 0;
    if (n > 63) n = 63;
    if (f.decimals != 0 && std::strchr(buffer, '.')) {
        while (n > 0 && buffer[n - 1] == '0') --n;
        if (n > 0 && buffer[n - 1] == '.') --n;
        buffer[n] = 0;
    }
    return n;
}

int format_point(char *buffer, const double point[3]) {
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) buffer[n++] = ' ';
        n += format_number(buffer + n, point[i]);
    }
    buffer[n] = 0;
    return n;
}

void set_decimals(int decimals) {
    if (decimals < 0) decimals = 0;
    if (decimals > 12) decimals = 12;
    NumberFormat &f = number_format();
    f.decimals = decimals;
    std::snprintf(f.format, sizeof f.format, "%%.%dlf", decimals);
}

int get_decimals(void) { return number_format().decimals; }

void significance_statement(int decimals) {
    set_decimals(decimals);
    vh_significance_changed(get_decimals());
}

}  // extern "C"
