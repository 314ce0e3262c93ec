// Building a g-dimension after checking its references (the entry the
// construction commands call), the messages of the error codes and the
// names of the kinds (graphics/generic_dimensions/gdims.h).
#include <cstdlib>
#include <cstring>

#include "graphics/generic_dimensions/gdim_references.h"
#include "graphics/generic_dimensions/gdims.h"
#include "kernel/messages/output.h"
#include "model/build/item_builders.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"

namespace {

// Turns the caller's item numbers into records, checks that the kind can apply to them and only
// then builds the g-dimension. Measuring kinds are evaluated, which may adjust the text position
// and one value; the constraint kinds are checked against the types of their references. Failures
// travel as negative codes through *error, and gdim_error_message turns such a code into one of
// these texts.
const char *const kErrorTexts[14] = {
    "\n G-Dimension refers to an unreacheble item",
    "\n G-Dimension query fails",
    "\n G-Dimension between polylines is not supported",
    "\n G-Dimension radius not applicable",
    "\n G-Dimension constraint error",
    "\n G-Dimension constraint parallel not applicable",
    "\n G-Dimension constraint perpendicular not applicable",
    "\n G-Dimension constraint concentric not applicable",
    "\n G-Dimension constraint tangent not applicable",
    "\n G-Dimension angular not applicable",
    "\n G-Dimension type not existent",
    "\n G-Dimension constraint equal radius not applicable",
    "\n G-Dimension constraint equal distance not applicable",
    "\n G-Dimension constraint symmetric not applicable",
};

// Names by kind; kind 13 has none.
const char *const kKindNames[15] = {nullptr,
                                    "Distance",
                                    "Angular",
                                    "Radius",
                                    "Parallel constraint",
                                    "Perpendicular constraint",
                                    "Concentric constraint",
                                    "Tangent constraint",
                                    "Coincident constraint",
                                    "Fix geometry",
                                    "Equal radius",
                                    "Equal distance",
                                    "Symmetric",
                                    nullptr,
                                    "Projection"};

bool measuring(int kind) {
    return kind == kGdimDistance || kind == kGdimAngle || kind == kGdimRadius || kind == kGdimProjection;
}

// Numbers of 0 or less stand for an unused reference and give null without a search.
ItemRecord *find(int id) { return id > 0 ? item_find_by_id(id) : nullptr; }

// How many references a constraint kind needs.
int needed_references(int kind) {
    // The count covers the leading slots of ref_ids, so a constraint on two items must use slots 0
    // and 1.
    if (kind == kGdimFix) return 1;
    if (kind == kGdimEqualDistance) return 4;
    if (kind == kGdimSymmetric) return 3;
    return 2;
}

}  // namespace

extern "C" {

// Code -1 picks the first text and -14 the last; 0 and other codes print nothing.
void gdim_error_message(int code) {
    if (code <= -1 && code >= -14) vel_printf("%s", kErrorTexts[-code - 1]);
}

// For a kind without a name neither buffer nor length is touched, so the caller sets length to 0
// beforehand. No terminating zero is written, and the longest name takes 24 characters.
void gdim_kind_name(int kind, char *buffer, int *length) {
    if (kind < 1 || kind > 14 || !kKindNames[kind]) return;
    const size_t n = std::strlen(kKindNames[kind]);
    std::memcpy(buffer, kKindNames[kind], n);
    *length = int(n);
}

// Returns 1 after building the item, or 0 with the reason in *error. Nothing is built unless the
// checks pass.
int gdim_check_and_add(int kind, const int ref_ids[4], const int elements[4], const double text_pos[3],
                       const double values[7], int layer, double arrow_size, int anchor, int occurrence,
                       int pen_word, const int modes[2], int font_word, int text_length, const char *text, int *id,
                       int *error) {
    *error = 0;
    ItemRecord *refs[4] = {nullptr, nullptr, nullptr, nullptr};
    // The inputs are const, and the checks below may replace element words, text position and a
    // value, so they work on copies.
    int element_words[4];
    double stored_values[7], position[3];
    std::memcpy(element_words, elements, sizeof element_words);
    std::memcpy(stored_values, values, sizeof stored_values);
    std::memcpy(position, text_pos, sizeof position);
    // A number that finds no item leaves null here; whether that is an error depends on the kind.
    for (int k = 0; k < 4; ++k) refs[k] = find(ref_ids[k]);

    if (measuring(kind)) {
        GdimEvalInput in{};
        std::memcpy(in.t, text_pos, sizeof in.t);
        in.g1 = values[5];
        in.g2 = values[6];
        in.fixed = gdim_fixed_distance_flag();
        in.e = values[4];
        GdimGeometry g;
        // A radius has one reference, so the second is withheld even if the caller gave one. The
        // evaluation supplies the error code itself.
        if (!gdim_eval_kind(kind, refs[0], kind == kGdimRadius ? nullptr : refs[1], &in, &g, error)) return 0;
        // The evaluation works on in directly, so its text position and e are read back for the
        // item; g1 and g2 are stored as the caller gave them.
        std::memcpy(position, in.t, sizeof position);
        stored_values[4] = in.e;
    } else if (kind < kGdimParallel) {
        *error = kGdimNoSuchKind;
        // Reached by numbers below the constraint kinds that measure nothing, such as 0.
        return 0;
    } else {
        // Only the needed slots must resolve, and types beyond them stay 0 for the rule check. The
        // sign of an item type is dropped so that both signs match.
        const int needed = needed_references(kind);
        int types[4] = {0, 0, 0, 0};
        for (int k = 0; k < needed; ++k) {
            if (!refs[k]) {
                *error = kGdimUnreachable;
                return 0;
            }
            types[k] = std::abs(refs[k]->type);
        }
        // Runs over all four slots, so optional references are covered too: a point or submodel is
        // referred to as a whole and its element word is cleared.
        for (int k = 0; k < 4; ++k)
            if (refs[k] && (std::abs(refs[k]->type) == kPoint || std::abs(refs[k]->type) == kSubmodel)) element_words[k] = 0;
        // The assignment inside the condition is intended: a nonzero rule result is both the test
        // and the code handed back.
        if ((*error = gdim_constraint_rule(kind, types)) != 0) return 0;
    }
    // A failed build is reported as a constraint error for the measuring kinds as well.
    if (!add_gdim(kind, refs, element_words, position, stored_values, layer, arrow_size, anchor, occurrence, pen_word,
                  modes, font_word, text_length, text, id)) {
        *error = kGdimConstraintError;
        return 0;
    }
    return 1;
}

}  // extern "C"
