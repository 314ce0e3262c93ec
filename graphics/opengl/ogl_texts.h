// Texts of the OpenGL renderer: the glyph display lists made from FreeType
// glyphs of faces that fontconfig chooses (bitmap glyphs of character codes
// 0..255 at list names 1..256; outline glyphs of font slot k, tessellated
// with GLU, at k x 256 + 1 .. k x 256 + 256), the table of outline texts
// that belong to text items and stay across passes, and the table of
// bitmap texts of one pass, both drawn over the model at the end of a pass.
// Character codes are Latin-1.
#pragma once

#include <string>

constexpr int kTextChars = 135;       // characters a text entry holds
constexpr int kBitmapTexts = 100;     // bitmap texts a pass keeps
constexpr int kFontSlots = 16;

// Builds the 256 bitmap glyph lists (package start); 1 done, 0 when no face
// could be loaded (texts then draw nothing).
int ogl_build_bitmap_glyphs();
// Executes the bitmap glyph lists of a text at the current raster position.
void ogl_call_bitmap_glyphs(const char *text, int length);
// Loads the outline glyph lists of a slot when it is not loaded; 1 loaded.
int OGL_loadFontOutlines(int slot);
int ogl_font_slot_loaded(int slot);
void OGL_deleteFontLists();

// An outline text of a text item, one entry per line (the line number
// counts from 0): added once per item and line (a second add of the same
// item id and line does nothing); texts longer than 135 characters are cut.
// view_mask: 4 bytes, bit n (most significant first) for view kind n.
void OGL_addOutlineText(int slot, const double position[3], const char *text, int length, int pen, double height,
                        double width_factor, double angle, int item_id, const unsigned char view_mask[4], int line);
// A text of this pass at a raster position (at most 100 a pass).
void OGL_addBitmapText(const double position[3], const char *text, int length, int pen);
// Forgets every line of the item's outline texts.
void OGL_forgetTextObject(int item_id);
int OGL_hasOutlineText(int item_id, int slot);
int OGL_getOutlineTextCount();
// Draws the outline and the bitmap texts over the model.
void OGL_displayAnnots();
void ogl_outline_texts_clear();
void ogl_bitmap_texts_clear();
// Both tables emptied.
void ogl_texts_clear();
