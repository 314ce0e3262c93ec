// The table of every slot of every hook table in the program: for each, who
// fills it ("filled at start-up") or which part of the system it waits for.
// The hook-slot test holds the table to the truth after the program's
// start-up, and the README's "Not yet built" section names every part the
// table waits for.
#pragma once
#include <cstddef>
#include <vector>

// What the table says of a slot that the start-up fills, and of a slot left
// empty on purpose (its caller's default is the behaviour, nothing waits).
extern const char *const kStartup;
extern const char *const kEmptyByDesign;

struct HookSlot {
    const char *table;  // the hook table's type name
    const char *slot;   // the slot's name (an array element: name[index])
    std::size_t offset; // byte offset of the slot in the table
    std::size_t size;   // bytes of the slot
    std::size_t table_size;
    const void *(*instance)();  // the program's one instance of the table
    const char *state;  // kStartup, or the part of the system the slot waits for
};

// Every slot, table by table, in the order of the tables' declarations.
const std::vector<HookSlot> &hook_slots();

// 1 when the slot holds a non-null entry now.
int hook_slot_filled(const HookSlot &slot);
