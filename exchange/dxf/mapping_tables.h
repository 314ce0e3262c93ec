// The four mapping tables of the DWG/DXF exchange: layer numbers, dash
// numbers, fonts and hatches of the model against the names a drawing
// gives them, each read from the text file a setting names (TABLAYER,
// TABDASH, TABFONT, TABHATCH) at every export and import. The long form of
// the dash file may also set the program's dash patterns.
#pragma once

#include <string>
#include <vector>

constexpr int kMapTableMax = 1024;
constexpr int kMapNameMax = 131;

struct LayerMapRecord {
    std::string name;
    int number = 0;
    int colour = 1;
};
struct DashMapRecord {
    std::string name;
    int number = 0;
};
struct FontMapRecord {
    std::string name;  // upper-cased, trailing blanks and tabs removed
    int number = 0;
};
struct HatchMapRecord {
    std::string name;
    int first = 0;  // kept, not used
    int number = 0; // the lookup key
    int last = 0;
    double real[3] = {1, 1, 1};
};

template <typename R>
struct MapTable {
    bool present = false;
    std::vector<R> records;
};

MapTable<LayerMapRecord> &layer_map_table();
MapTable<DashMapRecord> &dash_map_table();
MapTable<FontMapRecord> &font_map_table();
MapTable<HatchMapRecord> &hatch_map_table();

// What the readers take from the settings of the run that reads them.
struct MappingOptions {
    int message_level = 0;       // 2 or 4: a missing file is reported
    int colour_by_layer = 0;     // the layer file's third column is read
    int tabdash_new_format = 0;  // the dash file's long form
    int set_velko_dash = 0;      // with the long form, the dash patterns are set
};
MappingOptions &mapping_options();

// Empties the tables and sets the options back (tests).
void mapping_tables_reset();
// Reads the layer, dash (with its patterns) and font tables afresh, as an
// export or import starts: the old records go, the layer table counts as
// present even when its file is missing.
void mapping_tables_reload();

extern "C" {
void tablayer_read(void);
void tabdash_read(int set_patterns);
void tabfont_read(void);
void tabhatch_read(void);
int tablayer_find(const char *name);
int tabdash_find(const char *name);
int tabfont_find(const char *name);
// The linetype pattern of a dash number: count, length and 12 dashes
// (dash, gap, dash, gap with their signs).
void dash_pattern_get(int dash, int *count, double *length, double dashes[12]);
}
