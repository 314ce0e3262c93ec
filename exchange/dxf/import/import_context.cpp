// The import entity context and its setters.
#include "exchange/dxf/import/import_context.h"

#include <cstdlib>

#include "exchange/dxf/mapping_tables.h"
#include "exchange/dxf/ocs.h"
#include "kernel/state/pen_word.h"
#include "model/store/item_chain.h"

// One static context serves the whole import, so each setter here stays in force until the next
// one overwrites its fields. Items are built on what it holds at that moment: layer, colour and
// pen for their look, and the offset that context_point adds to each point.
ImportEntityContext &import_context() {
    static ImportEntityContext context;
    return context;
}

void context_point(const kit::Point3 &p, double out[3]) {
    const kit::Point3 &o = import_context().offset;
    out[0] = p.x + o.x;
    out[1] = p.y + o.y;
    out[2] = p.z + o.z;
}

extern "C" {

void dwg_entity_pen_set(const char *layer_name, const char *linetype_name, int colour) {
    ImportEntityContext &c = import_context();
    c.layer = tablayer_find(layer_name ? layer_name : "");
    c.colour = colour;
    const int dash = tabdash_find(linetype_name ? linetype_name : ""), thickness = 0;
    c.pen = pack_pen_word(colour, dash, thickness);
}

int dwg_colour_from_aci(int index) {
    int colour = index;
    // Both special indexes give 1, 18 gives 2, and 32 leaves remainder 0, which the last test
    // turns into 1.
    if (colour == 0 || colour == 256) colour = 1;
    else if (colour > 15) colour %= 16;
    if (colour == 0) colour = 1;
    // The pen word keeps its former colour until dwg_entity_pen_set packs it again.
    import_context().colour = colour;
    return colour;
}

void dwg_block_offset_set(const double base[3]) {
    // A base of (10, 5, 0) stores (-10, -5, 0), so context_point takes the base itself to the
    // origin.
    import_context().offset = kit::Point3{-base[0], -base[1], -base[2]};
}

void dwg_model_clear(void) { items_delete_by_mode(11, 0, 0, ""); }

void ocs_matrix(const double normal[3], double m[16]) {
    const Ocs o = ocs_of(kit::Point3{normal[0], normal[1], normal[2]});
    const kit::Point3 &x = o.x, &y = o.y, &n = o.z;
    const double rows[16] = {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, n.x, n.y, n.z, 0, 0, 0, 0, 1};
    for (int k = 0; k < 16; ++k) m[k] = rows[k];
}
}
