/* The by-reference item interface that plug-ins build against: creating
 * items, walking the model, item lists, deletion, inquiry, and the view
 * getters. Every argument is a pointer (except where a comment says "by
 * value"); the last argument of most functions is an error flag that the
 * function sets to 0 and then to 1 when the operation failed. Variable-length
 * results are kernel arrays that the caller frees with mafree. The functions
 * are resolved from the running program when the plug-in is loaded.
 * Plain C, so that C and C++ plug-ins can include it. */
#ifndef VELKO_API_H
#define VELKO_API_H

#ifdef __cplusplus
extern "C" {
#endif

struct ItemRecord; /* an item of the model (opaque) */
struct ItemList;   /* an item list (opaque) */

/* Output: printf-style, one message line per newline. */
int vel_printf(const char *format, ...);

/* Kernel arrays. */
void maallc(const int *element_size, const int *count, int *handle, int *status);
void mafree(const int *handle);
void mastor(const int *handle, const int *first, const int *count, const void *data);
void maretr(const int *handle, const int *first, const int *count, void *data);

/* Item creation: the id of the new item in *id; layers are 1-based. */
/* A line is unbounded: a point on it and its direction (a unit vector). */
int addlin(const int *layer, const int *pen, int colour, const double point[3], const double direction[3], int *id,
           int *error);
int addarc(const int *layer, const double centre[3], const double start_dir[3], const double normal[3],
           const double *radius, const double *sweep, const int *pen, int *id, int *error);
int addpoi(const int *layer, const int *pen, const int *marker, const double position[3], int *id, int *error);
int addann(const double position[3], const int *layer, const int *occurrence, const double *angle,
           const double *height, const double *width, const int *pen, const int *font, const int *text_flags,
           const int *anchor, const int *lines, const int *lengths, const char *text, int *id, int *error);
int adddim(const int *layer, const double arrows[2], const double values[2], const double points3[9],
           const double points4[12], const double text_pos[3], const double text_values[3], const int *word,
           const int *flags, const int pens[3], const int arrow_words[2], const int *font, const int *text_flags,
           const int *anchor, const int *lines, const int *lengths, const char *text, int *id, int *error);
int addsur(const int *layer, const int *count, const int *vertices, const double normal[3], const int *flags,
           const int *style, const int display[2], int *id, int *error);
int addsol(const int *layer, const int *count, const double normal[3], const int *vertices, const int *edge_flag,
           const int *pen_mode, const int *style, const double direction[3], const double *depth, const int *flag,
           const int *pens, const int display[2], int *id, int *error);
int addirr(const int *layer, const int *count, const double normal[3], const double second[3],
           const int *first_polygon, const int *second_polygon, const int *edge_flag, const int *pen_mode,
           const int *style, const int *flag, const int *pens, const int display[2], int *id, int *error);
int addpip(const int *kind, const int *layer, const double start[3], const double end[3], const double vector[3],
           const double *size1, const double *size2, const int *word1, const int *word2, const int *pen,
           const int display[2], const int *continuation, int *id, int *error);
int addben(const int *layer, const double points[21], const double *size1, const double *size2, const int *pen,
           const int display[2], int *id, int *error);
int addtju(const int *layer, const double points[9], const double *size1, const double *size2, const int *pen,
           const int display[2], int *id, int *error);
int addvec(const int *layer, const int *count, const int *points, const int *pen, const int *flag,
           const double start[3], const double end[3], int *id, int *error);
int addufo(const double origin[3], const int *layer, const int *scale_flag, const double scale[3],
           const int *axes_flag, const double axes[9], const int *pen, const int *flag, const int *integer,
           const int *name_length, const char *name, double box[6], const int display[2], const int *solid_id,
           int *id, int *error);
int addmod(const double origin[3], const int *layer, const int *scale_flag, const double scale[3],
           const int *axes_flag, const double axes[9], const int *pen, const int *name_length, const char *name,
           double box[6], const int *integer, const int *flag, const int *expand, const int *option, int *id,
           int *second_id, int *error);
/* After creating items: nothing when none was created since the last chain
 * mark; else the change is noted for undo and the model marked modified,
 * and with *redraw non-zero the new items are drawn (with *active_only
 * non-zero too in one pass over the new items, else into every viewport). */
void updstk(const int *redraw, const int *active_only);

/* Hidden-line and shaded drawings of the view (selection 3, 4, 5 or 7 with an
 * index name): *count the bytes used, *seconds the time taken. */
int hidden_line_ref(const int *kind, const int *name_length, const char *name, const int *pen_given,
                    const int *pen_word, const int *alg, const int *tiles_x, const int *tiles_y, const int *app,
                    const double *pix, int *count, double *seconds, int *error);
int shade_ref(const int *kind, const int *name_length, const char *name, const int *lighting, const int *perspective,
              const int *alg, const int *app, const double *pix, int *count, double *seconds, int *error);

/* Hidden-line and shaded drawings of a set of items in the current view,
 * drawn over the picture: hidden_line_items_ref draws the items of *list
 * (or, with a null list, of the named index data, *length bytes) with the
 * hidden parts removed: *first 1 draws them in the pen word *second, record1
 * (two ints, or null for one) the tiles across and down, *third 1 the
 * polygon method, *fourth segments per full circle (0 no bound), *value the
 * chord precision in pixels; record2 is not read. hidden_line_list_ref
 * shades the items of *list: *first 1 draws their edges over the shading,
 * *second 1 the polygon method, *flag 1 that method for shaded faces too,
 * *integer and *value as above; record and data are not read. Both give the
 * bytes used in *out1 and the milliseconds in *out2. */
int hidden_line_items_ref(const int *first, const int *second, struct ItemList **list, void *record1,
                          void *record2, void *data, const int *length, const int *third, const int *fourth,
                          const double *value, int *out1, int *out2, int *error);
int hidden_line_list_ref(const int *first, const int *second, struct ItemList **list, void *record,
                         const int *flag, void *data, const int *integer, const double *value, int *out1, int *out2,
                         int *error);

/* The members of an index: *kind 3 PARTITION, 4 BACKGROUND, 5 FOREGROUND
 * (PARTITION when FOREGROUND has none), 6 FOREGROUND, 7 the named index
 * name (*count bytes); *flag 1 only members shown in the current
 * occurrence. *list gets a new item list of them (delete it with lisdel),
 * *record a new kernel array of their ids, one int each from element 1
 * (0 when none; free it with mafree), *members their number. *error 1 for
 * another kind, an index that does not exist or memory that runs out. */
int index_items_list_ref(const int *kind, const int *count, const char *name, const int *flag, int *members,
                         int *record, struct ItemList **list, int *error);

/* Item lists. */
struct ItemList *liscre(struct ItemList **list);
int lisadd(struct ItemList **list, struct ItemRecord **item, int *position);
int lislen(struct ItemList **list, int *count);
int lisdel(struct ItemList **list);

/* Moving items: the items of *list (when list and *list are given) or those
 * of selection mode *mode and *n (modes 1..10, 14 the item whose id is *n)
 * shifted by the vector, or turned by the 3 x 3 matrix (rows) about the
 * point; *check is the check flag of the item transform (null: 0). 1 done,
 * 0 at the first failure. */
int trans_shifit(const int *mode, const int *n, struct ItemList **list, const double shift[3], const int *check);
int trans_swivit(const int *mode, const int *n, struct ItemList **list, const double point[3], const double matrix[9],
                 const int *check);

/* Traversal of slots 1..6. */
int travin(const int *slot, const int *kind, const int *last_n, const int *count, const char *name,
           const int *filter, int *more, int *error);
int travnx(const int *slot, int *id, struct ItemRecord **item, int *type, int *layer, int *joined, int *continues,
           int *named_count, int *more, int *error);

/* Deletion, partitions, files, utilities. */
int dlitem(const int *mode, const int *ignored, const int *count, const char *name, int *error);
int paron(int *error);
int parlst(struct ItemList **list, int *error);
int polyop(const int *operand1, const int *operand2, const int *operation, struct ItemList **result1,
           struct ItemList **result2, int *error);
int modval(const int *word, int *layout, int *swapped, int *error);
void swbyte(void *buffer, const int *size, const int *count);
int getdat(char *text, int *length);

/* Inquiry by item selector (-id, or 1..6 for the current item of a slot). */
int inqlin(const int *selector, int *layer, int *pen, double point[3], double direction[3], int *has_attributes,
           int *error);
int inqarc(const int *selector, int *layer, double centre[3], double start_dir[3], double normal[3], double *radius,
           double *sweep, int *pen, int *has_attributes, int *error);
int inqpoi(const int *selector, int *layer, int *pen, int *marker, double position[3], int *has_attributes,
           int *error);
int inqsur(const int *selector, int *layer, double normal[3], int *count, int *vertices, int *hatch, int *flags,
           int display[2], int *has_attributes, int *error);
int inqser(const int *selector, int *layer, int *count, int *points, int *flag, int *has_attributes, int *error);
int inqpip(const int *selector, int *layer, double start[3], double end[3], double vector[3], double *size1,
           double *size2, int *word1, int *word2, int *pen, int display[2], int *has_attributes, int *error);
int inqext(const int *selector, int *layer, double normal[3], double direction[3], double *depth, int *count,
           int *vertices, int *pens, int *style, int *edge_bit, int *flag_bit, int display[2], int *has_attributes,
           int *error);
int inqirr(const int *selector, int *layer, double normal[3], double second[3], int *count, int *first_polygon,
           int *second_polygon, int *pens, int *style, int *edge_bit, int *flag_bit, int display[2],
           int *has_attributes, int *error);
int inqpbe(const int *selector, int *layer, double points[21], double *size1, double *size2, int *pen,
           int display[2], int *has_attributes, int *error);
int inqptj(const int *selector, int *layer, double points[9], double *size1, double *size2, int *pen,
           int display[2], int *has_attributes, int *error);
/* name must hold the file name's length + 1 bytes (a zero follows the name):
 * inqmuf_name_length gives that length first. */
int inqmuf(const int *selector, int *layer, double origin[3], int *scale_flag, double scale[3], int *axes_flag,
           double axes[9], double box[6], int *solid_id, int *pen, int *integer, int *flag, char *name,
           int *name_length, int display[2], int *has_attributes, int *error);
int inqmuf_name_length(const int *selector, int *length, int *error);
int inqann(const int *selector, int *layer, double position[3], double *angle, double *height, double *width,
           int *occurrence, int *font, int *text_flags, int *anchor, int *pen, int *lines, int *lengths, int *text,
           int *has_attributes, int *error);
int inqdim(const int *selector, int *layer, double arrows[2], double values[2], double points3[9],
           double points4[12], double text_pos[3], double text_values[3], int *word, int *flags, int pens[3],
           int arrow_words[2], int *font, int *text_flags, int *anchor, int *lines, int *lengths, int *text,
           int *has_attributes, int *error);
int item_type_name_ref(const int *selector, const int *trim, char *text, int *length, int *error);
int item_text_ref(const int *selector, const int *code, char *text, int *length, int *error);
int inq_attrib_ref(const int *selector, const int *slot, const int *capacity, void *buffer, int *count, int *kind,
                   int *error);
/* As inq_attrib_ref, with the error flag of the record-filling exports: set
 * to 1 on entry, cleared on success. */
int inq_attrib(const int *selector, const int *slot, const int *capacity, void *buffer, int *count, int *kind,
               int *error);
/* Records of placement items: the error flag is 1 on entry, 0 on success. */
int inq_profile(const int *selector, int *layer, double origin[3], double first[3], double second[3],
                int *scale_flag, double scale[3], int *axes_flag, double axes[9], int *shape_id, int *pen,
                int *count_word, int *has_attributes, int *error);
int inq_body(const int *selector, int *layer, double origin[3], double first[3], double second[3], int *scale_flag,
             double scale[3], int *axes_flag, double axes[9], int words[2], int *shape_id, int *pen, int *style,
             int *spare, int *has_attributes, int *error);
int inq_shell(const int *selector, int *layer, double origin[3], double first[3], double second[3],
              int *scale_flag, double scale[3], int *axes_flag, double axes[9], int words[2], int *shape_id,
              int *pen, int *style, int *spare, int *has_attributes, int *error);
int inq_surface(const int *selector, int *layer, double origin[3], double first[3], double second[3],
                int *scale_flag, double scale[3], int *axes_flag, double axes[9], int words[2], int *shape_id,
                int *pen, int *style, int *spare, int *has_attributes, int *error);
int inq_curve(const int *selector, int *layer, double origin[3], double first[3], double second[3],
              int *scale_flag, double scale[3], int *axes_flag, double axes[9], int *shape_id, int *pen,
              int *has_attributes, int *error);
int inqmem(int *used, int *free_bytes, int *limit);
/* The id of the first member of PARTITION; 0 with message (13, 13) (unless
 * messages are suppressed) when partitions are off or PARTITION is empty.
 * *status is always 0. */
int inq_itemHandle(int *status);
/* The eight placed corners of a submodel's or solid instance's box. */
int inq_instance_box_ref(const int *selector, double corners[24], int *error);
/* Item headers: by pointer (null: the first item of auxiliary chain B) or by
 * id (0: likewise). The point is a vector series' first point or a placement
 * item's origin; the file name of submodels and instances gets a blank
 * after it, so name must hold its length + 1 bytes. */
int inq_item_header_ref(struct ItemRecord **item, int *id, int *type, int *layer, int *joined, double point[3],
                        char *name, int *length, int *error);
int inq_item_by_id_ref(const int *id, int *type, int *layer, double point[3], char *name, int *length, int *error);
int inq_last_item_ref(int *id, int *type, int *count, int *error);
int inq_item_index_name_ref(const int *selector, const int *n, char name[16], int *length, int *error);
int item_in_named_index_ref(const int *selector, const char *name, const int *length, int *error);
int inq_piping_sizes_ref(const int *id, double *first, double *second, int *error);
/* The pens of an item: pens[0] its pen word (the first vertex's for
 * surfaces, solids, irregulars and vector series), for dimensions and
 * generic dimensions also the second and the text pen; *font the font number
 * (1-based) of texts, else 0; the per-edge pens as new kernel arrays of words
 * (surfaces and vector series one, solids a second with further pens,
 * irregulars both polygons' and the further pens), 0 where there are none;
 * the hatch number and the display values where the type has them. Free the
 * arrays with mafree. */
int inq_item_pens_ref(const int *selector, int pens[3], int *font, int arrays[3], int *hatch, int display[2],
                      int *error);
/* Points of an item by kind (1 own points, 2 far polygon or further points,
 * 3 text position, 4 directions); points must hold as many as the item
 * gives (a polygon's vertex count with the all flag). */
int inqvp(const int *selector, const int *kind, const int *all, double *points, int *count, int *second,
          int *error);
/* A generic dimension: points holds the two points its kind's evaluator
 * computes (kinds 1, 2, 3, 14; zero otherwise) and its own point; the text
 * comes as a kernel array of bytes (0 when empty). */
int inq_gdim(const int *selector, int *layer, double *arrow, double *gap1, double *gap2, double points[9],
             double *value1, double *value2, double *value3, double *value4, double *value5, int *ref1, int *elem1,
             int *ref2, int *elem2, int *ref3, int *elem3, int *ref4, int *elem4, int *occurrence, int *kind,
             int *pen, int *mode1, int *mode2, int *pen2, int *text_pen, int *font, int *anchor, int *zero1,
             int *zero2, int *zero3, int *zero4, int *text, int *text_length);
int inq_gdim_ref(const int *selector, int *layer, double *arrow, double *gap1, double *gap2, double points[9],
                 double *value1, double *value2, double *value3, double *value4, double *value5, int *ref1,
                 int *elem1, int *ref2, int *elem2, int *ref3, int *elem3, int *ref4, int *elem4, int *occurrence,
                 int *kind, int *pen, int *mode1, int *mode2, int *pen2, int *text_pen, int *font, int *anchor,
                 int *zero1, int *zero2, int *zero3, int *zero4, int *text, int *text_length, int *error);
int inqsc(const int *selector, int integers[28], double reals[16], int *error);
int inqvv(const int *selector, const int *code, double values[14], int *count, int *error);

/* View getters. convertwc2sc gives the pixel (y upward from the bottom of
 * the window) of a model point in the current view, and returns its y. */
int convertwc2sc(const double point[3], int *px, int *py);
double *get_eye_pos(double point[3]);
double *get_focus_pos(double point[3]);
double *give_origin(double point[3]);
double *give_rot(double matrix[9]);
double *get_view_angle(double *angle);
int give_unit(int *unit);
int *give_ivitr(int mask[8]);
int *give_ivisf(int mask[8]);
int give_nwfrgs(int *words);
int give_prfra0(int *value);
int give_sbfrag(int *value);
int get_supmes(int *value);
/* The setters of the same two settings: the program-wide message
 * suppression switch (returned) and the set of shown layers (eight words,
 * bit n of the 256 set when layer n is shown). */
int set_supmes(const int *value);
int *set_ivitr(const int mask[8]);

/* Drawing and erasing by id (by value). */
void *draw_item_by_id(int id);
void erase_item_by_id(int id);
/* Flushes the drawing to the window and places the cursor: kind 2 flushes
 * even while refresh is held, 4 places the cursor without copying the back
 * buffer, 0 and 1 flush. */
void flashc(const int *kind);

/* Faces: triangles of a planar face given as a vector series (a negative
 * pen number marks a pen-up vertex: the moves into and out of a hole);
 * the turning sense of a loop about a normal (1 clockwise, 0 not). */
void triangIt(double (*points)[3], int n, int *pens, int *dashes, int *thicknesses, int *triangles, int *count);
void dorien(const double (*points)[3], int count, int first, const double normal[3], int *orientation);
/* The unit normal of the polygon of *n points held in the kernel array
 * *handle from element *first (each element begins with the point's three
 * doubles): *status 0, or -1 when *n is below 3, the array does not hold
 * the points or the normal is not longer than 1e-05. */
void facnor(const int *handle, const int *n, const int *first, double normal[3], int *status);

/* Generic dimensions. gdim_check_and_add builds one after checking the
 * items it refers to (ids, 0 none): kind 1 distance, 2 angle, 3 radius and
 * 14 projection measure (they are evaluated first), 4..13 constrain; values
 * are two text heights, the width ratio, an angle value, the fixed
 * distance and two gaps; modes the drawing style (1..3) and the arrowhead
 * style. 1 with *id; 0 with *error a code whose message gdim_error_message
 * prints. gdim_measured_value gives the number a measured kind shows: the
 * distance of a and b, or for kind 2 the angle in degrees between the lines
 * a-b and c-d. */
int gdim_check_and_add(int kind, const int ref_ids[4], const int elements[4], const double text_pos[3],
                       const double values[7], int layer, double arrow_size, int anchor, int occurrence,
                       int pen_word, const int modes[2], int font_word, int text_length, const char *text, int *id,
                       int *error);
void gdim_error_message(int code);
double gdim_measured_value(int kind, const double a[3], const double b[3], const double c[3], const double d[3]);

/* Solids of the modeller, named by instance id (from 101 up). A cylinder
 * of radius *r from c1 to c2 with *n facets; the release of one solid (or
 * of all with *id 0); the dispatcher of solid operations: *code 0 union,
 * 1 difference (a minus b), 2 intersection (the operands' solids are used
 * up; the result's id in *result, 0 when it is empty), 4 assembly, 5 the
 * mirror of a about the plane through point with normal joined to a, 3
 * split and 10 section of a by that plane (the part on the side the normal
 * points to in *result, 0 when none; *second 1 when the plane missed the
 * solid, *third 1 when a section found a face in the plane; *split1 1
 * keeps the null-result warning quiet). */
void MAKCYL(const double c1[3], const double c2[3], const double *r, const int *n, int *id, int *err);
int cokill(const int *id, int *err);
void ufo_operation(const int *code, const int *a, const int *b, const int *split1, const int *split2,
                   const double normal[3], const double point[3], int *result, int *second, int *third, int *err);
/* A solid between a bottom and a top profile: kernel arrays of *count
 * elements of four doubles (x, y, z, marker; a negative marker closes the
 * outer profile or a hole), the profile normal, regular (*irregular 0) or
 * irregular extrusion. */
void make_extruded_solid(const int *bottom, const int *top, const double normal[3], const int *count,
                         const int *irregular, int *id, int *err);
/* A copy of a solid scaled (*sf), turned to the axis images (*rf) and moved
 * (*tf), with a definition of its own. */
void ufo_instance_transform(const int *id, const int *tf, const double t[3], const int *sf, const double s[3],
                            const int *rf, const double g[9], int *new_id, int *err);
/* The solid of a pipe, reducer, dished-end or bend item (*n1 facets, *n2
 * the second count, *whole the whole ellipsoid or torus); other items
 * change nothing. */
void boopip(const struct ItemRecord *item, const int *n1, const int *n2, const int *whole, int *id,
            const int *unused, int *err);
/* The mesh-to-solid builder: triangle stacks reserved for twice *count
 * entries (an entry size of 72, nine doubles per triangle, gives stack 1;
 * any other the neighbour stack of three int numbers per triangle, 0 for a
 * free side), entries stored and read from 1 (1 done, 0 outside the room),
 * and the closed solid built from *count triangles with walls from the free
 * border down to *base (*status 0 and *solid_id; 1 and 0 on refusal). */
void mesh_alloc_stack(const int *entry_size, const int *count, int *stack_id, int *status);
int mesh_put_entry(const int *stack_id, const int *number, const void *entry);
int mesh_get_entry(const int *stack_id, const int *number, void *entry);
void mesh_free_stack(const int *stack_id);
void mkmesh(const int *count, const int *stack1, const int *stack2, const double reference[3],
            const double *tolerance, const double *base, int *solid_id, int *status);
/* Reading (*temporary non-zero: a temporary solid) and writing a solid's
 * solid-object file. */
int coread(const char *name, const int *temporary, int *id, int *err);
void cowrit(const char *name, const int *id, int *err);
/* The explore walk over a solid: start it (instance id, mode 0 world or 1
 * view, eight switches, face id or 0, translate flag and translation,
 * scale flag and factors, rotate flag and axis images, view axes, eye;
 * the most points of one face), then the loops of each face and the edges
 * of each loop, and the solid's box. */
void exinit(const int *id, const int *mode, const int switches[8], const int *face, const int *tf,
            const double t[3], const int *sf, const double s[3], const int *rf, const double g[9],
            const double view[9], const double eye[3], int *count, int *err);
void exnxlo(int *word, double normal[3], int *hole, int *follows, int *err);
void exnxed(int *edge, int *v1, int *v2, double start[3], double normal[3], int *visible, int *more, int *err);
void exbbox(double min[3], double max[3], int *err);
/* The unit plane normal of a planar quadrilateral (p4 = p1 for a triangle)
 * within the tolerance *tol; *err 1 when the points make no plane. */
void faceqn(const double p1[3], const double p2[3], const double p3[3], const double p4[3], double n[3],
            const double *tol, int *err);
/* After exinit over a section's result: the next piece of its cut faces'
 * boundaries, a line (p1, p2), an arc (first, middle, last point) or a
 * full circle (three points a third of the way round); *new_loop and
 * *new_face mark a loop's and a face's first piece, *more whether pieces
 * follow (a solid without cut faces gives none: *new_face 0, *more 0). */
void ex_next_section_curve(double p1[3], double p2[3], double p3[3], int *full_circle, int *arc, int *new_loop,
                           int *new_face, int *more, int *err);
/* The polygon of an ellipse about (cx, cy) with major half-axis (ax, ay)
 * and minor half-axis ratio times its length (anticlockwise from it), from
 * angle a0 to a1 in radians: a full turn gives every sample (the last the
 * first again), an arc its end points and the samples between. points
 * takes *count points of three doubles (z = 0) and needs room for
 * ellipse_polygon_room() of them; ellipse_quarter_steps sets the steps per
 * quarter (0: the arc approximation count). */
extern int ellipse_quarter_steps;
int ellipse_polygon_room(void);
void ellipse_polygon(double cx, double cy, double ax, double ay, double ratio, double a0, double a1,
                     const int *unused, double *points, int *count);

/* The construction commands' polygon punch: *mode 3 combines the two
 * surfaces whose ids set_polygon_id stored (which 1 and 2) by the operation
 * set_polygon_operation stored (0 union, 1 difference, 2 intersection),
 * replacing them in the model; the IF-yes flag tells the outcome. Mode 1
 * punches and mode 2 ejects the shape of the PUNCH and EJECT statements. */
void punch(int *mode, int *sub);
void set_polygon_id(int which, int id);
void set_polygon_operation(unsigned op);

/* Items of shapes a plug-in registered with the shape layer (by value):
 * a body (type 23) or shell (type 24) item for the shape of that id, with
 * the box of its edges. 1 and *item_id set when the item was made; 0 and
 * no item when the id is in no active list or the item cannot be made. */
int SAL_AddBody(int shape_id, int *item_id);
int SAL_AddShell(int shape_id, int *item_id);
int SAL_AddCurve(int shape_id, int *item_id);
int SAL_AddSurface(int shape_id, int *item_id);

/* Shapes of the shape layer. A C plug-in holds them as opaque pointers; a
 * C++ plug-in built with Open CASCADE passes its own TopoDS_Shape objects.
 * SAL_AddShapeToActiveList registers a solid, shell, face or edge (1, or 0
 * for another kind); SAL_ReturnShapePtrFromID gives the registered shape of
 * an id (1, 0 for an unknown id); SAL_ReturnShapeTypeAndID gives the item
 * type (23 solid, 24 shell, 25 face, 26 edge) and id of a shape and prints
 * its kind (1, 0 for other kinds); SAL_replaceShape makes a body, shell,
 * surface or curve item refer to another shape id. */
#ifdef __cplusplus
class TopoDS_Shape;
#else
typedef struct TopoDS_Shape TopoDS_Shape;
#endif
int SAL_AddShapeToActiveList(const TopoDS_Shape *shape);
int SAL_ReturnShapePtrFromID(int id, const TopoDS_Shape **shape);
int SAL_ReturnShapeTypeAndID(const TopoDS_Shape *shape, int *type, int *id);
void SAL_replaceShape(int item_id, int new_id);

/* Curve items from numbers (by value), each 1 and *item_id set when the
 * item was made, else 0 with *item_id 0 (a refusal is printed):
 * SAL_Interpolate passes through count points (three doubles each), with
 * the end tangents when both flags are set (reserved: pass 0);
 * SAL_MakeBSplineCurve builds a B-spline of that degree from count poles,
 * knot_count distinct knots and their multiplicities (periodic when the
 * switch is 1; weights not all equal make it rational);
 * SAL_MakeBezierCurve a Bezier curve of count poles (weights read when
 * rational is non-zero). */
int SAL_Interpolate(int count, const double *points, int reserved, int start_given, const double start[3],
                    int end_given, const double end[3], int *item_id);
int SAL_MakeBSplineCurve(int degree, int periodic, int count, const double *poles, int knot_count,
                         const double *knots, const double *weights, const int *multiplicities, int *item_id);
int SAL_MakeBezierCurve(int count, const double *poles, int rational, const double *weights, int *item_id);

/* Triangulation walks of the shape layer (normal mode 0: smoothed vertex
 * normals in own; 1: the triangle's normal in own and its neighbours'
 * across each edge in neighbour, edge flag 1 for a free edge).
 * SAL_BeginShapeTriangulation starts a walk over every face of a body or
 * shell item (1, 0 for other items), stepped by SAL_GetFaceTriangulation;
 * SAL_BeginFaceTriangulation meshes the face of a surface item (1, 0 when
 * it has none), stepped by SAL_NextFaceTriangle. A step gives 1 and the
 * triangle's three corners (where the shape lies, unplaced), 0 when the
 * walk is over. */
int SAL_BeginShapeTriangulation(const struct ItemRecord *item, int normal_mode);
int SAL_GetFaceTriangulation(double corners[3][3], int edge_flags[3], double own[3][3], double neighbour[3][3]);
int SAL_BeginFaceTriangulation(const struct ItemRecord *item, int normal_mode);
int SAL_NextFaceTriangle(double corners[3][3], int edge_flags[3], double own[3][3], double neighbour[3][3]);

/* Polyline walks, one polyline (at most 4096 points, the caller's room) a
 * step, 1 while there is one: SAL_GetShapeBoundary the edges of the faces
 * of the walk SAL_BeginShapeTriangulation started, face by face;
 * SAL_GetFaceBoundary those of the face SAL_BeginFaceTriangulation meshed;
 * SAL_GetShapeIsoline the isolines of the faces of a body or shell item
 * after SAL_BeginShapeIsolines; SAL_GetIsoline those of the face of
 * SAL_ComputeFaceIsolines. *delivered is 1 when points were given. */
int SAL_GetShapeBoundary(int *delivered, int *count, double (*points)[3]);
int SAL_GetFaceBoundary(int *delivered, int *count, double (*points)[3]);
int SAL_BeginShapeIsolines(const struct ItemRecord *item);
int SAL_GetShapeIsoline(int *delivered, int *count, double (*points)[3]);
int SAL_ComputeFaceIsolines(const struct ItemRecord *item);
int SAL_GetIsoline(int *delivered, int *count, double (*points)[3]);

/* Measures of a registered shape (by id), 1 done, 0 for an unknown id:
 * the length of an edge or of all edges of a shape; the area and centre of
 * its faces, the volume they enclose, the moments (m11, m22, m33) and
 * products (m12, m13, m23) of inertia of the volume; the class name of the
 * geometry (for item type 25 the face's surface, else the curve of the
 * edge walk's current edge) into text (room for 64 characters). */
int SAL_GetEdgeLength(int shape_id, double *length);
int SAL_GetShapeLength(int shape_id, double *length);
int SAL_GetMassProperties(int shape_id, double *area, double *volume, double centre[3], double moments[3],
                          double products[3]);
int SAL_GetGeometryTypeName(int shape_id, int item_type, char *text);
/* The id of a registered shape's first wire and the number of the edges
 * of the whole shape (each counted once); 1 done, 0 for an unknown id or a
 * shape without wires. */
int SAL_GetFirstWire(int shape_id, int *wire_id, int *edge_count);

/* Copies of what the last pick of a shape-layer item chose (the edge, or in
 * face mode the face, the edge walk delivered last when the pick was
 * remembered), made shapes of their own in the active list: 1 and the
 * copy's id, 0 when nothing was picked or the picked shape is gone. */
int SAL_CopyPickedEdge(int *id);
int SAL_CopyPickedFace(int *id);

/* The wire edge list: SAL_ResetWireEdges empties it (result 0);
 * SAL_MakeArcEdge adds the arc through P1, P2, P3 (from P3 when reverse is
 * set; the whole circle through them when circle is set) and
 * SAL_MakePolylineEdges a segment edge for each pair of count points (from
 * the last when reverse is set; 0 at the first pair that makes none), each
 * with the id of the last edge made; SAL_MakeWire makes a wire of all its
 * edges, 1 with the wire's id and its edge count, 0 when the list holds no
 * edge that makes one. */
int SAL_ResetWireEdges(void);
int SAL_MakeArcEdge(const double p1[3], const double p2[3], const double p3[3], int reverse, int *id, int circle);
int SAL_MakePolylineEdges(const double *points, int count, int reverse, int *id);
int SAL_MakeWire(int *id, int *edge_count);
/* Copies of every edge of a registered shape (by id), placed (translation
 * when its flag is set, the axes, row by row, when theirs is, the scale
 * factors) and reversed when asked, into the wire edge list; *id the last
 * copy's id. 1 done (also for an unknown id, which copies nothing); 0 when
 * a copy fails. */
int SAL_CopyItemEdges(int shape_id, int translation_present, const double translation[3], int axes_present,
                      const double axes[9], const double scale[3], int reverse, int *id);
/* The edge walk of a selected shape (SAL_SelectShape: 1, 0 for an unknown
 * id) and a copy of the edge it stands on, placed as above and reversed
 * when asked, into the wire edge list (SAL_CopyWalkedEdge; the edge walk
 * moves on with SAL_GetEdgeCurveData). */
int SAL_SelectShape(int shape_id);
int SAL_CopyWalkedEdge(int shape_id, int translation_present, const double translation[3], int axes_present,
                       const double axes[9], const double scale[3], int reverse, int *id);

/* More polyline walks, one polyline a step, 1 while there is one: the
 * curves of the section list (SAL_GetSectionCurve); the edges of the
 * selected shape with the UV pair of each point on its face
 * (SAL_GetEdgeCurveUV). SAL_GetEdgeBSpline gives the edge walk's next edge
 * as a B-spline (poles, knots repeated by multiplicity, at most 400, the
 * degree; *bspline 1) or as points (*bspline 0); mode 2 only counts a
 * B-spline's poles. */
int SAL_GetSectionCurve(int *delivered, int *count, double (*points)[3]);
int SAL_GetEdgeCurveUV(int *delivered, int *count, double (*points)[3], double (*uv)[2]);
int SAL_GetEdgeBSpline(int mode, int *bspline, double *knots, int *knot_count, int *degree, int *count,
                       double *points);

/* Settings of the shape layer: the isoline counts (LinU, LinV), the
 * curve tolerance (Ctol), the re-mesh (Dtol), curve-parameter and
 * auxiliary switches, the deflection of new triangulations, the purge of
 * triangulations, the NURBS settings read again from the settings, the
 * whole layer reset and the shapes of the workspace cleared. */
int SAL_GetLinU(void);
int SAL_SetLinU(int count);
int SAL_GetLinV(void);
int SAL_SetLinV(int count);
double SAL_GetCtol(void);
void SAL_SetCtol(double value);
int SAL_GetDtol(void);
int SAL_SetDtol(int on);
int SAL_SetCpar(int on);
int SAL_GetAuxSwitch(void);
void SAL_SetAuxSwitch(int on);
void SAL_SetDeflectionRecord(double value);
void SAL_SetPurgeTriang(int on);
int SAL_GetPurgeTriang(void);
void SAL_ReadNurbsFaceted(void);
void SAL_ReadNurbsTrimmed(void);
/* The NURBS switches as last read from the settings (1 on). */
int SAL_GetNurbsFaceted(void);
int SAL_GetNurbsTrimmed(void);
void SAL_Reset(void);
void SAL_ClearWorkspaceShapes(void);

/* The edge walk face by face (SAL_SelectShapeFaces: 1, 0 for an unknown
 * id) and its steps (SAL_GetEdgeCurveData: the next edge's points, 1
 * while there is one, *delivered 1 when it has a curve); the conic points
 * of the walk's current edge; the start point of a curve item. */
int SAL_SelectShapeFaces(int shape_id);
int SAL_GetEdgeCurveData(int *delivered, int *count, double (*points)[3]);
int SAL_GetCurveConicData(int mode, int *count, double *points);
int SAL_GetCurveStartPoint(int item_id, double point[3]);
/* The defining numbers of a registered edge's curve: kind (1 B-spline, 2
 * Bezier, 3 ellipse, 4 circle, 99 line or other), periodic and rational
 * flags, degree, pole count, the knots with their multiplicities and the
 * weights (arrays with room for the curve's counts, or null), the first
 * and last parameters (an ellipse's as polar angles in degrees) and the
 * two radii (a circle's second radius is its end angle in degrees). The
 * placement values are taken and not used. 1 done; 0 for an unknown edge
 * or one without a 3D curve, with nothing written. */
int SAL_GetCurveData(int edge_id, int translation_present, const double translation[3], int axes_present,
                     const double axes[9], const double scale[3], int *periodic, int *degree, int *poles,
                     int *rational, int *knot_count, double *knots, int *multiplicities, double *weights,
                     double *first, double *last, double *radius1, double *radius2, int *kind);

/* Points and frames of an edge or face under a placement (tf and t: the
 * translation and its flag, af and axes: the axes, row by row, and their
 * flag, s: the scale factors): the middle point, the point at a length
 * from the start, the nearest point, the frame at a point; the point of a
 * face at (u, v) and its frame (params: two bounds of u, u, two bounds of
 * v, v, the bounds given as 0). 1 done, 0 for an unknown id. */
int SAL_GetCurveMidPoint(int edge_id, int tf, const double t[3], int af, const double axes[9], const double s[3],
                         double out[3]);
int SAL_GetCurvePointAtLength(int edge_id, int tf, const double t[3], int af, const double axes[9],
                              const double s[3], double distance, double out[3]);
int SAL_GetCurveNearestPoint(int edge_id, int tf, const double t[3], int af, const double axes[9],
                             const double s[3], const double point[3], double out[3]);
int SAL_GetCurveFrame(int edge_id, int tf, const double t[3], int af, const double axes[9], const double s[3],
                      const double point[3], double *first, double *last, double *u, double tangent[3],
                      double normal[3]);
int SAL_GetSurfacePointAtUV(int face_id, int tf, const double t[3], int af, const double axes[9],
                            const double s[3], double u, double v, double out[3]);
int SAL_GetSurfaceFrame(int face_id, int tf, const double t[3], int af, const double axes[9], const double s[3],
                        const double point[3], double params[6], double tangent_u[3], double tangent_v[3],
                        double normal[3]);

/* Nearest points and extremes between placed items: a segment or an arc
 * (circle when set) against a curve item, a segment against a surface
 * item, two curve items; results through the outputs. */
void SAL_SegmentCurveNearestPoint(const double p1[3], const double p2[3], int item_id, int translation_present,
                                  const double translation[3], int axes_present, const double axes[9],
                                  const double scale[3], const double reference[3], double nearest[3], int *failed);
void SAL_ArcCurveNearestPoint(const double p1[3], const double p2[3], const double p3[3], int circle, int item_id,
                              int translation_present, const double translation[3], int axes_present,
                              const double axes[9], const double scale[3], const double reference[3],
                              double nearest[3], int *failed);
void SAL_SegmentSurfaceNearestPoint(const double p1[3], const double p2[3], int item_id, int translation_present,
                                    const double translation[3], int axes_present, const double axes[9],
                                    const double scale[3], const double reference[3], double nearest[3],
                                    int *failed);
/* Whether a pick ray from start to end meets a face of a shape (by shape
 * id: the first shape of the active list) placed as above: *missed 0 and
 * the hit nearest the reference on the first face met in the shape's own
 * order, or *missed 1. */
void sal_intersect_ray_with_shape(const double start[3], const double end[3], int shape_id, int translation_present,
                                  const double translation[3], int axes_present, const double axes[9],
                                  const double scale[3], const double reference[3], double nearest[3],
                                  int *missed);
/* Planar faces from the edges of shapes made while a model is exported:
 * an outline (every edge of outer_id, in the export list) with a hole
 * (every edge of hole_id, in the active list), into the export list; and
 * the placed copy of a closed outline (shape_id, in the export list), into
 * the export list while an export collects shapes, else the active list.
 * 1 with *id the face's id; 0 when a shape is missing or its edges make no
 * closed planar outline. */
int planar_face_with_hole(int outer_id, int hole_id, int *id);
int planar_face_from_shape(int shape_id, int translation_present, const double translation[3], int axes_present,
                           const double axes[9], const double scale[3], int *id);
/* Front ends that build shape-layer geometry from items (by id) and
 * numbers: each checks its items and prints the "(E) " line of a missing
 * one or a wrong type, and gives 1 when it made what it makes.
 * sal_section_by_plane renews the section list (walked by
 * SAL_GetSectionCurve) with the cut of a registered shape by the plane
 * through the point with that normal. sal_extrude_curve, sal_revolve_curve
 * (about the axis p1 to p2, angle in degrees) and sal_sweep_curve (along a
 * spine curve item) make a surface item of a curve item; the _profile forms
 * make a body (solid 1) or shell item of a profile item.
 * sal_make_ellipse_arc makes the curve item of the ellipse with semi-axes
 * r1 along a and r2 along b (limit mode 1: from the parameter start to end,
 * else from angle1 to angle2 in degrees; sense 1 counter-clockwise).
 * sal_intersect_items intersects two curve items or a curve and a surface
 * item (*count points into points, room for 4096 points) or two surface
 * items (a curve item for each edge of their section, no points).
 * sal_project_curve projects a curve item onto a surface item (mode 1
 * along the surface's normals, else along the direction start to end), each
 * result a curve item. sal_item_derivatives at the point of a curve (kind
 * 2: foot, tangent, normal) or surface item (kind 3: foot, tangents in u
 * and v, normal); *count the points written (at most capacity). */
int sal_section_by_plane(int shape_id, const double point[3], const double normal[3]);
int sal_extrude_curve(int item_id, const double p1[3], const double p2[3]);
int sal_extrude_profile(int item_id, const double p1[3], const double p2[3], int solid);
int sal_revolve_curve(int item_id, const double p1[3], const double p2[3], double angle);
int sal_revolve_profile(int item_id, const double p1[3], const double p2[3], double angle, int solid);
int sal_sweep_curve(int item_id, int spine_id);
int sal_sweep_profile(int item_id, int spine_id, int solid);
int sal_make_ellipse_arc(const double centre[3], const double a[3], const double b[3], double r1, double r2,
                         double start, double end, double angle1, double angle2, int limit_mode, int sense);
int sal_intersect_items(int first_id, int second_id, int *count, double *points);
int sal_project_curve(int curve_item, int surface_item, int mode, const double start[3], const double end[3]);
int sal_item_derivatives(const struct ItemRecord *item, const double point[3], int *kind, double (*points)[3],
                         int capacity, int *count);
void SAL_GetCurveExtremum(int a_id, int a_translation_present, const double a_translation[3], int a_axes_present,
                          const double a_axes[9], const double a_scale[3], int b_id, int b_translation_present,
                          const double b_translation[3], int b_axes_present, const double b_axes[9],
                          const double b_scale[3], const double reference[3], double nearest[3], int *failed);

/* B-spline data of faces: a face's surface prepared (as it is, or made a
 * B-spline), its B-spline header under a placement, and its knots,
 * degrees and poles. 1 done, 0 otherwise. */
int SAL_PrepareFaceSurface(int face_id);
int SAL_PrepareBSplineFace(int face_id);
int SAL_GetBSplineSurfaceHeader(int face_id, int tf, const double t[3], int af, const double axes[9],
                                const double s[3], int ints[10], double bounds[4]);
int SAL_GetBSplineSurface(int mode, double *u_knots, double *v_knots, int *u_knot_count, int *v_knot_count,
                          int *u_degree, int *v_degree, int *u_pole_count, int *v_pole_count, double *poles);

/* The points of an arc, nothing created: about centre from the point at
 * *radius towards start, turning by *angle (radians) about direction;
 * n + 1 points for the arc approximation count n into points (room for
 * them is the caller's), *count = n + 1, *status 0; *status 1 when no arc
 * results. */
void create_points_from_arc(const double centre[3], const double start[3], const double *radius, const double *angle,
                            const double direction[3], int *count, double *points, int *status);

/* Files written by plug-ins. plugin_expand_name forms a typed name by the
 * program's file-name rule (case, default extension) into out (132 bytes);
 * 0 when nothing is left or it does not fit. A file opened with
 * plugin_file_open (units 1..8) replaces the file of that name only when
 * plugin_file_close is called with *keep non-zero and every line was
 * written: 1 then; otherwise the old file stays as it was. */
int plugin_expand_name(char *out, const char *name, const char *extension);
int plugin_file_open(const char *name, int *unit);
int plugin_file_write_line(const int *unit, const char *line);
int plugin_file_close(const int *unit, const int *keep);
/* The IF-error flag of the statement that runs (0, or 1..3). */
void set_if_error_flag(const int *value);
/* The model unit's code, two letters blank-padded to four ("MM  "); 0 when
 * the unit is not known (the text is then "MM  "). */
int give_unit_name(char name[4]);
/* Segments of a full circle of the arc approximation. */
int give_approximation(int *segments);
/* Light *number (1..8) when it is defined: on flag, kind (0 ambient,
 * 1 point, 2 directional, 3 spot, 4 camera light), diffuse colour in
 * percent, position, direction, intensity, spot exponent and cut-off angle
 * in degrees; 0 when it is not defined. */
int inq_light_ref(const int *number, int *on, int *kind, double colour[3], double position[3], double direction[3],
                  double *intensity, double *exponent, double *cutoff);

/* The items of a model file placed by origin, scale factors (scale_flag)
 * and axis rows (axes_flag) into auxiliary chain A, emptied first, on the
 * layer (1-based) when it is 1 or more, else on their own; *result the
 * number of items. With bit 0 of *flags set the submodels among them are
 * expanded in their place, nested ones too (16 levels at most). Traversal
 * kind 12 walks them. aux_chain_release_ref
 * empties chain A again. */
int submodel_load_aux_ref(const double origin[3], const double scale[3], const double axes[9], const int *layer,
                          const int *scale_flag, const int *axes_flag, const int *flags, const int *length,
                          const char *name, int *result, int *error);
void aux_chain_release_ref(void);

#ifdef __cplusplus
}
#endif

#endif
