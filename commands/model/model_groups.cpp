// The table of the model family's command groups.
#include "commands/model/model_groups.h"

#include "commands/model/details/details_commands.h"

const ModelCommandGroup *model_command_group(int command) {
    const ModelCommandGroup *const groups[] = {
        &selection_command_group(),
        &meet_command_group(),
        &measure_command_group(),
        &housekeeping_command_group(),
        &modify_command_group(),
        &inventory_command_group(),
        &details_command_group(),
    };
    for (const ModelCommandGroup *group : groups)
        if (group->owns(command)) return group;
    return nullptr;
}
