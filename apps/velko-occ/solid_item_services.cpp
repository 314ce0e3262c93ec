// Items of the model measured and tested as solids of the modeller: the
// point test of POINTINBODY, the area, volume and mass properties of the
// AREA, VOLUME and MASS statements, and the placed explore walk over an
// instance item's solid (the solid of a pipe or bend item is boopip's,
// commands/solid_access/pipe_solids.cpp).
// The item's solid is read from its solid-object file when the item names
// no live solid.
#include "apps/velko-occ/solid_item_services.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kernel/file_layer/file_names.h"
#include "kernel/messages/output.h"
#include "model/api/api_hooks.h"
#include "model/store/item_access.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/store/model_stack.h"
#include "model/public/velko_api.h"
#include "model/geometry/service_hooks.h"
#include "model/index/traversal.h"
#include "commands/model/measure/point_tests.h"
#include "model/geometry/placed_measures.h"
#include "commands/solids/measure/mass_properties.h"
#include "commands/solid_access/placed_solid.h"
#include "modeller/explore/explore_state.h"
#include "modeller/explore/solid_measure.h"
#include "modeller/file/ufo_file.h"
#include "modeller/ufo_assembly.h"

namespace {

// The shape layer's measures of a placed item; 0 when it gives none.
int placed_measures(const ItemRecord *item, double unit, PlacedMeasures *measures) {
    const ModelServiceHooks &h = model_service_hooks();
    return h.placed_measures ? h.placed_measures(item, unit, measures) : 0;
}

// POINTINBODY's classification through the exported test.
int point_in_body(int id, const double point[3], double *result, int *status) {
    int32_t verdict = 0, err = 0;
    ufo_point_in_item(id, 0, point, &verdict, &err);
    *status = err;
    if (err) return 0;
    *result = verdict;
    return 1;
}

// The six switches (area, volume, mass, centre, moments, products) as the
// integrators take them.
MeasureFlags measure_flags(const int flags[6]) {
    MeasureFlags f;
    f.area = flags[0];
    f.volume = flags[1];
    f.mass = flags[2];
    f.centre = flags[3];
    f.moments = flags[4];
    f.products = flags[5];
    return f;
}

// The sums of one solid-instance item through the export; false when its
// solid cannot be had or walked.
bool instance_sums(const ItemRecord *item, const MeasureFlags &f, double unit, MassSums *sums) {
    const int flags[6] = {f.area, f.volume, f.mass, f.centre, f.moments, f.products};
    return ufo_measure(item->id, flags, unit, &sums->area, &sums->volume3, sums->first, sums->second,
                       sums->products) != 0;
}

// The volume of one solid-instance item, in the unit of the factor.
bool instance_volume(ItemRecord *item, double unit, double *volume) {
    MeasureFlags flags;
    flags.volume = 1;
    MassSums sums;
    const bool done = instance_sums(item, flags, unit, &sums);
    *volume = sums.volume3 / 3.0;
    return done;
}

// AREA over the items of the kind in source (point mode, first number,
// count, kind, name length), or of the polygon of point variables in point
// mode: polygon items by their own integrals, solid-instance items through
// the modeller, shape-layer items where their placements put them.
int area_of_items(const int source[5], const char *name, double unit, double, double values[2], int *found) {
    values[0] = values[1] = 0.0;
    *found = 0;
    if (source[0]) {
        double area = 0.0;
        if (point_polygon_area(source[1], source[2], name, unit, &area)) {
            values[1] = area;
            *found = 1;
        }
        return 1;
    }
    std::vector<ItemRecord *> items;
    traversal_items(active_stack(), source[3], 0, source[4], name, &items);
    MeasureFlags flags;
    flags.area = 1;
    for (ItemRecord *item : items) {
        const int type = std::abs(item->type);
        MassSums sums;
        if (type == kInstance) {
            if (!instance_sums(item, flags, unit, &sums)) continue;
        } else if (type >= kShapeBody && type <= kShapeSurface) {
            PlacedMeasures m;
            if (!placed_measures(item, unit, &m)) continue;
            sums.area = m.area;
        } else if (!polygon_item_sums(item, flags, unit, &sums)) {
            continue;
        }
        values[1] += sums.area;
        *found = 1;
    }
    return 1;
}

// LENGTH over the items of the kind in source, or along the points of
// the polygon of point variables, in model units.
int length_of_items(const int source[5], const char *name, double *length, int *found) {
    *length = 0.0;
    *found = 0;
    if (source[0]) {
        *found = point_polygon_length(source[1], source[2], name, length) ? 1 : 0;
        return 1;
    }
    std::vector<ItemRecord *> items;
    traversal_items(active_stack(), source[3], 0, source[4], name, &items);
    bool reported = false;
    for (ItemRecord *item : items) {
        const int type = std::abs(item->type);
        double l = 0.0;
        PlacedMeasures m;
        if (item_length(item, &l)) {
            *length += l;
            *found = 1;
        } else if ((type == kProfile || type == kShapeCurve) && placed_measures(item, 1.0, &m)) {
            *length += m.length;
            *found = 1;
        } else if ((type == kProfile || type == kShapeCurve) && !reported) {
            vel_printf("(E) the length of items of type %d is not available\n", type);
            reported = true;
        }
    }
    return 1;
}

// VOLUME over the items of a kind (a negative kind: the one item of that
// id): polygon solids by their own integrals, pipes, reducers (cut ones
// too), dished ends, bends and tees by their formulas, solid-instance items through the modeller.
int volume_of_items(int kind, int count, const char *name, double unit, double, double values[2], int *found) {
    values[0] = values[1] = 0.0;
    *found = 0;
    std::vector<ItemRecord *> items;
    if (kind < 0) {
        ItemRecord *item = item_find_by_id(-kind);
        if (!item) return 0;
        items.push_back(item);
    } else {
        traversal_items(active_stack(), kind, 0, count, name, &items);
    }
    bool reported = false;
    MeasureFlags flags;
    flags.volume = 1;
    for (ItemRecord *item : items) {
        const int type = std::abs(item->type);
        double v = 0.0;
        MassSums sums;
        PlacedMeasures m;
        if (type == kInstance) {
            if (!instance_volume(item, unit, &v)) continue;
        } else if (type == kSolid || type == kIrregular) {
            if (!polygon_item_sums(item, flags, unit, &sums)) continue;
            v = sums.volume3 / 3.0;
        } else if (pipe_item_volume(item, unit, &v)) {
        } else if ((type == kShapeBody || type == kShapeShell) && placed_measures(item, unit, &m)) {
            v = m.volume;
        } else {
            if (type == kShapeBody && !reported) {
                vel_printf("(E) the volume of items of type %d is not available\n", type);
                reported = true;
            }
            continue;
        }
        values[1] += v;
        *found = 1;
    }
    return 1;
}

// MASS's hook: the export's area and volume go to further.
int mass_of_items(int kind, int count, const char *name, const int selector[6], double unit, double density,
                  double, double *mass, double further[2], double centre[3], double moments[3], double products[3],
                  int *found) {
    double unused = 0.0;
    return measure_mass(kind, count, name, selector, unit, density, &unused, &further[0], &further[1], mass, centre,
                        moments, products, found);
}

// The model's explore start over an instance item's solid under its
// placement.
int explore_start(int solid_id, const double scale[3], const double axes[9], const double origin[3]) {
    const int32_t none[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    const int32_t tf = origin[0] != 0.0 || origin[1] != 0.0 || origin[2] != 0.0;
    const double eye[3] = {0, 0, 0};
    int32_t count = 0, err = 0;
    explore_solid_start(solid_id, 0, none, 0, tf, origin, 1, scale, 1, axes, axes, eye, &count, &err);
    return err == 0;
}

}  // namespace

extern "C" {

// The faces of solid-instance item item_id under its placement, each
// coordinate times unit: the area, three times the volume and the moment
// sums the flags (area, volume, mass, centre, moments, products) ask for,
// cleared first. The solid is read from the item's solid file when the
// item names no live one, and let go again. 1 done; 0 when the item or its
// solid cannot be had or walked (what was added stays).
int ufo_measure(int item_id, const int flags[6], double unit, double *area, double *volume_sum, double first[3],
                double second[3], double products[3]) {
    *area = *volume_sum = 0.0;
    const MeasureFlags f = measure_flags(flags);
    MassSums sums;
    PlacedSolid s;
    int done = 0;
    if (placed_solid(item_id, &s)) {
        done = ufo_measure_solid(s.id, s.scale, s.axes, s.origin, unit, f, &sums);
        placed_solid_release(s);
    }
    *area = sums.area;
    *volume_sum = sums.volume3;
    for (int i = 0; i < 3; ++i) {
        if (f.centre) first[i] = sums.first[i];
        if (f.moments) second[i] = sums.second[i];
        if (f.products) products[i] = sums.products[i];
    }
    return done;
}

// MASS over the first item of a kind: a solid or irregular solid by its
// own integrals, a solid-instance item through the modeller (area, volume,
// mass, centre of gravity in model units, moments and products of
// inertia, as the selector asks); a shape-layer item's area, volume, mass,
// centre and moments. 0 when the first item is of a type not measured.
int measure_mass(int kind, int name_length, const char *name, const int selector[6], double unit, double density,
                 double *out, double *area, double *volume, double *mass, double centre[3], double moments[3],
                 double products[3], int *found) {
    *out = *area = *volume = *mass = 0.0;
    for (int i = 0; i < 3; ++i) centre[i] = moments[i] = products[i] = 0.0;
    *found = 0;
    std::vector<ItemRecord *> items;
    traversal_items(active_stack(), kind, 0, name_length, name, &items);
    if (items.empty()) return 1;
    ItemRecord *item = items.front();
    const int type = std::abs(item->type);
    const MeasureFlags f = measure_flags(selector);
    MassSums sums;
    if (type == kInstance) {
        if (!instance_sums(item, f, unit, &sums)) return 0;
    } else if (type == kSolid || type == kIrregular) {
        if (!polygon_item_sums(item, f, unit, &sums)) return 0;
    } else if (type >= kShapeBody && type <= kShapeSurface) {
        PlacedMeasures m;
        if (!placed_measures(item, unit, &m)) return 0;
        *found = 1;
        if (f.area) *area = m.area;
        if (f.volume) *volume = m.volume;
        if (f.mass || f.centre) *mass = density * m.volume;
        for (int i = 0; i < 3; ++i) {
            if (f.centre) centre[i] = m.centre[i];
            if (f.moments) moments[i] = density * m.moments[i];
            if (f.products) products[i] = density * m.products[i];
        }
        return 1;
    } else {
        return 0;
    }
    *found = 1;
    if (f.area) *area = sums.area;
    if (f.volume) *volume = sums.volume3 / 3.0;
    if (f.mass || f.centre) *mass = density * sums.volume3 / 3.0;
    for (int i = 0; i < 3; ++i) {
        if (f.centre) centre[i] = density * sums.first[i] / (2.0 * unit);
        if (f.moments) moments[i] = density * sums.second[i] / 3.0;
        if (f.products) products[i] = -density * sums.products[i] / 2.0;
    }
    if (f.centre && *mass != 0.0)
        for (int i = 0; i < 3; ++i) centre[i] /= *mass;
    return 1;
}

void ufo_point_in_item(int32_t item, int32_t, const double point[3], int32_t *verdict, int32_t *err) {
    *err = 1;
    PlacedSolid s;
    if (!placed_solid(item, &s)) return;
    int v = 0;
    const int done = ufo_point_classify(s.id, s.scale, s.axes, s.origin, point, &v);
    placed_solid_release(s);
    if (!done) return;
    *verdict = v;
    *err = 0;
}

}  // extern "C"

void attach_solid_item_services() {
    point_test_hooks().point_in_body = point_in_body;
    advanced_operation_hooks().area_calc = area_of_items;
    advanced_operation_hooks().length_calc = length_of_items;
    advanced_operation_hooks().volu_calc = volume_of_items;
    advanced_operation_hooks().mass_props_calc = mass_of_items;
    model_service_hooks().explore_start = explore_start;
}
