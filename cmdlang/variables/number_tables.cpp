// The three number tables: int keys (kept as their decimal text, hashed
// like every name of the language) with sequence numbers.
#include "cmdlang/variables/number_tables.h"

#include <cstdlib>
#include <new>
#include <string>

#include "cmdlang/variables/name_table.h"

namespace {

struct NumberEntry {
    std::unique_ptr<NumberEntry> next;
    std::string name;  // the key as decimal text
    int sequence = 0;
};

struct NumberTable {
    NameTable<NumberEntry> entries;
    int highest_key = 0;
    int last_sequence = 0;

    void add(int key, int *sequence, int *status) {
        const std::string text = std::to_string(key);
        if (key > highest_key) highest_key = key;
        try {
            NumberEntry *e = entries.find_or_add(text);
            e->sequence = ++last_sequence;
            *sequence = e->sequence;
            *status = 0;
        } catch (const std::bad_alloc &) {
            *status = 1;
        }
    }

    void get(int key, int *sequence, int *status) const {
        const NumberEntry *e = key > highest_key ? nullptr : entries.find(std::to_string(key));
        *status = e ? 0 : 1;
        if (e) *sequence = e->sequence;
    }

    void remove(int key, int *status) { *status = entries.remove(std::to_string(key)) ? 0 : 1; }

    void reset() {
        entries.clear();
        highest_key = 0;
        last_sequence = 0;
    }
};

struct NumberTables {
    NumberTable a, b, c;
};

NumberTables &tables() {
    static NumberTables t;
    return t;
}

}  // namespace

extern "C" {

void number_add_a(int key, int *sequence, int *status) { tables().a.add(key, sequence, status); }
void number_add_b(int key, int *sequence, int *status) { tables().b.add(key, sequence, status); }
void number_get_a(int key, int *sequence, int *status) { tables().a.get(key, sequence, status); }
void number_get_b(int key, int *sequence, int *status) { tables().b.get(key, sequence, status); }
void number_delete_a(int key, int *status) { tables().a.remove(key, status); }
void number_delete_b(int key, int *status) { tables().b.remove(key, status); }
int number_highest_a(void) { return tables().a.highest_key; }

void inilig(void) { tables().c.entries.rewind(); }

void nexlig(int *value, int *status) {
    const NumberEntry *e = tables().c.entries.next();
    *status = e ? 0 : 1;
    if (e) *value = std::atoi(e->name.c_str());
}

void number_tables_reset(void) {
    tables().a.reset();
    tables().b.reset();
    tables().c.reset();
}

}  // extern "C"
