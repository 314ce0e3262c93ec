// The utility's sixteen stroke-font slots, the FONT command that fills
// them, and stroke text: a text string turned into strokes of a font.
// Fonts are the system's .FNT files, read and checked by the same reader
// the main program uses; slot 1 starts with the program's own font so
// that texts draw without a FONT command.
#pragma once
#include <string>

constexpr int kPlotFontSlots = 16;

// Empties every slot, then puts the program's own font into slot 1.
void font_slots_reset();
// The slot's file (empty when none).
const std::string &font_slot_name(int slot);
// Checks a font file and enters it in the slot; 0 done, else the reader's
// status (the reason printed).
int font_slot_load(int slot, const std::string &name);
// The FONT command on the rest of the line.
void cmd_font();
// The software font texts are drawn with (1..16).
int &current_stroke_font();
// Draws length characters at origin (drawing centimetres) along angle
// (radians), cells height by width; strokes above 1 draw thick strokes
// spaced by spacing. The pen is left at the end of the text.
void stroke_text(const double origin[2], const char *text, double angle, double height, double width, int length,
                 double spacing, int strokes);
