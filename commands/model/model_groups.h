// The model family's commands are parsed by several small grammars, one
// per group of related commands, over one shared token reader and
// statement frame (model_tokens.*). A group names its command words, the
// option words each registers at its start, which commands read point
// operands, and its bison parser.
//
// A group's grammar (<group>_grammar.y) declares the shared token numbers
// of model_tokens.h with their values (%token MT_NUMBER 4101 ...), uses
// its own api.prefix, forwards its yylex and yyerror to mdl_yylex and
// mdl_yyerror, and calls mdl_command(word) when its command word is
// reduced. New option-word tokens of a group are numbered in the group's
// own range (model_tokens.h).
#pragma once

struct ModelCommandGroup {
    // A command word (CMD_...) this group parses.
    bool (*owns)(int command);
    // Registers the option words of a command at its start (the option
    // table is already empty).
    void (*register_words)(int command);
    // True when an operand of the command that begins a point is read as
    // one point token (kMtPoint) rather than as numbers.
    bool (*reads_points)(int command);
    // Parses the statement whose command word is queued: 0 parsed, else 1.
    int (*parse)(void);
};

// The group that parses a command word other than the partition, kill and
// transform group of model_grammar.y; null when no group parses it yet.
const ModelCommandGroup *model_command_group(int command);

// The groups (each defined beside its grammar).
const ModelCommandGroup &selection_command_group();    // selection, highlighting, listing, cursor input
const ModelCommandGroup &meet_command_group();         // meet, clump and conflict tests
const ModelCommandGroup &measure_command_group();      // areas, lengths, masses, volumes, zones, point tests
const ModelCommandGroup &housekeeping_command_group(); // workspace housekeeping and the further transforms
const ModelCommandGroup &modify_command_group();       // item attribute modification
const ModelCommandGroup &inventory_command_group();    // submodel inventories, REPLACE, POLYGON, g-dimension statements
