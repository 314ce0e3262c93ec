// The final actions of UFO, BODY and EXTRUSION.
#include "commands/solids/solid_actions.h"

#include "cmdlang/messages/message_lines.h"
#include "commands/creation/statements/shape_curve_hooks.h"
#include "commands/files/file_params.h"
#include "commands/solid_access/solid_access.h"
#include "commands/solids/extrusion_worker.h"
#include "commands/solids/builders/path_sweep.h"
#include "commands/solids/builders/revolved_solid.h"
#include "commands/solids/solid_params.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/flags.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Turns the parameters gathered for a UFO, BODY, EXTRUSION, REVOLUTION or SWEEP statement into one
// call of a builder. The shape actions first try the item form, which the shape layer answers,
// then choose between data files and point ranges and hand over to a worker with 2 for files or 1
// for points. The workers are passed only that number, so the shared SolidParams record must be
// filled, and its point indices converted, before the call. A combination that fits no form ends
// in the syntax error with nothing built.
void refuse() { cmd_report_line("Syntax error", kSeverityError, 1, 1, 1, 0); }

// The item forms work on a profile or a shape-layer curve, which the shape
// layer sweeps into a new surface, shell or body item: a missing item is
// reported, an item of another type is left alone (false for both).
bool shape_item_form(std::initializer_list<int> ids) {
    // Each id must exist, but the type test below looks at the first one only, so a sweep's spine
    // may be an item of another type. The list must not be empty, because its first element is
    // dereferenced.
    for (int id : ids)
        if (!item_find_by_id(id)) {
            vel_printf("(E) Invalid item ID. \n");
            return false;
        }
    // The sign of a stored type is dropped before the comparison, so an item with a negated type
    // code still matches.
    const int type = std::abs(item_find_by_id(*ids.begin())->type);
    return type == kProfile || type == kShapeCurve;
}

// The shape layer's answer: nothing made sets the IF-error flag.
void shape_item_made(int made) {
    if (!made) set_iferr(3);
}

void extrusion_from_files() {
    SolidParams &p = solid_params();
    // Stored names end in a comma, so length 1 is an empty name and 0 one never set; both fail the
    // test for 2. The reset leaves count at -1, which fails here too.
    if (p.ufo_file_length < 2 || p.data_file_length[0] < 2 || p.data_file_length[1] < 2 || p.count < 1)
        return refuse();
    EXTRUD(2);
}

void extrusion_from_points() {
    SolidParams &p = solid_params();
    if (p.ufo_file_length < 2 || p.count > 0 || p.range[0].name_length == 0 || p.range[1].name_length == 0 ||
        p.profile[0][0] == 0)
        return refuse();
    // The converted index is written back into the shared record, where EXTRUD can find it: P7
    // with index 0 becomes -7. Converting twice does no harm, since only an index of 0 is changed.
    for (int k = 0; k < 2; ++k) p.range[k].index = solid_point_index(p.range[k].name, p.range[k].index);
    EXTRUD(1);
}

}  // namespace

extern "C" {

void solid_load_ufo(int mode) {
    SolidParams &p = solid_params();
    // BODY stops here, before the file name is looked at, so it prints its notice with or without
    // one.
    if (mode == 2) {
        report_obsolete_command("Command available only with the ACIS module ", "BODY");
        return;
    }
    if (p.ufo_file_length < 2) return refuse();
    file_params_set_name(p.ufo_file, 0);
    // The hook takes no arguments, so the name has to be in the file parameters before it is
    // called. An unset hook is reported as an error.
    if (!solid_command_hooks().ufo_insert) {
        cmd_error("the solid-object file cannot be loaded: the solid access is not available");
        return;
    }
    solid_command_hooks().ufo_insert();
}

void shape_extrusion(void) {
    SolidParams &p = solid_params();
    if (shape_params().entity >= 1 && p.range[0].name_length > 0) {
        // The item form: the item swept along the vector between the range's
        // first two points.
        if (!shape_item_form({shape_params().entity})) return;
        // The index is converted in a copy, so the shared range keeps what the statement gave. If
        // the two points cannot be read, the result counts as nothing made and the IF-error flag
        // is set.
        SolidPointRange range = p.range[0];
        range.index = solid_point_index(range.name, range.index);
        std::vector<Point3> points;
        if (!read_range(range, 2, &points)) return shape_item_made(0);
        return shape_item_made(
            shape_extrude_item(shape_params().entity, points[0].v, points[1].v, shape_params().body == 1));
    }
    if (p.direction_given || p.length_given || p.angle_given || p.ufo_file_length < 2) return refuse();
    if (p.count > 0)
        extrusion_from_files();
    else
        extrusion_from_points();
}

}  // extern "C"

extern "C" {

void shape_revolution(void) {
    SolidParams &p = solid_params();
    // Numbers are stored from values[1] on, so values[value_count] is the last one given;
    // values[0] holds the kind code and is not used as an angle.
    const double angle = p.value_count > 0 ? p.values[p.value_count] : 0.0;
    // An item id alone does not select the item form. With a zero angle or an axis count other
    // than 2, control falls through to the forms below, which refuse unless a solid file was
    // named.
    if (shape_params().entity > 0 && angle != 0.0 && p.axis_count == 2) {
        if (!shape_item_form({shape_params().entity})) return;
        return shape_item_made(
            shape_revolve_item(shape_params().entity, p.axis[0], p.axis[1], angle, shape_params().body == 1));
    }
    if (p.ufo_file_length < 2) return refuse();
    if (p.data_file_length[0] >= 2) {
        // The file form needs two numbers, the angle and the point count, while the points form
        // below needs exactly one.
        if (p.value_count != 2 || p.axis_count != 2) return refuse();
        revolution_worker(2);
        return;
    }
    if (p.value_count != 1 || p.range[0].name_length == 0 || p.axis_count != 2 || p.profile[0][0] == 0)
        return refuse();
    p.range[0].index = solid_point_index(p.range[0].name, p.range[0].index);
    revolution_worker(1);
}

void shape_sweep(void) {
    SolidParams &p = solid_params();
    if (shape_params().entity > 0 && shape_params().spine > 0) {
        if (!shape_item_form({shape_params().entity, shape_params().spine})) return;
        return shape_item_made(
            shape_sweep_item(shape_params().entity, shape_params().spine, shape_params().body == 1));
    }
    if (p.ufo_file_length < 2) return refuse();
    if (p.data_file_length[0] >= 2) {
        if (p.range[0].name_length == 0 || p.data_file_length[1] < 2 || p.value_count != 2) return refuse();
        p.range[0].index = solid_point_index(p.range[0].name, p.range[0].index);
        read_sweep(2);
        return;
    }
    // Testing the third range covers all three: solid_params_set_points fills the slots in order
    // and moves on only when the earlier ones have a name.
    if (p.range[2].name_length == 0) return refuse();
    for (int k = 0; k < 3; ++k) p.range[k].index = solid_point_index(p.range[k].name, p.range[k].index);
    read_sweep(1);
}

}  // extern "C"
