// Calls of by-reference entries the check must find (marked "found") and
// look-alikes it must let pass.
#include "planted/entries.h"

int *forpen(int *word, const int *pen, const int *dash, const int *thickness) { return word; }
// A scripting entry of the same name is a definition, not a call.
PyObject *punch(PyObject *, PyObject *args) { return args; }

void planted(Hooks &h, Hooks *p) {
    const int yes = 1, none = 0, size = 4;
    int word = 0, handle = 0, status = 0, id = 7, err = 0;
    updstk(&yes, &yes);  // found
    maallc(&size, &none,  // found
           &handle, &status);
    int n = macount(&handle);  // found
    word = *forpen(&word, &yes, &none, &none);  // found
    if (n) flashc(&none);  // found
    int more = 0;
    if (travin(&size, &yes, &none, &none, nullptr, &none, &more, &err) && more)  // found
        punch(&word, &size);  // found
    h.cokill(&id, &err);
    p->cokill(&id, &err);
    ::kernel::mafree(&handle);
    do_updstk(&yes, &yes);
    updstk_count(&yes);
    // updstk(&yes, &yes);
    /* mafree(&handle); */
    const char *text = "flashc(&none)";
    /* a note
       that runs on: cokill(&id, &err)
       over lines */
    commit_new_items(true, true);
    (void)text;
}
