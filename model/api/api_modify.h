// The by-reference item modifiers: the item a selector names gets new
// values in place, given as the creation function of its type takes them
// (without the id out). Its id, place in the chain, indexes, joins and
// attributes stay; its layer, its fixed part and its arrays become those
// the values describe, and display values that are given replace attribute
// slot 3. Each sets its error flag to 1 and returns 0 when the item is
// missing or of another type, or the values are invalid (the surface
// modifier sets 2 for a degenerate surface, as addsur does).
#pragma once

struct ItemRecord;

extern "C" {
int modif_annot_ref(const int *selector, const double position[3], const int *layer, const int *occurrence,
                    const double *angle, const double *height, const double *width, const int *pen, const int *font,
                    const int *text_flags, const int *anchor, const int *lines, const int *lengths, const char *text,
                    int *error);
int modif_dim_ref(const int *selector, const int *layer, const double arrows[2], const double values[2],
                  const double points3[9], const double points4[12], const double text_pos[3],
                  const double text_values[3], const int *word, const int *flags, const int pens[3],
                  const int arrow_words[2], const int *font, const int *text_flags, const int *anchor,
                  const int *lines, const int *lengths, const char *text, int *error);
int modif_surface_ref(const int *selector, const int *layer, const int *count, const int *vertices,
                      const double normal[3], const int *flags, const int *style, const int display[2], int *error);
int modif_solid_ref(const int *selector, const int *layer, const int *count, const double normal[3],
                    const int *vertices, const int *edge_flag, const int *pen_mode, const int *style,
                    const double direction[3], const double *depth, const int *flag, const int *pens,
                    const int display[2], int *error);
int modif_irregular_ref(const int *selector, const int *layer, const int *count, const double normal[3],
                        const double second[3], const int *first_polygon, const int *second_polygon,
                        const int *edge_flag, const int *pen_mode, const int *style, const int *flag, const int *pens,
                        const int display[2], int *error);
// A vector series never joins the series before it here: the item keeps
// exactly the points given.
int modif_vecser_ref(const int *selector, const int *layer, const int *count, const int *points, const int *pen,
                     const int *flag, const double start[3], const double end[3], int *error);
// The four modifiers above by value, for the program's own calls.
int modify_surface_item(int selector, int layer, int count, int vertices, const double normal[3], int flags, int style,
                        const int display[2], int *error);
int modify_solid_item(int selector, int layer, int count, const double normal[3], int vertices, int edge_flag,
                      int pen_mode, int style, const double direction[3], double depth, int flag, int pens,
                      const int display[2], int *error);
int modify_irregular_item(int selector, int layer, int count, const double normal[3], const double second[3],
                          int first_polygon, int second_polygon, int edge_flag, int pen_mode, int style, int flag,
                          int pens, const int display[2], int *error);
int modify_vector_series_item(int selector, int layer, int count, int points, int pen_word, int flag,
                              const double start[3], const double end[3], int *error);
// The g-dimension's values as add_gdim takes them (references as items).
int modif_gdim_ref(const int *selector, const int *kind, ItemRecord *const refs[4], const int elements[4],
                   const double text_pos[3], const double values[7], const int *layer, const double *arrow_size,
                   const int *anchor, const int *occurrence, const int *pen, const int modes[2], const int *font_word,
                   const int *text_length, const char *text, int *error);
}
