// Mass properties over the partition (model/measure/measure.h): the request the
// statement fills, the storing of the results and the last measurement.
#include <cmath>
#include <cstring>

#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "model/index/traversal.h"
#include "model/measure/measure.h"
#include "model/api/api_utilities.h"
#include "model/measure/measure_steps.h"
#include "model/public/velko_api.h"
#include "model/geometry/service_hooks.h"

namespace {

// Measures the mass properties of the current partition, stores them in the variables named by a
// shared request, and keeps and prints them. The request is filled through mass_properties_request
// before measure_mass_properties runs, and it persists between calls, so fields left unset keep
// their earlier values. The measurement goes into a local first and replaces g_last only after the
// results were stored, so a failed run leaves the previous one readable.
MassProperties g_last;

// Reports the failure but does not end the measurement: the caller has to return right after it.
void fail() {
    print_message_by_value(2, 23);
    message_flush();
    set_iferr(3);
}

// Stores the seven values: the mass, the moments and the products of
// inertia. False when the first store fails.
bool store_results(const MassPropertiesRequest &r, const MassProperties &m) {
    ModelServiceHooks &h = model_service_hooks();
    if (!h.store_number) {
        service_missing("variables");
        return false;
    }
    const double values[7] = {m.mass, m.moments[0], m.moments[1], m.moments[2],
                              m.products[0], m.products[1], m.products[2]};
    const char *name = r.result_name.data();
    const int length = int(r.result_name.size());
    if (r.result_index == 0) return h.store_number(name, length, 0, m.mass) == 0;
    // Index 5 fills elements 5 to 11; index -3 fills the variables numbered 3 to 9.
    for (int k = 0; k < 7; ++k) {
        int status = 0;
        if (r.result_index > 0) {
            status = h.store_number(name, length, r.result_index + k, values[k]);
        } else {
            char numbered[16];
            if (!h.numbered_number_name) {
                service_missing("numbered variables");
                return false;
            }
            const int n = h.numbered_number_name(-r.result_index + k, numbered);
            status = h.store_number(numbered, n, 0, values[k]);
        }
        // Only the mass decides success: if the store for k = 3 is refused, k = 4 to 6 are still
        // tried and the result is true.
        if (status != 0 && k == 0) return false;
    }
    return true;
}

}  // namespace

MassPropertiesRequest &mass_properties_request() {
    static MassPropertiesRequest request;
    return request;
}

const MassProperties &last_mass_properties() { return g_last; }

extern "C" {

void measure_mass_properties(void) {
    const MassPropertiesRequest &r = mass_properties_request();
    double factor = 1.0;
    if (r.unit_number >= 1 && r.unit_number <= 12)
        factor = measure_unit_factor(r.unit_number);
    else
        get_scafac(&factor);
    // Zero and negative densities count as 1, which makes the mass equal to the volume in the
    // chosen unit.
    const double density = r.density > 0.0 ? r.density : 1.0;
    // Without a variable to take them the values are shown even while the
    // interpreter is quiet; suppressed messages stay suppressed, numbers too.
    const bool print = !messages_are_suppressed() &&
                       (!kernel_flags().interp_quiet || (r.result_name.empty() && r.point_name.empty()));

    int kind = measure_source_kind(), more = 0, error = 0;
    // A traversal that cannot start, or that reports no item, ends here before anything is
    // computed or stored.
    if (!traversal_start_slot(6, kind, 0, 0, nullptr, 0, &more, &error) || !more) {
        fail();
        return;
    }
    // Every quantity: mass, centre of gravity, moments and products.
    const int selector[6] = {1, 1, 1, 1, 1, 1};
    const double accuracy = measure_accuracy();
    MassProperties m;
    double further[2] = {0.0, 0.0};
    int found = 0;
    measure_mass_props(kind, 0, "", selector, factor, density, accuracy, &m.mass, further, m.centre, m.moments,
                       m.products, &found, &error);
    // Both are needed: the computation can end without an error and still have found nothing to
    // measure.
    if (error || !found) {
        fail();
        return;
    }
    ModelServiceHooks &h = model_service_hooks();
    // Comes before the point variable, so when the mass cannot be stored the centre of gravity is
    // not written either.
    if (!r.result_name.empty() && !store_results(r, m)) {
        fail();
        return;
    }
    if (!r.point_name.empty()) {
        if (!h.store_point)
            service_missing("point variables");
        else
            h.store_point(r.point_name.data(), int(r.point_name.size()), r.point_index, m.centre);
    }
    g_last = m;
    // Quiet runs leave only here, after the variables and g_last have been set.
    if (!print) return;
    print_message_by_value(1, 67);
    print_real(m.mass);
    print_message_by_value(1, 68);
    print_point(m.centre);
    print_message_by_value(1, 69);
    print_point(m.moments);
    print_message_by_value(1, 71);
    print_point(m.products);
    message_flush();
}
}
