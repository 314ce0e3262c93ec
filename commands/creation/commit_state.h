// The count of changes creation_note_change has noted, which the command
// test support reads (commands/testing/command_state_testing.h) to see one
// noted change per statement. Nothing in the program reads it.
#pragma once

extern int g_creation_change_count;
