// The DXF reader of the drawing database: an ASCII drawing (R12 or later)
// split into its group pairs and read into a Database. The records are
// taken whole, so that every group of an entity (visibility, extrusion,
// text codes) stays with it: the layer, text style and dimension style
// tables, the blocks with their entities, and model space. Paper-space
// entities go to the paper space. Texts arrive in the program's code page
// 1252: decoded from UTF-8 from R2007 on, from the header's $DWGCODEPAGE
// before. A binary drawing, an unreadable file, a line where a group code
// belongs that holds none, a count that the rest of the file cannot hold,
// or a file that ends before its EOF record raises KitError; the database
// is then left half filled and the caller drops it.
#pragma once

#include <string>

#include "exchange/dxf/kit/kit_database.h"

namespace kit {

struct ReadInfo {
    std::string version;  // $ACADVER, "AC1009"; empty when the header has none
    bool tables_only = false;  // set by the caller: the blocks and entities are passed over
};

void read_dxf(const std::string &path, Database &db, ReadInfo &info);

// The values of an entity by group code: the first of a code (or the
// fallback) and all of a code in their order.
double group_real(const std::vector<GroupValue> &v, int code, double fallback);
long group_int(const std::vector<GroupValue> &v, int code, long fallback);
std::string group_text(const std::vector<GroupValue> &v, int code, const std::string &fallback);
bool group_has(const std::vector<GroupValue> &v, int code);

}  // namespace kit
