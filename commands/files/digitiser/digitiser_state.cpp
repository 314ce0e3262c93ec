// The digitiser set-up held in memory, its switch, and the tablet tables
// the readers of digitised input use, filled from them.
#include <algorithm>

#include "commands/files/digitiser/digitiser_setup.h"
#include "graphics/picking/tablet.h"

DigitiserState &digitiser_state() {
    static DigitiserState s;
    return s;
}

namespace {

TabletMenuArea menu_area_of(const DigitiserRect &r) {
    TabletMenuArea a;
    a.x = r.x;
    a.y = r.y;
    a.c = r.c;
    a.s = r.s;
    a.length = r.width;
    a.width = r.height;
    return a;
}

// A calibrated area maps a tablet position along its rotation and scale
// onto the model axes of its type: the affine form of the region.
TabletRegion region_of(const DigitiserArea &a) {
    TabletRegion g;
    const DigitiserRect &r = a.rect;
    g.x = r.x;
    g.y = r.y;
    g.c = r.c;
    g.s = r.s;
    g.length = r.width;
    g.width = r.height;
    g.view_code = -a.type;
    const double scale = r.width > 0 ? a.model_width / r.width : 0;
    g.affine[0] = scale * r.c;
    g.affine[1] = scale * r.s;
    g.affine[2] = a.model_x - scale * (r.c * r.x + r.s * r.y);
    g.affine[3] = -scale * r.s;
    g.affine[4] = scale * r.c;
    g.affine[5] = a.model_y - scale * (r.c * r.y - r.s * r.x);
    return g;
}

}  // namespace

void digitiser_publish(void) {
    const DigitiserState &d = digitiser_state();
    const DigitiserSetup &s = d.setup;
    TabletTables &t = tablet_tables();
    t = TabletTables();
    t.configured = d.digitising;
    t.has_main_menu = s.pad.width != 0 || s.pad.height != 0;
    t.main_menu = menu_area_of(s.pad);
    for (int k = 0; k < kDigitiserPadKeys; ++k) t.pad_chars[k + 1] = s.pad_keys[k];
    t.area_count = std::clamp(s.table_count, 0, kDigitiserTables);
    for (int k = 0; k < t.area_count; ++k) {
        const DigitiserTable &table = s.tables[k];
        t.areas[k] = menu_area_of(table.rect);
        t.area_text_base[k] = table.pool_offset;
        for (int c = 0; c < kDigitiserCells; ++c) t.area_fields[k][c] = table.cells[c];
    }
    t.text_store.assign(s.pool, s.pool + std::clamp(s.pool_used, 0, kDigitiserPoolBytes));
    for (int k = 0; k < s.area_count && k < kDigitiserAreas; ++k) {
        if (s.areas[k].type < 1 || s.areas[k].type > 3) continue;
        t.regions[t.region_count++] = region_of(s.areas[k]);
    }
}
