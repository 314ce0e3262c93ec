// The three number tables: int keys (kept as their decimal text, hashed
// like every name of the language) with sequence numbers.
#include "cmdlang/variables/number_tables.h"
#include "cmdlang/variables/number_tables_state.h"

#include <cstdlib>

NumberTables &number_tables() {
    static NumberTables t;
    return t;
}

namespace {

NumberTables &tables() { return number_tables(); }

}  // namespace

extern "C" {

void number_add_a(int key, int *sequence, int *status) { tables().a.add(key, sequence, status); }
void number_add_b(int key, int *sequence, int *status) { tables().b.add(key, sequence, status); }
void number_get_a(int key, int *sequence, int *status) { tables().a.get(key, sequence, status); }
void number_get_b(int key, int *sequence, int *status) { tables().b.get(key, sequence, status); }
void number_delete_a(int key, int *status) { tables().a.remove(key, status); }
void number_delete_b(int key, int *status) { tables().b.remove(key, status); }

void inilig(void) { tables().c.entries.rewind(); }

void nexlig(int *value, int *status) {
    const NumberEntry *e = tables().c.entries.next();
    *status = e ? 0 : 1;
    if (e) *value = std::atoi(e->name.c_str());
}

}  // extern "C"
