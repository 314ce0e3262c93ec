// DIRECTORY [pattern] lists the files of the working folder (or of the
// folder the pattern names) that match; PATH [folder | ?] changes the
// working folder, shows it, or goes back to the folder the run started in.
#pragma once

void cmd_directory();
void cmd_path();
