/* A plug-in built only against the public headers that puts a push button
 * of its own on a panel and makes it take an existing control's place:
 *
 *   PLUGBUTTON panel, button, x, y
 *
 * makes the button "Plug-in" at (x, y) of the panel's dialog and hands it to
 * GUI_overrideControl for the control of that number. It prints what came
 * back: whether a button was made, whether the controls before and after it
 * were found, and the number at which the search upwards stopped. The
 * window tests load it with LOAD. */
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "velko_api.h"
#include "velko_gwin.h"

void Cus_ct_load(int *count, char *list) {
    strcpy(list, "PLUGBUTTON plug_button 0 ");
    *count = 1;
}

void plug_button(char *text) {
    char numbers[136];
    int panel = 0, button = 0, x = 0, y = 0, k;
    strncpy(numbers, text ? text : "", sizeof numbers - 1);
    numbers[sizeof numbers - 1] = 0;
    for (k = 0; numbers[k]; ++k)
        if (numbers[k] == ',') numbers[k] = ' ';
    if (sscanf(numbers, "%d %d %d %d", &panel, &button, &x, &y) != 4) {
        vel_printf("(E) PLUGBUTTON takes a panel, a control number and a place x, y\n");
        return;
    }
    {
        const int code = 80, id = 900 + button, second = 1, style = 0, width = 90, height = 30;
        intptr_t made = 0, previous = 0, next = 0;
        int stopped;
        create_dll_control("", "Plug-in", &code, &id, &panel, &second, &style, &x, &y, &width, &height, &made);
        stopped = GUI_overrideControl(&panel, &button, &made, &previous, &next);
        vel_printf("plug-in button %s, before %s, after %s, stopped at %d\n", made ? "made" : "not made",
                   previous ? "found" : "none", next ? "found" : "none", stopped);
    }
}
