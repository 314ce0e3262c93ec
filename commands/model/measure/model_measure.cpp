// The measurement worker of the model statements: reads the block of AREA,
// LENGTH, VOLUME, MASS and ZONE and runs the measurement step of the model
// database (model/measure/measure.h) with its sources, unit and result targets.
#include "commands/model/measure/measure_params.h"

#include "commands/model/housekeeping/item_nodes.h"
#include "commands/model/housekeeping/item_order.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "cmdlang/messages/message_lines.h"
#include "cmdlang/variables/numbered_variables.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "model/measure/measure.h"
#include "model/store/model_stack.h"
#include "model/index/partitions.h"

const char *const kMeasureUnitWords = "|mm|cm|dm|m|dc|hc|km|in|ft|yd|mi||";

int MeasureRef::count() const { return last == 0 ? 0 : last - std::abs(index) + 1; }

MeasureParams &measure_params() {
    static MeasureParams params;
    return params;
}

void measure_ref_set(MeasureRef &ref, const char *name, int index, int last) {
    ref.name = name;
    if (ref.name.size() > 132) ref.name.resize(132);
    for (char &c : ref.name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    ref.index = index;
    ref.last = last;
    if (index == 0 && (ref.name[0] == 'V' || ref.name[0] == 'P')) {
        const int n = var_name_number(ref.name.c_str());
        if (n >= 1) ref.index = -n;
    }
}

namespace {

// The unit table code (PP, MM ... MI are 1..12) of a "units=" word; 0 for
// none, which measures in the model unit.
int unit_code(int unit) { return unit >= 1 ? unit + 1 : 0; }

// Items are measured only from an active, non-empty partition.
bool partition_ready() {
    if (active_stack()->partitions_on && first_partition_item()) return true;
    print_message_by_value(4, 42);
    message_flush();
    set_iferr(3);
    return false;
}

// A range of a point array cannot be handed to the area and length steps,
// which read numbered points only.
bool numbered_range(const MeasureRef &range) {
    if (range.index <= 0) return true;
    cmd_report_line("A range of a point array cannot be measured here; use P<a>\\P<b>", kSeverityError, 0, 0, 1, 0);
    return false;
}

int area_or_length(int code) {
    const MeasureParams &m = measure_params();
    const bool points = m.point_target.given() && m.point_target.last != 0;
    if (points ? !numbered_range(m.point_target) : !partition_ready()) return 0;
    const int flag = points ? 1 : 0, count = points ? m.point_target.count() : 0;
    const int first = points ? m.point_target.index : 0;
    const int length = static_cast<int>(m.number_target.name.size()), index = m.number_target.index;
    const int unit = unit_code(m.unit);
    if (code == 3) measure_area(&flag, &count, m.number_target.name.c_str(), &length, &index, &unit, &first);
    else measure_length(&flag, &count, m.number_target.name.c_str(), &length, &index, &unit, &first);
    return 1;
}

int volume() {
    if (!partition_ready()) return 0;
    const MeasureParams &m = measure_params();
    const int length = static_cast<int>(m.number_target.name.size()), index = m.number_target.index;
    const int unit = unit_code(m.unit);
    measure_volume(m.number_target.name.c_str(), &length, &index, &unit);
    return 1;
}

int zone() {
    const MeasureParams &m = measure_params();
    const MeasureRef &range = m.point_target;
    const bool points = range.given() && range.last != 0;
    if (!points && !partition_ready()) return 0;
    const int flag = points ? 1 : 0, count = points ? range.count() : 0, first = points ? range.index : 0;
    const std::string array = first > 0 ? range.name : std::string();
    const int array_length = static_cast<int>(array.size());
    const MeasureRef &result = m.number_target, &distance = m.second_number_target;
    const int length = static_cast<int>(result.name.size()), index = result.index;
    const int distance_length = static_cast<int>(distance.name.size()), distance_index = distance.index;
    measure_point_inside(m.zone_point, &flag, &count, result.name.c_str(), &length, &index, &first, array.c_str(),
                         &array_length, distance.name.c_str(), &distance_length, &distance_index);
    return 1;
}

int mass() {
    if (!partition_ready()) return 0;
    const MeasureParams &m = measure_params();
    MassPropertiesRequest &r = mass_properties_request();
    r = MassPropertiesRequest();
    r.unit_number = unit_code(m.unit);
    r.result_name = m.number_target.name;
    // The mass step numbers its registers X, Y, Z, V1 ...: register V<n>
    // (index -n) is its number n + 3.
    r.result_index = m.number_target.index < 0 ? m.number_target.index - 3 : m.number_target.index;
    r.point_name = m.point_target.name;
    r.point_index = m.point_target.index;
    r.density = m.density;
    measure_mass_properties();
    return 1;
}

}  // namespace

extern "C" int model_measure(int code) {
    switch (code) {
        case 2: case 3: return area_or_length(code);
        case 4: return volume();
        case 5: return zone();
        case 7: return mass();
        case 6: return item_order(item_order_code());
        case 1: return item_node(item_node_request());
        default:
            cmd_report_line("This measurement is not available", kSeverityError, 0, 0, 1, 0);
            return 0;
    }
}
