// The tile definitions of tile-filled polygons (TILE) and the colour table
// of red, green and blue percentages (COLOUR), with their listings and the
// HP-GL/2 palette instructions built from the colours.
#pragma once
#include <string>

constexpr int kTiles = 15;
constexpr int kColourEntries = 257;  // 0 the background, 1..256

struct TileDefinition {
    int number = -1;  // -1 undefined, -2 named, 0 or more a hardware pattern
    std::string name;
    int colours = 0;  // background * 256 + foreground
};

struct ColourEntry {
    int rgb[3] = {-1, -1, -1};  // percentages; red -1: undefined
    int extra[3] = {};
};

struct ColourTables {
    TileDefinition tiles[kTiles + 1];
    ColourEntry colours[kColourEntries];
};

ColourTables &colour_tables();
void colour_tables_reset();
// Entries 0..255 undefined (RESET COLOR).
void colour_table_undefine();

void cmd_tile(int list);
void cmd_colour(int list);
// "PC" instructions for every defined colour 1..255.
std::string hpb_palette_string();
// The colour as the device operations read it: percentages, -1 undefined.
void colour_table_get(int number, float *red, float *green, float *blue);
