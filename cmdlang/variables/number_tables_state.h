// The three number tables and their counters, for the tables themselves
// and their test support (the program reaches them only through
// number_tables.h).
#pragma once
#include <memory>
#include <new>
#include <string>

#include "cmdlang/variables/name_table.h"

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

NumberTables &number_tables();
