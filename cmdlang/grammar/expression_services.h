// Expression services shared by every grammar of the command language: the
// angle unit and the conversions in and out of it, division with a zero
// guard, the number of decimal places used when numbers become text, and
// the small geometry of two or three points behind some built-in functions.
// The state (AngleUnitState, NumberFormat) exists once for the program.
#pragma once

// AngleUnitState: 1 degrees, 2 radians, 3 gradians, with the two factors
// the setters write whole.
struct AngleUnitState {
    int unit_code = 1;
    double units_per_degree = 1.0;
    double radians_per_unit = 0.017453292519944444;
};

AngleUnitState &angle_unit_state();

extern "C" {
// The three angle units (statements DEGREES, RADIANS, GRADIANS).
void set_angle_degrees(void);
void set_angle_radians(void);
void set_angle_gradians(void);
// An angle in the current unit times the unit's radians.
double angle_to_radians(double x);
// Radians / 3.141592653589793 * 180 * units per degree.
double radians_to_angle(double r);

// a / b; for a divisor whose magnitude is below 5e-324 (or not a number):
// 0 and the line "Warning: division by zero" unless messages are
// suppressed.
double expr_divide(double a, double b);

// Distance; azimuth (0 up to a full turn from +X towards +Y, 0 for a zero
// or vertical direction) and elevation (-90..90 degrees worth, 0 for
// coincident points) of the direction p1 -> p2, both in the current unit.
double point_distance(const double p1[3], const double p2[3]);
double direction_azimuth(const double p1[3], const double p2[3]);
double direction_elevation(const double p1[3], const double p2[3]);

// e ** x; natural and decimal logarithms of |x| (minus infinity for 0).
double expr_exp(double x);
double expr_log(double x);
double expr_log10(double x);

// Midpoint; FRST: p2 when it lies at least as far from q as p1, else p1;
// NRST: p2 when it lies strictly nearer to q than p1, else p1.
void point_midpoint(const double p1[3], const double p2[3], double out[3]);
void point_farther(const double p1[3], const double p2[3], const double q[3], double out[3]);
void point_nearer(const double p1[3], const double p2[3], const double q[3], double out[3]);
double expr_pi(void);

// Writes x with the current decimals ("%.<n>lf"); with decimals not 0 the
// trailing zeros and then a trailing point are removed (2.5000 gives 2.5,
// 3.0000 gives 3). buffer holds at least 64 bytes. Returns the length.
int format_number(char *buffer, double x);
// The three coordinates as format_number writes them, joined by single
// blanks; buffer holds at least 192 bytes. Returns the length.
int format_point(char *buffer, const double point[3]);
// Decimal places, limited to 0..12 (default 4).
void set_decimals(int decimals);
int get_decimals(void);
// SIGNIFICANCE n: set_decimals with n limited to 0..12, then the limited
// value is handed to the settings layer, which keeps its own copy.
void significance_statement(int decimals);
}
