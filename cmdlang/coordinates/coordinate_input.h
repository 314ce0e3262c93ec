// Coordinate input: how every grammar of the command language builds
// points. The state (CoordinateState) keeps the current point, the axis and
// sign that relative steps move along, the first-component flag, a mode
// word for the item workers and five qualifier flags. With a working plane
// active, component i of a point is its coordinate along the plane's axis
// i; otherwise the plain world coordinate.
#pragma once

struct CoordinateState {
    double current[3] = {0, 0, 0};
    int axis = 0;        // 0 x, 1 y, 2 z
    int sign = 1;        // +1 or -1
    int first = 0;       // the next relative step is the first component
    int mode = 0;        // 0 absolute, 1 relative; read by the item workers
    int qualifiers[5] = {0, 0, 0, 0, 0};  // flag 1, A, H, B, O
};

CoordinateState &coordinate_state();

extern "C" {
// The current point: copied out; made the current point (the cursor mark
// follows it).
void smt_vec_get_cc(double point[3]);
void smt_vec_set_cc(const double point[3]);
// B1, B2 (the corners of the current view's model box) and F (the focus
// point of the view); 1 when the view gave them.
int coord_get_point_a(double point[3]);
int coord_get_point_b(double point[3]);
int coord_get_point_c(double point[3]);
void point_copy(double out[3], const double point[3]);

void coord_set_first_flag(int flag);
void coord_set_mode(int mode);
int coord_get_mode(void);
// 1 +x, 2 -x, 3 +y, 4 -y, 5 +z, 6 -z; another code changes nothing.
// Returns code - 1.
int coord_select_axis(int code);
// Component (axis) of the point := value; := that of the source.
void coord_set_component(double value, double point[3]);
void coord_set_component_from(const double source[3], double point[3]);
// A relative step of value * sign along the axis; a value of exactly 0 is
// a step of 1 while the first-component flag is set; the flag is cleared.
void coord_add_component(double value, double point[3]);
// A later term of a point expression whose value needs nothing of the
// coordinate state: the axis of the direction code selected, the
// first-component flag cleared, then coord_add_component. One call where
// a loop's kept line would make three.
void coord_step(int code, double value, double point[3]);
// Polar input: distance d and angles a1, a2 in the current angle unit.
// With d 0 the point moves along the selected axis by tan(a) times its
// distance from the current point; an angle within 89.995..90.005 is
// refused with message (3,10) and the angle.
void coord_polar_to_point(double d, double a1, double a2, double point[3]);
// r moves by d along the direction p -> q.
void coord_move_along(double d, const double p[3], const double q[3], double r[3]);
// The point becomes the point at distance d from the current point towards
// it (the current point itself when the two coincide).
void coord_point_at_distance(double point[3], double d);
// The current point, and the name of the point variable nearest to it
// ("%s[%d]" for an array element; empty when there is none). name holds 33
// bytes; the point becomes the variable's point when one is found.
void coord_pick_point_name(double point[3], char *name);
// The qualifier letters at the start of the word (A, AB, B, H, O): their
// flags are set; returns the letters taken.
int coord_parse_qualifier(const char *word);
// Qualified point words: G (point input), J (a digitised point, which also
// raises flag 1 for the point-list input), L with its latch letter (a
// point caught on an item). 1 when a point was given.
int coord_qualified_point(double point[3], const char *word);
int coord_qualified_point_b(double point[3], const char *word);
int coord_qualified_point_c(double point[3], const char *word);
// Upper-cases the word, skips its qualifier and its direction letter and
// pushes the rest back onto the input ("0" when nothing is left).
void coord_push_back_option(const char *word);
void coord_get_qualifiers(int *one, int *a, int *h, int *b, int *o);
void coord_set_changed(void);    // flag A
void coord_set_flag_one(void);   // flag 1
void coord_set_flag_h(void);
void coord_set_flag_b(void);
void coord_clear_qualifiers(void);
// The text after a direction letter makes a step value: empty, a number of
// digits and points (optionally ending in I or F), V, P, the name of a
// numeric variable or array, V or P followed by one, or the name of a point
// variable or array.
int lex_is_direction_word(const char *tail);
// 3 for J, 4 for G, 5 for L (alone or with a latch letter) after an
// optional A, AB, B or H; 0 otherwise.
int lex_point_word_kind(const char *word);
int is_direction_letter(int c);
}

// The axes the relative steps go along, read once for a run of steps that
// nothing between them can move the working plane for (a kept point
// program): row i is what each step along axis i would read. known false:
// another hook serves the plane, and each step must call it (coord_step).
struct CoordAxes {
    bool known = false;
    double rows[3][3];
};
// Reads the axes; false, and nothing asked of any hook, when another hook
// serves the plane.
bool coord_axes_read(CoordAxes *axes);
// coord_step along axes that were read (known).
void coord_step_along(const CoordAxes &axes, int code, double value, double point[3]);
