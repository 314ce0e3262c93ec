// The time text, sleeping, and the wrappers of the solid commands'
// calculations (area, length, volume) and of the projection of items onto
// the working plane.
#include "model/api/api_utilities.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <thread>

#include "kernel/messages/messages.h"
#include "model/api/api_error_flag.h"
#include "model/api/api_hooks.h"
#include "model/api/time_text_switch.h"

namespace {

// The message and the flag of a calculation whose service is absent.
int not_available(int *error) {
    // The wrappers below take this exit before they call any hook, so values, found and the other
    // outputs keep what the caller had in them.
    print_message_by_value(16, 245);
    *error = 1;
    return 0;
}

}  // namespace

// Read at each call of time_text_of, so a change shows in the next text; only exactly 1 adds the
// hundredths.
int time_hundredths_switch = 0;

// One table for the whole program, built on the first call. It is returned by reference, so a hook
// filled in later is seen by the next wrapper call, and callers do not depend on the
// initialisation order of global objects.
AdvancedOperationHooks &advanced_operation_hooks() {
    static AdvancedOperationHooks hooks;
    return hooks;
}

extern "C" {

// The text receives exactly *length bytes and no terminating zero, so the caller must go by the
// length. The time 9, 5, 3, 7 gives "09:05:03", or "09:05:03:07" with the switch on.
void time_text_of(int hours, int minutes, int seconds, int hundredths, char *text, int *length) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", hours, minutes, seconds);
    if (time_hundredths_switch == 1) {
        char with[40];
        // A zero is written before a single digit, so 7 becomes ":07" and 42 becomes ":42". The
        // second array is needed because snprintf must not read from the buffer it is writing.
        std::snprintf(with, sizeof with, hundredths < 10 ? "%s:0%d" : "%s:%d", buffer, hundredths);
        std::strcpy(buffer, with);
    }
    *length = int(std::strlen(buffer));
    std::memcpy(text, buffer, size_t(*length));
}

// Seconds and hundredths come from one reading of the clock; two readings could fall on either
// side of a second's change and give a text that jumps.
void time_text(char *text, int *length) {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    // The re-entrant form fills the local structure instead of the static one localtime shares
    // between callers.
    localtime_r(&seconds, &local);
    auto since = now.time_since_epoch();
    // The milliseconds within the second, cut down to hundredths: 1234567 leaves 567 and gives 56.
    int hundredths = int(std::chrono::duration_cast<std::chrono::milliseconds>(since).count() % 1000 / 10);
    time_text_of(local.tm_hour, local.tm_min, local.tm_sec, hundredths, text, length);
}

void sleep_seconds(const float *seconds) {
    // The 0.5 rounds a positive time to the nearest millisecond: 0.0004 seconds gives 0 and does
    // not sleep. Zero and negative times return at once.
    int milliseconds = int(*seconds * 1000 + 0.5);
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

int measure_area_calc(int source1, int source2, int source3, int source4, int source5, const char *name,
                      double unit_factor, double accuracy, double values[2], int *found, int *error) {
    AdvancedOperationHooks &h = advanced_operation_hooks();
    if (!h.area_calc) return not_available(error);
    // The hook takes the five source words as one array in this order; the array lives only until
    // the call returns.
    const int source[5] = {source1, source2, source3, source4, source5};
    return flag_result(h.area_calc(source, name, unit_factor, accuracy, values, found), error);
}

// The scalar pointers are read before the hook is tested, so they must be valid even when the
// calculation is absent.
int area_calc_ref(const int *source1, const int *source2, const int *source3, const int *source4,
                  const int *source5, const char *name, const double *unit_factor, const double *accuracy,
                  double values[2], int *found, int *error) {
    return measure_area_calc(*source1, *source2, *source3, *source4, *source5, name, *unit_factor, *accuracy, values,
                             found, error);
}

int measure_length_calc(int source1, int source2, int source3, int source4, int source5, const char *name,
                        double *length, int *found, int *error) {
    AdvancedOperationHooks &h = advanced_operation_hooks();
    if (!h.length_calc) return not_available(error);
    const int source[5] = {source1, source2, source3, source4, source5};
    return flag_result(h.length_calc(source, name, length, found), error);
}

int length_calc_ref(const int *source1, const int *source2, const int *source3, const int *source4,
                    const int *source5, const char *name, double *length, int *found, int *error) {
    return measure_length_calc(*source1, *source2, *source3, *source4, *source5, name, length, found, error);
}

int measure_volume_calc(int kind, int count, const char *name, double unit_factor, double accuracy, double values[2],
                        int *found, int *error) {
    AdvancedOperationHooks &h = advanced_operation_hooks();
    if (!h.volu_calc) return not_available(error);
    return flag_result(h.volu_calc(kind, count, name, unit_factor, accuracy, values, found), error);
}

int volu_calc_ref(const int *kind, const int *count, const char *name, const double *unit_factor,
                  const double *accuracy, double values[2], int *found, int *error) {
    return measure_volume_calc(*kind, *count, name, *unit_factor, *accuracy, values, found, error);
}

// The one wrapper here without a by-value partner: it tests and calls the hook itself and reports
// only through the result and the flag.
int items_project_ref(const int *kind, const int *length, const char *name, int *error) {
    AdvancedOperationHooks &h = advanced_operation_hooks();
    if (!h.items_project) return not_available(error);
    return flag_result(h.items_project(*kind, *length, name), error);
}

// The selector and the output arrays go to the hook as they are; it writes the results straight
// into the caller's storage.
int measure_mass_props(int kind, int count, const char *name, const int selector[6], double unit_factor,
                       double density, double accuracy, double *mass, double further[2], double centre[3],
                       double moments[3], double products[3], int *found, int *error) {
    AdvancedOperationHooks &h = advanced_operation_hooks();
    if (!h.mass_props_calc) return not_available(error);
    return flag_result(h.mass_props_calc(kind, count, name, selector, unit_factor, density, accuracy, mass,
                                         further, centre, moments, products, found),
                       error);
}

int mass_props_calc_ref(const int *kind, const int *count, const char *name, const int selector[6],
                        const double *unit_factor, const double *density, const double *accuracy, double *mass,
                        double further[2], double centre[3], double moments[3], double products[3], int *found,
                        int *error) {
    return measure_mass_props(*kind, *count, name, selector, *unit_factor, *density, *accuracy, mass, further, centre,
                              moments, products, found, error);
}

}  // extern "C"
