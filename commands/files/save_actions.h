// The actions of SAVE: the model file written under a name or the name of
// the model in update, the description file written beside it, the
// eight-character code kept in the model file, and the recovery save.
#pragma once

extern "C" {
// Writes the model file (name of length characters, ended by ","; length 0:
// the model in update, whose name length is returned in *length). A
// non-zero partition flag with a name saves the PARTITION items, otherwise
// the foreground items are saved. Sets the kernel status (GlobalStatus) to
// 0 when the file was written, else non-zero.
void model_file_create(const char *name, int *length, int partition_flag);

void save_begin(void);
// SAVE name (mode 0), SAVE p name (mode 2: the name becomes "p" + name),
// SAVE p, name (mode 1: the partition items). 1 when the statement is to
// end at once (a refused name, or a failed save at keyboard level), else 0.
int save_model_named(int mode, const char *name);
// SAVE alone: the model in update.
void save_model_default(void);
// One description line; the first opens the description file (the save
// name with ".des").
void save_description_line(const char *text);
// Closes the description file and reports it.
void save_description_close(void);
// A "!" answer: the description file is closed and deleted.
void save_description_discard(void);
// "(" text ")": the first eight characters (blank-padded) become the saved
// model file's code.
void save_model_code(const char *text);
// SAVE on / off with the rest of the statement: "", "n", "name", "n, name"
// or "name, n" ("*" for the name keeps the default). 1 on, 0 off.
void save_recovery_switch(int on, const char *rest);
// Switches the recovery save off (flag 0) or sets it up with the name (with
// ".mod"; empty: the name kept, else P<pid>MOD.MOD) and interval (0 keeps
// it; above 256 refused with message (11,26) and IF-error 1). Switching on
// starts the count of changing commands afresh (recovery_copy.h).
void recovery_save_setup(const char *name, int length, int interval, int flag);
}

// What the recovery save holds.
struct RecoverySave {
    int on = 0;
    int interval = 0;
    char name[133] = {};
    unsigned seen = 0;     // the model's change count at the last check
    int changes = 0;       // commands that changed the model since the last copy
};
RecoverySave &recovery_save();
