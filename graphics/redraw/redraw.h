// The model redraw loop: redraw_items walks the model (or part of it) with
// the item traversal, filters the items by layer, viewport occurrence and
// the view's annotation mode, and draws each with draw_item; the end steps
// (named indexes drawn over the model, the item mask restored, the flush)
// run even after a break. draw_item_list draws a given list the same way,
// flash_items makes items blink, display_flush ends every drawing (back
// buffer to the window, cursor cross placed). The extern "C" entries take
// pointers; redraw_model and flashc wrap the value forms for plug-ins.
#pragma once

struct ItemRecord;

// Process-wide words of the redraw loop.
struct RedrawState {
    int display_mode = 0;       // 0 normal, 1 hidden-line, 2 shaded, 3 shaded then hidden-line
    int flashing = 0;           // a blink or the pick front runs
    int regenerating = 0;       // the display is being regenerated
    int drawing_list = 0;       // draw_item_list runs
    int refresh_pending = 0;    // read and cleared by flashc
    int refresh_hold = 0;       // flushes wait (the by-reference refresh switch)
    int skip_pass_end = 0;      // the renderer's pass is not ended
    int silhouettes = 0;        // OPENGL_SILH, read at every redraw
    double guide_text_height = -1.0;  // GUIDE_TEXT_HEIGHT, read at every redraw
    int cursor_readout = 0;     // flashc reports a moved cursor point
    int cursor_held = 0;        // the cursor is not placed by flashc
    double cursor_point[3] = {0, 0, 0};    // the kernel's cursor point (world)
    double reported_point[3] = {0, 0, 0};  // the last one reported
    int cursor_point_set = 0;   // a cursor point has been given
    int highlight_redraw = 1;   // redraw_highlighted works (display settings)
    int highlight_pen_switch = 1;  // highlighting by pen is allowed (display settings)
    int highlight_pens = 0;     // items are drawn in the highlight pen
    int saved_override = 0;     // the override colour the highlight pens replaced
    int retained_display = 0;   // the retained-display word, kept around a blink
    // Named indexes drawn over the model at the end of a redraw (settings
    // taken once, see read_redraw_settings).
    char active_index[17] = "";  // COLOR_ACTIVE_INDEX
    int selection_pen = 0;       // COLOR_SELECTION
    char markers_index[17] = ""; // MARKERS_ACTIVE_INDEX
    int new_markers = 0;         // NEW_FASHION_MARKERS
};

RedrawState &redraw_state();
// Reads COLOR_ACTIVE_INDEX, COLOR_SELECTION, MARKERS_ACTIVE_INDEX and
// NEW_FASHION_MARKERS (start-up).
void read_redraw_settings();
// Start-up of the redraw loop and the viewports: the settings it takes
// once, the frame, title and viewport entries of the display hooks.
void attach_redraw(void);
// Highlight pens on: everything is drawn in the pen of the first highlight
// option (when it is set); off restores the override colour.
void set_highlight_pens(int on);
// A text page shown on the screen stands in place of the model: neither
// redraws of items nor a line being drawn go over it (plotting does).
bool text_page_hides_model();

// Flush and cursor placement: kind 2 flushes even while refresh is held;
// kind 4 places the cursor without copying the back buffer; 0 and 1 are
// plain flushes.
void display_flush(int kind);

// Redraws items of the model. kind: a traversal kind (1 last n items, 2
// after the chain mark, 3 PARTITION, 4 BACKGROUND, 5 FOREGROUND or
// PARTITION, 6 FOREGROUND, 7 a named index, 10 the current item ...) or 9,
// the whole model (BACKGROUND, when the view's background word is set, then
// FOREGROUND or PARTITION). viewport: 0 the current one. arg1 (the "last
// n" of index walks), arg2 (the count of kind 1, the name length of kind 7,
// the id of kind 14) and context (the name of kind 7) go to the traversal.
// highlight_word goes to every item drawn (non-zero: drawn in colour 0,
// which erases it).
void redraw_items(int kind, int viewport, int arg1, int arg2, const char *context, int highlight_word);

extern "C" {
// redraw_items for plug-ins; an OpenGL window that takes the redraw over
// sets *highlight_word to 0.
void redraw_model(const int *kind, const int *viewport, const int *arg1, const int *arg2, const char *context,
                  int *highlight_word);
// Draws items with the loop's filters: count >= 0 the first count pointers
// of an array of item pointers (list), count < 0 the first min(length,
// -count) items of an ItemList (list). With the highlight flag set they are
// drawn highlighted (erased).
void draw_item_list(const void *list, int count, int highlight_flag);
// Draws the annotations, dimensions and g-dimensions of the whole model
// (with the items joined to them) over the picture, through the loop's
// layer, occurrence and annotation-mode filters: the notes on top of a
// hidden-line or shaded picture, which leaves them out.
void redraw_annotations(void);
// display_flush for plug-ins.
void flashc(const int *kind);
// Redraws the whole window: with viewports every viewport, else the page
// refreshed and the whole model redrawn; then the flush.
void redraw_screen(int clear);
// Redraws the given items highlighted (full 0: the page is refreshed with
// its frame instead). Nothing unless the highlight-redraw, highlight-pen and
// screen-output switches are on. Drawn highlighted means drawn with the
// highlight word, in colour 0.
void redraw_highlighted(int full, int kind, int viewport, int arg1, int arg2, const char *context,
                        int *highlight_word);
// Blink. mode 0: the segment p1-p2 in the pen word; mode < 0 the first
// count items of the array; mode > 0 the items of the traversal kind mode.
// Erases, shows them in the highlight pen when a highlight option is set,
// waits the flash delay, and draws them normally again.
void flash_items(int mode, int count, ItemRecord *const *items, const double p1[3],
                 const double p2[3], int pen_word);
void set_redraw_suppressed(int mode);
int is_display_mode_set(void);
void set_flashing(int flag);

// Waits the view block's flash delay (seconds; nothing when not positive),
// the pause between the two halves of every blink.
void sleep_flash_delay();
int is_flashing(void);
int is_regenerating(void);
void set_refresh_pending(int flag);
void set_skip_pass_end(const int *flag);
// The kernel's cursor point (world) that flashc places the cross at.
void set_cursor_point(const double point[3]);
}
