// The plug-in command table: LOAD of a plug-in library, the words it adds to
// the command language (commands at the start of a statement, number, text
// and point functions inside expressions), their result slots, the debug
// listing and the release of the libraries at program exit.
//
// A plug-in exports these entry points (C linkage, looked up by name):
//   void Cus_ct_load(int *count, char *list);   // list: 4096 bytes
//   void Cus_ct_unload(int *status);            // optional
//   void <command>(char *text);
//   void <function>(char *text, double *number);   // kind 1
//   void <function>(char *text, char *text_136);   // kind 2
//   void <function>(char *text, double point[3]);  // kind 3
// Cus_ct_load writes `count` triples "NAME ROUTINE KIND " into the list.
#pragma once

// Sizes of the table and of its fields (field lengths include the zero).
constexpr int kCustomRows = 256;
constexpr int kCustomListBytes = 4096;
constexpr int kCustomTextBytes = 136;

struct CustomCommandRow {
    char dll_name[96];
    void *module;
    int in_use;
    char command_name[16];
    char routine_name[64];
    char kind[8];
};

struct CustomCommandTable {
    CustomCommandRow rows[kCustomRows];
    int count;
    int first_use_pending;
    int debug;
    double number_slot;
    char text_slot[kCustomTextBytes];
    double point_slot[3];
};

extern "C" {
// The action of LOAD: unloads the library when a row already holds that
// exact name (calling its Cus_ct_unload), otherwise loads it and records the
// rows its Cus_ct_load lists. Returns 1 after a load (also when the library
// has no Cus_ct_load), 0 after an unload or when it cannot be loaded.
int cus_load_library(const char *name);
// The first word of a statement (upper case): when a row has that name its
// routine runs with the rest of the statement; 1 when it ran, else 0.
// A function row named as the first word is called with the slot of its
// kind, so that its routine always gets the result pointer it expects.
int cus_call_command(const char *word);
// A word inside an expression (upper case): 1 after a number function ran,
// 2 after a point function, 3 after a text function, 0 when the word is no
// plug-in function (a command row has then read and dropped the rest of the
// statement).
int cus_call_function(const char *word);
// The result slots of the last number, point and text function. The text
// copy (terminating zero included) needs kCustomTextBytes bytes.
double cus_result_number(void);
void cus_result_point(double point[3]);
void cus_result_string(char *text);
// Releases every module the table holds, each once, without calling
// Cus_ct_unload; the rows stay. Returns 1.
int cus_unload_all(void);
// Prints the table: a header with the pass number, one line per row in use
// and a closing rule.
void cus_dump_table(int pass);
}

