/* A plug-in for the tests of the plug-in command table: one command that
 * keeps the text it was given, number, text and point functions, a command
 * listed in lower case, and an unload entry that leaves a mark in the environment. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static char last_text[136];
static int unload_calls;

void Cus_ct_load(int *count, char *list) {
    *count = 5;
    strcpy(list,
           "REMEMBER remember_text 0 TWICE twice_number 1 ECHOED echoed_text 2 "
           "SPOT spot_point 3 quiet quiet_command 0 ");
}

/* The library is released after this, so what it leaves behind is kept in
 * the program's environment. */
void Cus_ct_unload(int *status) {
    ++unload_calls;
    setenv("VELKO_TEST_PLUGIN_UNLOADS", unload_calls == 1 ? "1" : "more", 1);
    *status = 1;
}

void remember_text(char *text) {
    strncpy(last_text, text, sizeof last_text - 1);
}

/* Functions are written with their arguments in brackets: "TWICE(20.5)"
 * hands the routine the text "(20.5)". */
void twice_number(char *text, double *result) { *result = 2.0 * atof(text + strspn(text, " (")); }

void echoed_text(char *text, char *result) { snprintf(result, 136, "[%.130s]", last_text[0] ? last_text : text); }

void spot_point(char *text, double *point) {
    (void)text;
    point[0] = 1.5;
    point[1] = -2.0;
    point[2] = 3.25;
}

void quiet_command(char *text) { (void)text; }

/* What the tests read back directly. */
const char *plugin_last_text(void) { return last_text; }
