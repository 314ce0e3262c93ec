// The solid of a pipe, reducer, dished-end or bend item, made by the
// modeller's primitives from the item's own points and sizes: boopip,
// exported for plug-ins, and its value form, which BOOLEAN's construction
// of solids from items (boecon) calls for these types too.
#include <cstdlib>

#include "commands/solid_access/pipe_solids.h"
#include "model/public/velko_api.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"
#include "modeller/primitives/primitive_fronts.h"

void pipe_item_solid(const ItemRecord *item, int32_t n1, int32_t n2, int32_t whole, int32_t *id, int32_t *err) {
    if (!item || !item->data) return;
    const int type = std::abs(item->type);
    if (type == 8) {
        double start[3], end[3], centre[3], axis[3];
        item_point(item, bend_layout::points, start);
        item_point(item, bend_layout::points + 48, end);
        item_point(item, bend_layout::points + 72, centre);
        item_point(item, bend_layout::points + 96, axis);
        const double r1 = item_real(item, bend_layout::size1), r2 = item_real(item, bend_layout::size2);
        make_torus(centre, axis, start, end, r1, r2, whole, n1, n2, id, err);
        return;
    }
    if (type < 4 || type > 7) return;
    double c1[3], c2[3], v[3];
    item_point(item, pipe_layout::start, c1);
    item_point(item, pipe_layout::end, c2);
    item_point(item, pipe_layout::vector, v);
    const double r1 = item_real(item, pipe_layout::size1), r2 = item_real(item, pipe_layout::size2);
    if (type == 4)
        MAKCYL(c1, c2, &r1, &n1, id, err);
    else if (type == 7)
        make_dished_end(c1, v, r1, r2, whole, n1, n2, id, err);
    else
        MAKCON(c1, c2, v, &r1, &r2, &n1, id, err);
}

extern "C" void boopip(const ItemRecord *item, const int32_t *n1, const int32_t *n2, const int32_t *whole,
                       int32_t *id, const int32_t *, int32_t *err) {
    if (!item || !item->data) return;
    pipe_item_solid(item, *n1, *n2, *whole, id, err);
}
