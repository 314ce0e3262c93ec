// The named hatch description of a surface (model/edit/hatch_description.h).
#include "model/edit/hatch_description.h"

#include "model/store/item_attributes.h"

#include <cstdio>

// Reads two attribute slots of an item and prints them as one line of text. The output is emptied
// first, so each early return leaves an empty string and not an old description.
int format_hatch_description(const ItemRecord *item, std::string *out) {
    out->clear();
    if (!item) return 0;
    char name[1024];
    double reals[6];
    int count = 0, kind = 0;
    if (!item_get_attribute(item, 2, int(sizeof name / 4), name, &count, &kind) || kind != 1) return 0;
    const int name_length = count < 128 ? count : 128;
    int real_count = 0;
    // The capacity is counted in 4-byte units, as for the name above: six reals are 48 bytes, so
    // 12.
    if (!item_get_attribute(item, 4, int(sizeof reals / 4), reals, &real_count, &kind) || kind != 3 ||
        real_count < 6)
        return 0;
    char buffer[1024];  // the text exports hand out at most 1023 characters
    const int n = std::snprintf(buffer, sizeof buffer, "NAME=%.*s, PEN=%d, LINETYPE=%d, ANGLE=%f, SCALE=%f, ORIGIN=%f,%f",
                                name_length, name, int(reals[0]), int(reals[1]), reals[2], reals[3], reals[4],
                                reals[5]);
    if (n < 0) return 0;
    // snprintf returns the length the whole text would have had, so a cut text must be held to the
    // 1023 characters really written.
    out->assign(buffer, size_t(n < int(sizeof buffer) ? n : int(sizeof buffer) - 1));
    return 1;
}
