// Files dropped on a graphics window run a command file chosen by their
// type word: a command file ("CMD", "DLG") runs itself; any other type runs
// the command file named by the settings key of its type (D&D_MOD_GW ...,
// D&D_DEFAULT_GW for the types the table does not name) with the dropped
// name as its one quoted text argument. Before the action the settings
// variables D&D_FILENAME, D&D_3DPOINT and D&D_2DPOINT hold the name, the
// world point under the drop and the drop pixel.
//
// The dropped name is never pasted into a command line: a command file is
// handed to the file runner as it is, and a name that holds ";", a quote or
// a line end, which a quoted argument cannot carry, is refused with an
// "(E) " line before anything is set or run.
#pragma once

extern "C" {
// One dropped file: its type word (capitals), its name and the drop point
// in window pixels (y from the top).
void GIF2_drop_file(const char *type, const char *name, int x, int y);
}

// The settings key of the action of a type word (the first three characters
// compared, case-sensitive, in the table's order); "" for a command file,
// which runs itself.
const char *drop_action_key(const char *type);
