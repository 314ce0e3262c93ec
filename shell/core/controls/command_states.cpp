// The shared table of disabled command ids.
#include "shell/core/controls/command_states.h"

// Keeps a process-wide map from command id to control number, where an id counts as disabled
// exactly while it has an entry, whatever the number stored.
void DisabledCommands::disable(int command_id, int control) {
    if (command_id <= 0) return;
    ids_[command_id] = control < 0 ? -control : control;
}

void DisabledCommands::enable(int command_id) { ids_.erase(command_id); }

bool DisabledCommands::disabled(int command_id) const { return ids_.count(command_id) != 0; }

DisabledCommands &disabled_commands() {
    static DisabledCommands table;
    return table;
}
