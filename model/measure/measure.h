// The workers of the measurement statement: area, length and volume of the
// items of the current partition (PARTITION while partitions are on, else
// FOREGROUND falling back to PARTITION) or of a polygon of point
// variables, whether a point lies inside an outline, and mass properties;
// and the unit factor getter. Each worker stores its result in the
// command-language variables the statement named and reports it; a failed
// or empty measurement prints message (1, 47) (mass properties (2, 23))
// unless messages are suppressed and sets the IF-error flag to 3.
//
// Unit codes: 1..12 the entries of the table of units (PP, MM ... MI); any
// other code means the model unit itself (factor 1).
#pragma once
#include <string>

extern "C" {
// The accuracy value handed to the area, volume and mass computations
// (0.01 after a model reset).
double measure_accuracy(void);
// The factor from the model unit to unit code (1.0 when it is not in the
// table or the units are not known).
double measure_unit_factor(int unit_code);

// Area (message (5, 8)), length (5, 16) and volume (5, 45). With *point_flag
// the polygon of *count point variables from *first_point (positive:
// elements of a point array; otherwise P|first| on) is measured instead of
// the partition. The result goes to the variable of the name (name length
// 0: nowhere), element *index when it is 1 or more. Length is computed in
// model units and scaled; area and volume are scaled by the computation.
void measure_area(const int *point_flag, const int *count, const char *name, const int *name_length,
                  const int *index, const int *unit, const int *first_point);
void measure_length(const int *point_flag, const int *count, const char *name, const int *name_length,
                    const int *index, const int *unit, const int *first_point);
void measure_volume(const char *name, const int *name_length, const int *index, const int *unit);

// Tests the point against the outline of point variables (skipping
// undefined ones; the plane from the first three appended points that are
// not collinear) or against the first item of the partition when it is a
// surface: the answer -1 outside, 0 on, 1 inside goes to the result
// variable and is reported by message (14, 14 + answer); with a distance
// variable also the distance from the outline's plane (message (14, 31)).
void measure_point_inside(const double point[3], const int *point_flag, const int *count, const char *name,
                          const int *name_length, const int *index, const int *first_point, const char *array_name,
                          const int *array_name_length, const char *distance_name, const int *distance_length,
                          const int *distance_index);

// The factor from the model unit to the current unit in *factor; returns
// factor.
double *get_scafac(double *factor);
}

// The statement values that measure_mass_properties reads.
struct MassPropertiesRequest {
    int unit_number = 0;         // 1..12, else the current unit
    std::string result_name;     // numeric variable (empty: none)
    int result_index = 0;        // >= 1 array elements, < 0 numbered variables, 0 the mass alone
    std::string point_name;      // point variable for the centre of gravity (empty: none)
    int point_index = 0;
    double density = 0.0;        // above 0, else 1
};
MassPropertiesRequest &mass_properties_request();

// The last successful mass-property measurement.
struct MassProperties {
    double mass = 0.0;
    double centre[3] = {0, 0, 0};
    double moments[3] = {0, 0, 0};
    double products[3] = {0, 0, 0};
};
const MassProperties &last_mass_properties();

extern "C" {
// Mass properties of the partition with the request's unit and density:
// the mass, the moments and the products of inertia go to the result
// variable (index >= 1: elements index .. index + 6; index < 0: the
// numbered variables |index| .. |index| + 6, X, Y, Z, V1 ...; 0: the mass
// alone), the centre of gravity to the point variable; messages (1, 67),
// (1, 68), (1, 69) and (1, 71) unless messages are suppressed or the
// interpreter is quiet with a variable named.
void measure_mass_properties(void);
}
