// OFFSET and INTERFERENCE on the solids of solid-instance items: a solid
// grown (or shrunk) by a distance along its face normals, written to a
// solid file and drawn or made to replace its item; and the clash test of
// two items' solids (or the validity test of one), its verdict stored in a
// numeric variable.
#pragma once
#include <cstdint>

struct ItemRecord;

// Offsets a placed copy of the item's solid and writes it to name; replace
// 0 draws it, otherwise it replaces the item. 1 done; 0 after the message.
int offset_item(ItemRecord *item, const char *name, int length, double distance, int replace);

// The clash verdict of the solids of items a and b (the validity test when
// they are the same item), with the offset distance, kind and mode of the
// clash test. 1 done with *verdict; 0 after the message.
int check_interference(ItemRecord *a, ItemRecord *b, double distance, int kind, int mode, int32_t *verdict);

extern "C" {
// OFFSET name = layer, distance [, r]: "Syntax error" without exactly two
// numbers.
void solid_offset(void);
// INTERFERENCE layer, layer [, distance, kind, mode] [, i=variable]:
// "Syntax error" without two or five numbers.
void solid_interference(void);
}
