// Fills the hook slots of the settings statements at start-up.
#include "commands/settings/settings_attach.h"

#include "cmdlang/grammar/statement_hooks.h"
#include "cmdlang/statements/statement_services.h"
#include "cmdlang/functions/value_hooks.h"
#include "cmdlang/coordinates/working_plane.h"
#include "commands/files/listing/status_listing.h"
#include "commands/settings/run_settings.h"
#include "commands/settings/set_options.h"
#include "commands/settings/status_defaults.h"
#include "commands/settings/settings_reader.h"
#include "commands/settings/sheet_metal_display.h"
#include "commands/settings/working_reset.h"
#include "graphics/text/stroke_font.h"
#include "model/api/api_hooks.h"
#include "model/api/api_settings.h"
#include "model/geometry/service_hooks.h"

namespace {

// Hands the mode in and the result of reset_working_state back unchanged.
int full_reset(int mode) { return reset_working_state(mode); }

// The result is a constant 0, so the caller of the slot learns nothing about how the reset went.
int exchange_reset() {
    exchange_settings_reset();
    return 0;
}

// TELL's texts go where SET tell= chose (non-zero: taken there).
int tell_redirect(const char *text) { return tell_output(text) == 0; }

// Stores the count without a range check, so whoever calls the hook must pass a number already in
// ndp's range.
void keep_significance(int decimals) { run_settings().ndp = decimals; }

// The current unit as its unit word ("MM  " as four bytes).
int current_unit_code() { return unit_word_of(working_values().units); }

}  // namespace

// Has to run before the first settings statement, because the command language reaches
// parse_set_statement through the slot filled here. The slots are plain assignments, so a second
// call only puts the same functions in again.
void settings_attach() {
    statement_hooks().family_grammar[kFamilySettings] = parse_set_statement;
    statement_services().settings_reset = full_reset;
    statement_services().model_layer_reset = exchange_reset;
    value_hooks().significance_changed = keep_significance;
    statement_hooks().tell_redirect = tell_redirect;
    model_service_hooks().unit_words = settings_unit_words;
    api_display_hooks().unit_code = current_unit_code;
    settings_display_hooks().list_dash_table = dash_list;
    settings_display_hooks().list_font_table = font_table_list;
    // Unlike its neighbours, this line does its work at once instead of filling a slot.
    shm_settings_reload();
    status_listing_hooks().creation_defaults = status_creation_defaults;
    status_listing_hooks().word_records = attribute_records_list;
}
