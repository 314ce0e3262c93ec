// Area, length and volume over the partition, the unit factors and the
// accuracy value of the measurements (model/measure/measure.h).
#include <cstring>

#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/geometry/units.h"
#include "model/api/api_utilities.h"
#include "model/measure/measure.h"
#include "model/measure/measure_steps.h"
#include "model/store/model_stack.h"
#include "model/index/partitions.h"
#include "model/geometry/service_hooks.h"

namespace {

// No statement changes it: the value a model reset gives.
const double g_accuracy = 0.01;

// The factor from the model unit to the unit word target.
double factor_to(int target) {
    ModelServiceHooks &h = model_service_hooks();
    int model_unit = 0, current_unit = 0;
    // Without a unit hook, or when it reports no units, values stay in the model's own unit.
    if (!h.unit_words || !h.unit_words(&model_unit, &current_unit)) return 1.0;
    return unit_factor(&model_unit, &target);
}

// The five words that choose the source of the calculations: point flag,
// first point, count, traversal kind, name length (no named index here).
void source_words(int point_flag, int first, int count, int source[5]) {
    // The order of the five words is that of the leading arguments of measure_area_calc and
    // measure_length_calc, which take them one by one.
    source[0] = point_flag;
    source[1] = first;
    source[2] = count;
    source[3] = measure_source_kind();
    source[4] = 0;
}

// Stores, then reports the value with its message, or the failure.
void finish(double value, int found, const char *name, int name_length, int index, int group, int number) {
    // The store comes before the check of found, so a failed measurement also overwrites the
    // variable, with whatever value the caller passed.
    measure_store_number(name, name_length, index, value);
    if (found) {
        // Quiet mode silences only a successful result; the failure message below is printed
        // regardless.
        if (!kernel_flags().interp_quiet && !messages_are_suppressed()) {
            print_message_by_value(group, number);
            print_real(value);
            message_flush();
        }
        return;
    }
    print_message_by_value(1, 47);
    message_flush();
    set_iferr(3);
}

}  // namespace

// The partition switch is read afresh at each call, so a change to it takes effect with the next
// measurement.
int measure_source_kind() { return active_stack()->partitions_on ? 3 : 5; }

void measure_store_number(const char *name, int length, int index, double value) {
    if (length <= 0) return;
    ModelServiceHooks &h = model_service_hooks();
    if (!h.store_number) {
        service_missing("variables");
        // A missing hook and a refused store end in the same error code, so a caller can't tell
        // them apart by the code.
        set_model_error_code(1);
        return;
    }
    if (h.store_number(name, length, index, value) != 0) set_model_error_code(1);
}

extern "C" {

double measure_accuracy(void) { return g_accuracy; }

double measure_unit_factor(int unit_code) {
    // Unit codes count from 1 while the table counts from 0, so code 1 reads entry 0. A code
    // outside the table means no conversion.
    if (unit_code < 1 || unit_code > kUnitCount) return 1.0;
    int word = 0;
    // The first four characters of the name, taken as they lie in memory, form the unit word.
    // Copying them avoids a misaligned read through an int pointer.
    std::memcpy(&word, unit_table()[unit_code - 1].name, 4);
    return factor_to(word);
}

// The factor from the model unit to the current unit goes out both through the pointer and through
// the returned pointer, which is the caller's own; factor must not be null.
double *get_scafac(double *factor) {
    ModelServiceHooks &h = model_service_hooks();
    int model_unit = 0, current_unit = 0;
    *factor = h.unit_words && h.unit_words(&model_unit, &current_unit) ? unit_factor(&model_unit, &current_unit) : 1.0;
    return factor;
}

void measure_area(const int *point_flag, const int *count, const char *name, const int *name_length,
                  const int *index, const int *unit, const int *first_point) {
    const double factor = measure_unit_factor(*unit), accuracy = g_accuracy;
    int source[5];
    source_words(*point_flag, *first_point, *count, source);
    double values[2] = {0.0, 0.0};
    int found = 0, error = 0;
    // The unit factor goes into the calculation here, so the result must not be multiplied by it
    // again. Only values[1] is used afterwards.
    measure_area_calc(source[0], source[1], source[2], source[3], source[4], "", factor, accuracy, values, &found,
                      &error);
    finish(values[1], !error && found, name, *name_length, *index, 5, 8);
}

void measure_length(const int *point_flag, const int *count, const char *name, const int *name_length,
                    const int *index, const int *unit, const int *first_point) {
    const double factor = measure_unit_factor(*unit);
    int source[5];
    source_words(*point_flag, *first_point, *count, source);
    double length = 0.0;
    int found = 0, error = 0;
    measure_length_calc(source[0], source[1], source[2], source[3], source[4], "", &length, &found, &error);
    // The length calculation takes no factor, unlike area and volume, so the conversion happens
    // here. A length of 2 with factor 10 is stored as 20.
    finish(factor * length, !error && found, name, *name_length, *index, 5, 16);
}

// There is no point source for a volume: it is taken from the model's items alone.
void measure_volume(const char *name, const int *name_length, const int *index, const int *unit) {
    const double factor = measure_unit_factor(*unit), accuracy = g_accuracy;
    double values[2] = {0.0, 0.0};
    int found = 0, error = 0;
    measure_volume_calc(measure_source_kind(), 0, "", factor, accuracy, values, &found, &error);
    finish(values[1], !error && found, name, *name_length, *index, 5, 45);
}
}
