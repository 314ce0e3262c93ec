// GDIMENSION's block, setters and construction; see gdim_construct.h.
#include "commands/creation/regions/gdim_construct.h"

#include <cstring>

#include "commands/creation/annotations/annotation_construct.h"
#include "commands/creation/commit.h"
#include "graphics/generic_dimensions/gdims.h"
#include "kernel/state/current_attributes.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/state/pen_word.h"
#include "model/store/item_chain.h"

namespace {

// The range of field n: 1 and the bounds, or 0 when it takes any value.
bool field_range(int n, int *low, int *high) {
    // The ranges of fields 3, 4, 8, 10, 27 and 29 start at 0, above the -1 that gdim_reset puts
    // there, so an unset field can be told from a given one. Fields without a case, such as 11 and
    // 12, are stored unchecked.
    switch (n) {
        case 0: *low = 1, *high = 14; return true;
        case 1: *low = 1, *high = 3; return true;
        case 2: *low = 1, *high = 15; return true;
        case 3: *low = 0, *high = 256; return true;
        case 4:
        case 5: *low = 0, *high = 3; return true;
        case 6: *low = 1, *high = 5; return true;
        case 7:
        case 9:
        case 26:
        case 28: *low = 1, *high = 0x7fffffff; return true;
        case 8:
        case 10:
        case 27:
        case 29: *low = 0, *high = 4095; return true;
        default: return false;
    }
}

// Copies text into a field of the block, cut to what the field holds;
// returns the length stored.
int store_text(char *field, const char *text, int already) {
    // already is the length to keep, 0 to overwrite the field. With 130 characters stored and 5 to
    // add, room is 2: two are copied, the zero lands in the last byte and 132 is returned.
    const int room = kGdimTextBytes - 1 - already;
    int length = int(std::strlen(text));
    if (length > room) length = room;
    std::memcpy(field + already, text, size_t(length));
    field[already + length] = 0;
    return already + length;
}

// The references the kind needs: 1 first, 2 first and second, 3 the first
// three, 4 all four.
int references_needed(int kind) {
    switch (kind) {
        case 3:
        case 9: return 1;
        case 12: return 3;
        case 11: return 4;
        default: return 2;
    }
}

}  // namespace

GdimParams &gdim_params() {
    static GdimParams p;
    return p;
}

extern "C" {

void gdim_reset(void) {
    GdimParams &p = gdim_params();
    p = GdimParams{};
    // Zero is a legal choice in these fields, so they need another value for not given. The static
    // block starts with plain zeros, so this reset has to run before the first setters.
    for (int n : {3, 4, 8, 10, 27, 29}) p.field[n] = -1;
    p.field[11] = p.field[12] = -999;
}

int gdim_set_field(int n, int v) {
    if (n < 0 || n > 29) return 0;
    int low = 0, high = 0;
    if (field_range(n, &low, &high) && !check_range_message(v, low, high)) return 0;
    if (n == 0 && v == 13) return 1;
    gdim_params().field[n] = v;
    return 1;
}

void gdim_set_value(int n, double v) {
    if (n < 0 || n > 6) return;
    gdim_params().value[n] = v;
    // Values 0..6 have their given flags in fields 19..25, so value 2 sets field 21. Without the
    // flag gdimension_construct keeps its default, since a stored 0 could not be told from none.
    gdim_params().field[19 + n] = 1;
}

void gdim_set_point(const double p[3]) {
    GdimParams &g = gdim_params();
    std::memcpy(&g.value[7], p, 3 * sizeof(double));
    g.field[15] = 1;
}

void gdim_set_text(int n, const char *text) {
    GdimParams &g = gdim_params();
    if (n < 0 || n > 2 || !text) return;
    // Right after text 1, a call with n = 2 fills text 2 and clears pending_text. The next such
    // call is appended to text 0, so "AB" followed by "CD" becomes "ABCD" with length 4.
    if (n != 2 || g.pending_text) {
        g.field[16 + n] = store_text(g.text[n], text, 0);
        g.pending_text = n == 1 ? 1 : 0;
        return;
    }
    g.field[16] = store_text(g.text[0], text, g.field[16]);
    g.pending_text = 0;
}

void gdim_execute(void) {
    GdimParams &g = gdim_params();
    // Leftover third and fourth references would otherwise reach the builder, since
    // gdimension_construct hands over four ids whatever the kind. Kind 11 keeps both; an unset
    // kind 0 falls under this first test.
    if (g.field[0] <= 10) g.field[26] = g.field[27] = g.field[28] = g.field[29] = 0;
    if (g.field[0] == 12) g.field[28] = g.field[29] = 0;
    gdimension_construct(g);
}

}  // extern "C"

int gdimension_construct(const GdimParams &params) {
    const int *f = params.field;
    // Defaults, then what was given.
    int colour = 0, fragment = 0, justification = 0, occurrence = 0, font = 0;
    double height = 0, ratio = 0;
    get_current_colour(&colour);
    get_current_fragment(&fragment);
    get_current_justification(&justification);
    get_current_char_size(&height);
    get_current_text_ratio(&ratio);
    get_default_occurrence(&occurrence);
    get_current_font(&font);
    if (occurrence == 0) occurrence = current_view_occurrence_bit();
    const int kind = f[0] > 0 ? f[0] : 1;
    int modes[2] = {1, 2};
    if (f[2] > 0) colour = f[2];
    if (f[3] >= 0) fragment = f[3];
    if (f[1] > 0) modes[0] = f[1];
    // Has to follow the line that applies field 1, because kind 3 overrides a given drawing mode.
    if (kind == 3) modes[0] = 1;
    if (f[4] >= 0) modes[1] = f[4];
    if (f[11] != -999) justification = f[11];
    if (f[12] != -999) occurrence = f[12];
    // Current height and ratio stand in for the first three values and -1 for the last two, until
    // a given flag replaces them.
    double values[7] = {height, height, ratio, 0, 0, -1, -1};
    for (int n = 0; n < 7; ++n)
        if (f[19 + n]) values[n] = params.value[n];
    const int ids[4] = {f[7] > 0 ? f[7] : 0, f[9] > 0 ? f[9] : 0, f[26] > 0 ? f[26] : 0, f[28] > 0 ? f[28] : 0};
    const int elements[4] = {f[8], f[10], f[27], f[29]};
    // Only the references the kind needs are tested, so kind 12 looks at three. A missing id is 0
    // and an unset element is -1; either stops the construction before anything is built.
    for (int k = 0; k < references_needed(kind); ++k) {
        if (ids[k] > 0 && elements[k] >= 0) continue;
        const int group = 1, number = 1;
        print_error_with_input(group, number);
        set_iferr(3);
        return 0;
    }
    const double *position = &params.value[7];
    int pen_word = 0, dash = 0, thickness = 0;
    pen_word = pack_pen_word(colour, dash, thickness);
    const int text_length = f[16] > 0 ? f[16] : 0;
    // The arrows are sized with the text: there is no arrow-size setting.
    const double arrow_size = height;
    chain_mark();
    record_last_item_info();
    int id = 0, error = 0;
    if (!gdim_check_and_add(kind, ids, elements, position, values, fragment, arrow_size, justification,
                            occurrence, pen_word, modes, font, text_length, params.text[0], &id, &error)) {
        gdim_error_message(error);
        set_iferr(3);
        return 0;
    }
    const int redraw = 1, active_only = 1;
    commit_new_items(redraw, active_only);
    return 1;
}
