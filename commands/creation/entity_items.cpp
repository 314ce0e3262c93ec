// ENTITY's actions: the custom type, the custom item and the plain ENTITY
// that builds the definition in progress.
#include "commands/creation/entity_items.h"

#include "cmdlang/scanner/option_words.h"
#include "commands/creation/commit.h"
#include "commands/creation/creation_params.h"
#include "commands/creation/creation_tokens.h"
#include "commands/creation/kind_hooks.h"
#include "kernel/state/flags.h"
#include "model/build/item_builders.h"
#include "model/store/item_chain.h"

namespace {

// Collects the options of one ENTITY statement and at its end either adds a custom item or
// executes the definition in progress. The calls come in order: the reset, the setters while
// options are read, then entity_end, which chooses by option_given alone. The state is a single
// static object, so its values last until the next reset.
struct EntityState {
    int custom_type = 0;
    bool option_given = false;
};

EntityState &entity() {
    static EntityState state;
    return state;
}

}  // namespace

extern "C" {

void entity_reset(void) { entity() = EntityState{}; }

// This does not mark an option as given; entity_note_option must be called as well, or entity_end
// ignores the type.
void entity_set_type(int type) { entity().custom_type = type; }

void entity_note_option(void) { entity().option_given = true; }

int entity_create(void) {
    const double zero[3] = {0, 0, 0};
    int status = 0;
    chain_mark();
    record_last_item_info();
    add_custom(creation_params().fragment, entity().custom_type, 0, nullptr, zero, zero, &status);
    const int redraw = 1, active_only = 1;
    commit_new_items(redraw, active_only);
    if (status) {
        set_iferr(3);
        return 0;
    }
    return 1;
}

void entity_end(void) {
    if (entity().option_given)
        entity_create();
    else
        smt_ite_execute();
}

void entity_register_words(void) {
    primer_add(kOwCtype, "ctype=", 1);
    primer_add(kOwFragment, "fragment=", 1);
}
}
