// Inventories of the submodel items of a model and the replacement of the
// model file they refer to: the parameter blocks that ITEMISE, QUANTIFY and
// REPLACE fill, the listing worker (one line per distinct file and scale,
// or per instance) and the replacement worker.
#pragma once

#include <string>
#include <vector>

// The block of ITEMISE and QUANTIFY.
struct InventoryParams {
    int mode = 0;               // 1 partition, 2 the workspace, 3 a named model file
    int partition = 0;          // the partition form was given
    std::string model_file;     // source model file (".mod" added), empty for none
    std::string data_file;      // output data file (".dat" added), empty: the message area
    std::string names;          // name patterns, upper-cased, each followed by a blank
    int attribute[10] = {};     // attribute numbers 1..10 selected (ITEMISE)
    int attributes_given = 0;
    // Scale factors are compared and listed by their absolute values.
    int absolute_scale = 0;
};

// The block of REPLACE.
struct ReplaceParams {
    std::string old_name;       // lower-cased, ".mod" added when it has no extension
    std::string new_name;       // (as the names of submodels are kept)
    int p_flag = 0, g_flag = 0;
};

InventoryParams &inventory_params();
ReplaceParams &replace_params();

// The 66-character limit of an instance's attribute text.
constexpr int kAttributeTextMax = 66;

extern "C" {
// Lists the submodels of the source the block names: kind 1 one line per
// distinct file name and scale with the number of instances (names equal
// only when equal in full), kind 2 one line per instance with its position,
// scale, rotation angle and selected attribute texts; lines in ascending
// order of the names compared as signed 32-bit words of four characters
// each (first character lowest). The lines go to the data file when one is
// named, else to the message area. IF-yes 1 when something was listed;
// nothing found: message (1, 47), IF-yes -1 and IF-error 3. A source file
// that cannot be read is reported with its name (IF-error 3).
void submodel_list_write(int kind);
// Makes the submodels of the selection that refer to the old model file
// (or, with the new name only, every submodel of the partition) refer to
// the new one, prints the count changed and redraws. Without a new name
// nothing happens.
void submodels_replace_named(void);

// The attribute text of an item: for each of the count numbers (1..10) the
// text of attribute slot number + 5 (at most 50 characters) as a blank, an
// apostrophe, the text and an apostrophe; a slot without text gives an
// empty pair. The first entry that does not fit the capacity ends the text.
// *length receives the length written (the output is not terminated).
void attribute_texts_pack(int count, const int *numbers, const void *item, char *out, int capacity, int *length);
}

// Whether two blank-padded names are in ascending order: compared as signed
// 32-bit words of four characters each, the first character in the lowest
// byte; the first differing word decides, a shorter name sorts first when
// the other begins with it.
bool submodel_name_before(const std::string &a, const std::string &b);
