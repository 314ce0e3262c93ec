// The display values of slot 3 (model/edit/item_slot3_values.h).
#include "model/edit/item_slot3_values.h"

#include <cstdlib>

#include "model/store/item_access.h"
#include "model/store/item_attributes.h"
#include "model/store/item_layout.h"

extern "C" {

// Unpacks the combined display word of an item into its parts, choosing by type where that word is
// stored. The outputs are zeroed first, so other types report zeros. The item is read at once and
// must not be null.
void item_slot3_values(const ItemRecord *item, int *first, int *second, int *third) {
    *first = *second = *third = 0;
    switch (std::abs(item->type)) {
    case kSurface: case kSolid: case kPipeFirst: case 5: case 6: case kPipeLast: case kBend: case kTee:
    case kIrregular: case kInstance: {
        int values[2] = {0, 0}, count = 0, kind = 0;
        // A slot with any count but two is ignored as a whole, leaving zeros.
        if (item_get_attribute(item, 3, 2, values, &count, &kind) && count == 2) {
            *first = values[0] & 255;
            *second = values[1];
            *third = values[0] / 256;
        }
        break;
    }
    case kSubmodel: {
        // The lowest bit is a separate flag, hence the extra factor 2: 1035 gives 5 and 2.
        const int w = item_int(item, placement_layout::flags1);
        *first = (w / 2) & 255;
        *third = w / 512;
        break;
    }
    case kShapeBody: case kShapeShell: case kShapeSurface: {
        // No flag bit here, so 517 gives 5 and 2.
        const int w = item_int(item, shape_layout::body_flags);
        *first = w & 255;
        *third = w / 256;
        break;
    }
    default: break;
    }
}
}
