// The model-file operations that model statements run by number: one
// operation is chosen, then run over a file name at a time.
#pragma once

// Chooses the operation the next model_file_operation runs: 7 examines a
// model file. Other numbers are kept and refused when run.
void set_model_operation(int operation);

// Runs the chosen operation over one file name (ended by a comma or its
// end; length bytes). Operation 7 prints what the file's header holds, its
// version and the box of its items, as "Model file NAME: version V, box
// (x,y,z) to (x,y,z)"; an empty name reports the model in memory ("Model in
// memory: N items"). A file that is missing, unreadable or no model file is
// reported as an error line naming it, with the IF-error flag. Returns 1
// when the operation ran, 0 when it failed.
int model_file_operation(const char *name, int length);

// The statements' file operations by number (VERSION 8, FAULTS ? 5), run at
// once: 8 prints the program's name, version and system; 5 lists the fault
// report file named by the setting FaultFile of section debug, page by
// page (an error line when none is named or it cannot be read). 1 when it
// ran.
int run_file_operation(int operation);
