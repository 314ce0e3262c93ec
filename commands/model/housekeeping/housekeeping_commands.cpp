// The model command group of workspace housekeeping and the further
// transforms: ROLL, STRETCH, ORIGIN, DUPLICATE, NIB, BACKGROUND, SPLIT,
// JOIN, MASK, EXPAND, ORDER, EXAMINE and NODE, parsed by housekeeping_grammar.y over the shared token
// reader.
#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/scanner/option_words.h"
#include "commands/family/family_parser.h"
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

const FamilyOptionWord kStretchWords[] = {{kMwStretchX, "x=", 1}, {kMwStretchY, "y=", 1}, {kMwStretchZ, "z=", 1}};

const FamilyOptionWord kBackgroundWords[] = {
    {kMwReverse, "reverse", 1}, {kMwPartition, "partition", 1}, {kMwOff, "off", 3}, {kMwOn, "on", 2}};

const FamilyOptionWord kOrderWords[] = {
    {kMwPartition, "partition", 1}, {kMwBackground, "background", 1}, {kMwOn, "on", 2}, {kMwOff, "off", 3}};

const FamilyOptionWord kMaskWords[] = {{kMwOn, "on", 2}, {kMwOff, "off", 3}, {kMwX, "x=", 1}};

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
            family_register_words(kStretchWords);
            register_transform_tail_words(command);
            break;
        case CMD_BACKGROUND:
            family_register_words(kBackgroundWords);
            break;
        case CMD_SPLIT: primer_add(kMwErase, "erase", 1); break;
        case CMD_EXPAND: primer_add(kMwRestore, "restore", 1); break;
        case CMD_NODE: hk_node_words(); break;
        case CMD_ORDER:
            family_register_words(kOrderWords);
            break;
        case CMD_MASK:
            family_register_words(kMaskWords);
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
