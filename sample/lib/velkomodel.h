/* The C interface of the static model library libvelkomodel.a: a program
 * links that one archive and builds, reads and writes model files with the
 * same item store and model-file code as velko-occ, without the command
 * language, the display or the windows.
 *
 * The archive holds C++ code: a C program is linked with the C++ and maths
 * run-times after it,
 *     cc myprog.c -I/usr/local/include -L/usr/local/lib -lvelkomodel -lstdc++ -lm
 * (or with a C++ compiler driver, which adds them itself).
 *
 * Conventions: scalars pass by value, arrays and results by pointer.
 * Functions that succeed or fail return 1 for success and 0 for failure;
 * status results are 0 (done), -1 (nothing could be read) and -2 (reading
 * or writing failed after it had started). Angles are in radians.
 *
 * File names are character buffers with a length: the library completes a
 * name in the caller's buffer (the default extension, then a comma as the
 * terminator), so a buffer needs room for five more characters. Names of 80
 * characters or more, with their extension, are refused.
 *
 * Points are three doubles (x, y, z); "count points" arrays hold 3 * count
 * doubles. Pen words pack a pen number, a dash and a thickness
 * (lib_pen_pack). Items are opaque: struct ItemRecord is the item store's
 * record.
 */
#ifndef VELKOMODEL_H
#define VELKOMODEL_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

struct ItemRecord;

/* ---- start-up and model files ---------------------------------------- */

/* Starts the library: the settings (velko.ini in $VELKO_HOME or
 * ~/.config/velko/), the file layer and its units. 1 done, 0 failed. Not
 * needed before the other calls: the file layer starts itself on first use;
 * after lib_init the environment lookup also reads the settings. */
int lib_init(void);
/* Prints " Velko library 4.0.0\n". */
void lib_print_version(void);
/* Reads (mode "r") or writes (mode "w") a model file. name holds *length
 * characters; the name is completed in place (".mod," appended and *length
 * raised by 4 when it has no extension, otherwise a comma put after it).
 * "r": the file's items become the current model (the model held before is
 * released) and *first_item its first item; *status -1 when no item could
 * be read, -2 when reading failed after some. "w": every item of the
 * current model is written, with the points of the point table in the
 * header; on success the model is released. The old file is replaced
 * whole or left as it was; *status -2 when the file cannot be made or
 * written (the model then stays). Any other mode only completes the name.
 * Returns 1 when *status is 0. */
int lib_model_open(char *name, int *length, const char *mode, struct ItemRecord **first_item, int *status);
/* Frees the current model. */
void lib_model_release(void);
/* Frees the chain that begins at *chain (one made by lib_submodel_expand,
 * or the current model) and sets *chain to null. */
void lib_chain_free(struct ItemRecord **chain);
/* The item after item and its signed type in *type; null and type 0 at the
 * end of the chain or for a null item. */
struct ItemRecord *lib_item_next(struct ItemRecord *item, int *type);
/* The item's signed type code (negative: joined to the item before); 0 for
 * null. */
int lib_item_type(const struct ItemRecord *item);
/* The last item of the chain from item; null for null. */
struct ItemRecord *lib_chain_last(struct ItemRecord *item);
/* As lib_chain_last; when the chain is the current model the adders then
 * extend it after that item (they always do: kept for callers that ask). */
struct ItemRecord *lib_chain_last_current(struct ItemRecord *item);
/* The items of the model file that a submodel item (type 10) names, placed
 * by the item (origin, scale factors, axes) and given its layer, pen edit
 * and fill and render numbers, as a new chain in *chain (null when the file
 * holds no item). name is not read: a blank is put after its *length
 * characters. 1 and status 0 done; 0 and status -2 when the item is no
 * submodel or its file cannot be read or placed. */
int lib_submodel_expand(struct ItemRecord *item, char *name, int *length, struct ItemRecord **chain, int *status);
/* lib_submodel_expand, then the new chain linked after *tail and *tail
 * moved to its last item (unchanged when nothing was read). When *tail is
 * the last item of the current model the items join the model (with ids);
 * otherwise they stay a chain of their own, freed with lib_chain_free. */
void lib_submodel_append(struct ItemRecord *item, char *name, int length, struct ItemRecord **tail, int *status);
/* Opens an ASCII item list (".asc"), a DXF file (".dxf") or an IGES file
 * (".igs") with the C mode (text mode for the first two); the name is
 * completed in place as above. Null after a message when it cannot be
 * opened. */
FILE *lib_ascii_open(char *name, int *length, const char *mode);
FILE *lib_dxf_open(char *name, int *length, const char *mode);
FILE *lib_iges_open(char *name, int *length, const char *mode);
int lib_file_close(FILE *file);
/* The bytes that the model's item records and blocks take. */
void lib_memory_used(long long *bytes);

/* ---- item creation ---------------------------------------------------- */
/* Every adder takes the item type first (negative: join the new item to the
 * item before it, when an id pointer is given) and returns the new item's
 * id through its last argument; 1 made, 0 not. Per-point pen arrays hold
 * one pen word a point. A display pair (two ints, may be null) goes to
 * attribute slot 3 when either value is non-zero. An annotation's
 * occurrence word names the views it shows in (bit n-1 for view kind n);
 * 0 stands for every view. */
int lib_add_surface(int type, const double normal[3], int layer, int count, const double *points, const int *pens,
                    int surface_style, int surface_flags, const int *display, int *id);
int lib_add_solid(int type, const double normal[3], int count, const double *points, const int *pens,
                  const double direction[3], double height, int layer, int edge_flag, int pen_mode, int style,
                  int flag, const int *second_pens, const int *display, int *id);
int lib_add_vector(int type, int layer, int count, const double *points, const int *pens, int series_flag, int *id);
int lib_add_pipe(int type, int layer, const double start[3], const double end[3], const double vector[3],
                 double size1, double size2, int word1, int word2, int pen_word, int continuation,
                 const int *display, int *id);
int lib_add_bend(int type, int layer, const double p1[3], const double p2[3], const double p3[3],
                 const double p4[3], const double p5[3], const double p6[3], const double p7[3], double size1,
                 double size2, int pen_word, const int *display, int *id);
int lib_add_tee(int type, int layer, const double p1[3], const double p2[3], const double p3[3], double size1,
                double size2, int pen_word, const int *display, int *id);
int lib_add_annotation(int type, int layer, const double position[3], double angle, double height,
                       double aspect, int justification, int pen_word, int style_high, int style_low,
                       int occurrence, int lines, const int *lengths, const char *text, int *id);
int lib_add_arc(int type, int layer, const double centre[3], const double start_dir[3], const double normal[3],
                double radius, double sweep, int pen_word, int *id);
int lib_add_irregular(int type, int layer, const double normal[3], const double second[3], int count,
                      const double *bottom, const int *bottom_pens, const double *top, const int *top_pens,
                      const int *third_pens, int flag, int edge_flag, int pen_mode, int style, int display, int *id);
int lib_add_point(int type, int layer, const double point[3], int pen, int marker, int *id);
int lib_add_line(int type, int layer, const double point[3], const double direction[3], int pen_word, int *id);
/* A submodel (type 10) that refers to the model file name (name_length
 * characters): placed at origin, scaled by scale when scale_flag is set and
 * turned by the rows of axes when axes_flag is set; the box corners are
 * replaced by the file's own box when it can be read. fill_word holds
 * render number x 256 + fill number. Type 14 (solid instances) needs the
 * solid modeller, which the library does not carry: it fails. */
int lib_add_submodel(int type, int layer, const double origin[3], int scale_flag, const double scale[3],
                     int axes_flag, const double axes[9], int pen_word, int fill_word, int unused1, int unused2,
                     const char *name, int name_length, const double corner1[3], const double corner2[3], int flag,
                     int *id);
/* A dimension: arrows (two reals), two values, three points, four points,
 * the text position, text angle, height and width factor, a word, the flag
 * word (bit 0: the text lines are stored), the pens of lines, second lines
 * and texts, two arrow words, font, text flags, anchor and the text. */
int lib_add_dimension(int type, int layer, const double arrows[2], const double values[2], const double points3[9],
                      const double points4[12], const double text_pos[3], const double text_values[3], int word,
                      int flags, const int pens[3], const int arrow_words[2], int font, int text_flags, int anchor,
                      int lines, const int *lengths, const char *text, int *id);

/* Sets attribute slot 1..15 of the item made last to count values of kind
 * 1 (text bytes), 2 (ints) or 3 (doubles). 1 done, 0 failed. */
int lib_set_attribute(const void *values, int slot, int kind, int count);
/* Render number of the item made last; 0 after a message when it fails. */
int lib_set_render_pattern(int ignored, int pattern);
/* The item's bounding box (both corners zero when it has none). */
void lib_item_box(const struct ItemRecord *item, double min[3], double max[3]);

/* width * (count + 1) elements of 4 bytes (kind 1), 8 bytes (kind 2) or 1
 * byte (any other kind): the spare element lets callers count from 1. Null
 * after a message when memory runs out. */
void *lib_array_alloc(int kind, int count, int width);
void *lib_array_realloc(void *array, int kind, int count, int width);
void lib_array_free(void *array);
/* The pen word of pen, dash and thickness (0..255 each; -1 for a negative
 * pen), stored in *word and returned; and its parts back. */
int lib_pen_pack(int *word, int pen, int dash, int thickness);
void lib_pen_split(int word, int *pen, int *dash, int *thickness);
void lib_pen_decode(int word, int *pen, int *dash, int *thickness);
/* The older pen word: pen + 16 * dash + 256 * thickness. */
int lib_pen_pack_old(int *word, int pen, int dash, int thickness);
/* half = code / 2, remainder = code % 2 (signs kept). */
void lib_code_halve(int code, int *remainder, int *half);
/* The 4-byte words a text of n characters takes: 2 below 5, else
 * (n - 1) / 4 + 2. */
int lib_text_words(int n);

/* ---- point table ------------------------------------------------------ */
/* Stores a point under its number (replacing one of that number); the
 * writer puts the table's points into the model file's header. 1 done, 0
 * when the table cannot grow. */
int lib_points_insert(int number, const double point[3]);
/* The number of points in the table and point k (0-based, in number
 * order): 1 with its number, 0 outside the table. */
int lib_points_count(void);
int lib_points_get(int k, int *number, double point[3]);
/* Empties the table. */
void lib_points_clear(void);

/* ---- file names, name lists, messages --------------------------------- */
void lib_path_base_name(const char *path, char *result);
/* result gets at least 96 bytes; 0 (result empty) when the component is
 * too long. */
int lib_file_stem(const char *name, int length, char *result);
void lib_strip_extension(const char *source, char *result);
/* Translates a library file name (ended by a comma) into the host path, in
 * place; name holds at least 256 bytes. */
void lib_file_host_name(char *name);
int lib_seen_names_add(const char *name);
int lib_pending_names_add(const char *name);
int lib_pending_names_pop(char *name, int *length);
void lib_names_clear(void);
/* The text of numbered message (group, number); text gets 81 bytes. */
void lib_message_text(int group, int number, char *text);
void lib_print_int(int value);
void lib_print_text_int(const char *text, int ignored, int value);
void lib_print_real(double value);

/* ---- geometry --------------------------------------------------------- */
double lib_deg_to_rad(double degrees);
double lib_rad_to_deg(double radians);
void lib_vec_rot90(const double in[3], double out[3]);
void lib_unit_dir(const double from[3], const double to[3], double out[3]);
double lib_arc_from_angles(const double centre[3], double radius, double start_angle, double end_angle,
                           double start[3], double end[3], double normal[3], double start_dir[3]);
void lib_point_angle(int flag, const double centre[3], const double point_a[3], const double point_b[3],
                     double *radians, double *degrees);
/* 1 when each of the *n points (point k starting *stride 4-byte words after
 * the first) lies inside the current view box; 1 for *n <= 0. */
int lib_points_in_view(const double *points, const int *n, const int *stride);
/* The whole-model box of the current model: status 0 when an item gave a
 * box, 1 when none did. */
void lib_model_box(double max[3], double min[3], int *status);
/* Maps the box of the two corners through a 4 x 4 matrix (rows): first
 * becomes the minimum, second the maximum corner of the mapped box. */
void lib_bbox_transform(const double matrix[16], double first[3], double second[3]);

/* ---- model-file cache (pseudo-units from 33) --------------------------- */
/* Whole model files held in memory, found by name (compared in lower case,
 * ".mod" added when there is no extension) and read by their pseudo-unit
 * (entry index + 33). Off until lib_cache_init; lib_cache_set_capacity
 * sets the entries the next lib_cache_init makes (1 done, 0 when the table
 * cannot be made: the cache stays off). */
void lib_cache_set_capacity(int n);
void lib_cache_set_size_limit(int n);
int lib_cache_init(void);
void lib_cache_disable(void);
void lib_cache_flush(void);
int lib_cache_free_slot(void);
int lib_cache_find(const char *name, int *unit);
int lib_cache_load(const char *name, int *unit);
int lib_cache_read(int unit, void *buffer, int n, int *status);
void lib_cache_rewind(int unit);
void lib_cache_open(const char *name);
void lib_cache_release(const char *name);
void lib_cache_purge(const char *name);
void lib_cache_dump(void);

/* ---- item readers ----------------------------------------------------- */
/* Each copies an item's fields into the caller's outputs and returns 1;
 * the caller picks the reader that fits the item's type and sizes the
 * arrays (count points, count pen words). Layers come back 1-based. Flags
 * words are split as their readers say. */
int lib_read_vector(const struct ItemRecord *item, int *pens, double *points, int *count_word, int *count);
int lib_read_arc(const struct ItemRecord *item, int *layer, int *pen_word, double *sweep, double *degrees,
                 double *radius, double centre[3], double normal[3], double start_dir[3], double start[3],
                 double end[3]);
/* flags = flags word, style = flags / 8, low_flags = flags % 8. */
int lib_read_surface(const struct ItemRecord *item, double normal[3], int *pens, double *points, int *flags,
                     int *style, int *low_flags, int *count);
/* style = flags >> 3; bit1 (further pens present), bit2, bit0; combined =
 * flags without bit 0 and bits 1, 2 moved down. second_pens only with
 * bit 1 (may be null otherwise). */
int lib_read_solid(const struct ItemRecord *item, double normal[3], double direction[3], double *height, int *style,
                   int *pens, int *second_pens, double *points, int *bit1, int *bit2, int *bit0, int *combined,
                   int *count);
int lib_read_irregular(const struct ItemRecord *item, double normal[3], double second[3], int *style, int *bit2,
                       int *bit1, int *bit0, double *bottom, double *top, int *bottom_pens, int *top_pens,
                       int *third_pens, int *combined, int *count);
int lib_read_pipe(const struct ItemRecord *item, int *layer, double start[3], double end[3], double vector[3],
                  double *size1, double *size2, int *word1, int *word2, int *pen_word);
int lib_read_bend(const struct ItemRecord *item, int *layer, double points[21], double *size1, double *size2,
                  int *pen_word);
int lib_read_tee(const struct ItemRecord *item, int *layer, double points[9], double *size1, double *size2,
                 int *pen_word);
/* Submodels and solid instances: the placement, its words split, and the
 * object's file name followed by a blank (name gets name_length + 2
 * bytes); with base_name not null also the base name of the file's host
 * path (at least 256 bytes). */
int lib_read_placement(const struct ItemRecord *item, double origin[3], double scale[3], int *rotation_word,
                       int *rotation_flag, int *instance, double matrix[9], double first[3], double second[3],
                       int *scale_word, int *scale_half, int *scale_flag, int *pen_word, int *word, int *word_high,
                       int *word_low, int *name_length, char *name, char *base_name);
/* occurrence: the views the text shows in; font = font_word / 256. */
int lib_read_annotation(const struct ItemRecord *item, double position[3], double *angle, double *height,
                        double *aspect, int *occurrence, int *font_word, int *font, int *style_bit0, int *style_bit1,
                        int *justification, int *pen_word, int *lengths, int *lines, char *text);
int lib_read_point(const struct ItemRecord *item, int *layer, double point[3], int *pen, int *marker);
int lib_read_line(const struct ItemRecord *item, int *layer, double point[3], double direction[3], int *pen_word);
/* The box of the chain that begins at first (both corners zero and status
 * untouched for null): status 0 when an item gave a box, 1 when none did. */
void lib_read_model_box(const struct ItemRecord *first, double max[3], double min[3], int *status);
/* Attribute slot n (from 0): its values copied into buffer; -1 when the
 * item has no attributes, else 1 (nothing copied for an absent slot). */
int lib_read_attribute(const struct ItemRecord *item, void *buffer, int n);
/* The named points numbered low..high (high < 1: no upper bound) of a model
 * file's header, read into the point table; a new array (lib_array_free) of
 * *count records of 32 bytes (x, y, z, number), or null. */
void *lib_read_named_points(int ignored, char *name, int length, int low, int high, int *count);
/* A dimension's text with its measured value put in for the first "#" of
 * a line stored with a negative length: lines, lengths and text (at most
 * text_size bytes, zero-terminated). 1 done, 0 failed. */
int lib_read_dimension_text(const struct ItemRecord *item, double *value, int *lines, int *lengths, char *text,
                            int text_size);

#ifdef __cplusplus
}
#endif

#endif
