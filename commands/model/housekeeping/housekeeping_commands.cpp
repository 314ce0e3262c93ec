// The model command group of workspace housekeeping and the further
// transforms: ROLL, STRETCH, ORIGIN, DUPLICATE, NIB, BACKGROUND, SPLIT,
// JOIN, MASK, EXPAND, ORDER, EXAMINE and NODE, parsed by housekeeping_grammar.y over the shared token
// reader.
#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/scanner/option_words.h"
#include "commands/model/housekeeping/housekeeping_actions.h"
#include "commands/model/model_groups.h"
#include "commands/model/model_tokens.h"
#include "commands/model/transforms/transform_tail.h"

int hk_yyparse(void);

int hk_yylex(SemanticValue *value) { return mdl_yylex(value); }
void hk_yyerror(const char *message) { mdl_yyerror(message); }

namespace {

// STRETCH's axis words.
enum { kMwStretchX = 4504, kMwStretchY = 4505, kMwStretchZ = 4506 };

bool owns(int command) {
    switch (command) {
        case CMD_ROLL: case CMD_STRETCH: case CMD_ORIGIN: case CMD_DUPLICATE: case CMD_NIB:
        case CMD_BACKGROUND: case CMD_SPLIT: case CMD_JOIN: case CMD_MASK: case CMD_EXPAND:
        case CMD_ORDER: case CMD_EXAMINE: case CMD_NODE:
            return true;
        default:
            return false;
    }
}

void register_words(int command) {
    hk_begin(command);
    switch (command) {
        case CMD_ROLL: register_transform_tail_words(command); break;
        case CMD_STRETCH:
            primer_add(kMwStretchX, "x=", 1);
            primer_add(kMwStretchY, "y=", 1);
            primer_add(kMwStretchZ, "z=", 1);
            register_transform_tail_words(command);
            break;
        case CMD_BACKGROUND:
            primer_add(kMwReverse, "reverse", 1);
            primer_add(kMwPartition, "partition", 1);
            primer_add(kMwOff, "off", 3);
            primer_add(kMwOn, "on", 2);
            break;
        case CMD_SPLIT: primer_add(kMwErase, "erase", 1); break;
        case CMD_EXPAND: primer_add(kMwRestore, "restore", 1); break;
        case CMD_NODE: hk_node_words(); break;
        case CMD_ORDER:
            primer_add(kMwPartition, "partition", 1);
            primer_add(kMwBackground, "background", 1);
            primer_add(kMwOn, "on", 2);
            primer_add(kMwOff, "off", 3);
            break;
        case CMD_MASK:
            primer_add(kMwOn, "on", 2);
            primer_add(kMwOff, "off", 3);
            primer_add(kMwX, "x=", 1);
            break;
        default: break;
    }
}

bool reads_points(int command) { return command == CMD_ROLL || command == CMD_STRETCH || command == CMD_ORIGIN; }

int parse() { return hk_yyparse(); }

}  // namespace

const ModelCommandGroup &housekeeping_command_group() {
    static const ModelCommandGroup group = {owns, register_words, reads_points, parse};
    return group;
}
