// The utilities of the by-reference interface beside getdat: the time text
// and sleeping; and the wrappers of the solid commands' calculations, which
// reach subsystem 12 through advanced_operation_hooks().
#pragma once

extern "C" {
// "hh:mm:ss" (8 characters), with the hundredths switch on ":hh" more (11).
void time_text(char *text, int *length);
// time_text for a given time of day.
void time_text_of(int hours, int minutes, int seconds, int hundredths, char *text, int *length);
// Blocks the calling thread for seconds * 1000 + 0.5 milliseconds.
void sleep_seconds(const float *seconds);

// The calculations and the projection; without the solid commands message
// (16, 245) and the error flag 1.
int area_calc_ref(const int *source1, const int *source2, const int *source3, const int *source4,
                  const int *source5, const char *name, const double *unit_factor, const double *accuracy,
                  double values[2], int *found, int *error);
// area_calc_ref by value, for the program's own calls.
int measure_area_calc(int source1, int source2, int source3, int source4, int source5, const char *name,
                      double unit_factor, double accuracy, double values[2], int *found, int *error);
int length_calc_ref(const int *source1, const int *source2, const int *source3, const int *source4,
                    const int *source5, const char *name, double *length, int *found, int *error);
// length_calc_ref by value, for the program's own calls.
int measure_length_calc(int source1, int source2, int source3, int source4, int source5, const char *name,
                        double *length, int *found, int *error);
int volu_calc_ref(const int *kind, const int *count, const char *name, const double *unit_factor,
                  const double *accuracy, double values[2], int *found, int *error);
// volu_calc_ref by value, for the program's own calls.
int measure_volume_calc(int kind, int count, const char *name, double unit_factor, double accuracy, double values[2],
                        int *found, int *error);
int items_project_ref(const int *kind, const int *length, const char *name, int *error);
// Mass properties of an item source (kind, count, name) for the six-word
// selector; without the solid commands message (16, 245) and error flag 1.
int mass_props_calc_ref(const int *kind, const int *count, const char *name, const int selector[6],
                        const double *unit_factor, const double *density, const double *accuracy, double *mass,
                        double further[2], double centre[3], double moments[3], double products[3], int *found,
                        int *error);
// mass_props_calc_ref by value, for the program's own calls.
int measure_mass_props(int kind, int count, const char *name, const int selector[6], double unit_factor,
                       double density, double accuracy, double *mass, double further[2], double centre[3],
                       double moments[3], double products[3], int *found, int *error);
}
