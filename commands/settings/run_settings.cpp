// The three records of the settings statements and the unit-code helpers
// that DEFAULT, UNITS and RESET share.
#include "commands/settings/run_settings.h"

#include <cstring>

#include "graphics/projection/view_parameters.h"
#include "kernel/geometry/units.h"

namespace {
// Holds the three settings records as function-local statics, each built on first use, and
// converts unit codes between list position, text and word form. Codes are four blank-padded
// characters plus a terminator. set_current_units stores the new code first, because the factor is
// computed from what settings_unit_words reads back.
const char *const kUnitCodes[] = {"MM  ", "CM  ", "DM  ", "M   ", "DC  ", "HC  ",
                                  "KM  ", "MI  ", "FT  ", "IN  ", "YD  "};
}  // namespace

RunSettings &run_settings() {
    static RunSettings s;
    return s;
}

DefaultsBlock &defaults_block() {
    static DefaultsBlock d;
    return d;
}

WorkingValues &working_values() {
    static WorkingValues w;
    return w;
}

void unit_code_of_choice(int position, char code[5]) {
    const char *text = position >= 1 && position <= 11 ? kUnitCodes[position - 1] : "PP  ";
    std::memcpy(code, text, 5);
}

int unit_word_of(const char *code) {
    char padded[4] = {' ', ' ', ' ', ' '};
    // Stops at the terminator, so "M" gives the same word as "M   "; a fifth character is ignored.
    for (int i = 0; i < 4 && code[i]; ++i) padded[i] = code[i];
    int word = 0;
    std::memcpy(&word, padded, 4);
    return word;
}

int settings_unit_words(int *model_unit, int *current_unit) {
    *model_unit = unit_word_of(view_state().units);
    *current_unit = unit_word_of(working_values().units);
    return 1;
}

void set_current_units(const char code[5]) {
    WorkingValues &w = working_values();
    std::memcpy(w.units, code, 5);
    if (view_state().is_3d == 1) return;
    int model = 0, current = 0;
    settings_unit_words(&model, &current);
    w.unit_factor = unit_factor(&model, &current);
}
