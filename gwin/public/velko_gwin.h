/* The graphics windows' services that plug-ins call: images shown through
 * device-independent bitmaps, screen grabs, BMP files, the image colours
 * of the palette, the graphics font and text measures, the hardcopy of a
 * window, the menu bar's handle, the window handles, the button register,
 * list and radio-group windows, and controls of the plug-in's own in
 * panels. Plain C, so that plug-ins written in C include it as it is.
 *
 * Selectors name where a service draws or reads in the current graphics
 * window: 0 the window, -1 the raster target, -2 the off-screen bitmap,
 * -3 the printer page while one is open. Colours are palette indexes; a
 * colour map (ColourMap16) is three arrays of 16-bit components, an 8-bit
 * value v stored as v * 257. */
#ifndef VELKO_GWIN_H
#define VELKO_GWIN_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* --- images through device-independent bitmaps --- */

/* part: image width W, image height H, first column X0, first row Y0, part
 * width w, part height h. The pixels are rows from the top, W pixels each:
 * 1 bit a pixel (the first pixel in the high bit), 8 bits (indexes into the
 * colour map of n colours) or 24 bits (red, green, blue bytes); 2..8 bits
 * are read as 8, more as 24. Builds the one bitmap of the part (replacing
 * the last); 1 done, 0 failed with a message box. */
int GIF2_make_dib(const unsigned char *pixels, const int part[6], int bits, int n, const unsigned short *red,
                  const unsigned short *green, const unsigned short *blue);
/* Copies width x height of the bitmap from (sx, sy) to (x, y) of a selector
 * with raster operation kind 1..15 (BLACKNESS, DSTINVERT, MERGECOPY,
 * MERGEPAINT, NOTSRCCOPY, NOTSRCERASE, PATCOPY, PATINVERT, PATPAINT, SRCAND,
 * SRCCOPY, SRCERASE, SRCINVERT, SRCPAINT, WHITENESS; others SRCCOPY). */
void GIF2_show_dib(int selector, int kind, int x, int y, int width, int height, int sx, int sy);
/* The same onto the window with SRCCOPY. */
void GIF2_blit_dib(int x, int y, int width, int height, int sx, int sy);
/* Frees the bitmap; 1 when there was one, else 0. */
int GIF2_delete_dib(void);
/* Reads width x height pixels at (x, y) of a selector (the window shows its
 * off-screen picture first) as 8-bit indexes, rows from the top, into a new
 * array (free() it), with a colour map of 256 entries in one block (free()
 * it; reds, then greens, then blues) and the bits (8) and colour count
 * (256); null, 0 and null when the grab fails. */
unsigned char *GIF2_grab_area(int selector, int x, int y, int width, int height, int *bits, int *count,
                              unsigned short **map);
/* Shows a BMP file: (x, y) the lower-left pixel with y upward, clipped to
 * the area (x1, x2, y1, y2 upward) or, without one, centred on (x, y) in
 * the drawing area. 1 shown, -1 nothing visible, 0 the file can't be read. */
int GIF_fileDisplay(int selector, const char *file, int x, int y, const int *area);

/* --- colours --- */

/* Loads an image's colour map into the palette above the reserved entries:
 * merge (non-zero) adds the colours not within tolerance of one already
 * loaded (loaded: the count so far, 0 the first image) and returns the new
 * count; replace writes the map from the first free entry and returns the
 * colours written plus the reserved count. 0 when the loading is off
 * (setting VOZI_DIBCOLS "OLD"). */
int GIF2_load_image_colours(int merge, int tolerance, int loaded, int n, const unsigned short *red,
                            const unsigned short *green, const unsigned short *blue);
int GIF2_palette_size(void);
int GIF2_free_palette_colours(void);
void GIF2_set_reserved_colours(int count);
void GIF2_set_palette_entry(int index, int red, int green, int blue);
void GIF2_nearest_rgb(int index, int *red, int *green, int *blue);
/* The index 0..254 whose colour is nearest (sum of the three differences)
 * to red, green, blue 0..1; the lowest on ties. */
int GIF2_nearest_index_rgb(double red, double green, double blue);
/* The index nearest to the colour two thirds of the way to the background. */
int GIF2_dimmed_colour(int index);

/* --- the graphics font and text measures --- */

/* Makes the graphics font (height in pixels, bold 700 else 400); 0 done,
 * -1 when the font can't be made (nothing changes). */
int GIF2_create_font(const char *face, int height, int bold, int italic, int underline);
/* Describes the graphics font: face (at least 33 bytes), height, bold,
 * italic and underline; 1. */
int GIF2_font_info(char *face, int *height, int *bold, int *italic, int *underline);
/* The font dialog: with make_current the chosen font becomes the graphics
 * font; a cancelled dialog keeps it. Width and height of the font shown
 * last; the graphics font's handle (see GIF2_text_extent). */
int GIF2_choose_font(int *width, int *height, int make_current);
/* Width and height in pixels of a text in font slot slot (its name is the
 * face; a stroke font's name gives "SansSerif") at that height, width and
 * angle; the outputs are left alone when it can't be measured. */
void GIF2_device_text_extent(const char *text, int slot, double height, double width, double angle,
                             double *out_width, double *out_height);

/* --- hardcopy --- */

/* Copies the area (0, 0, width, height) of the current graphics window to
 * the open printer page at (0, 0); 1 done, 0 when a step failed (with its
 * message) and nothing was printed. */
int GIF2_hardcopy_window(int width, int height);

/* --- menus --- */

/* The menu handle of the main window's menu bar into *handle (when handle
 * is not null), also returned; null when there is no menu bar. */
void *GUI_getMenubarHandle(void **handle);

/* --- window handles --- */

/* The current graphics window's handle. */
intptr_t getGwind(void);
/* The graphics, message, root and command window handles, each written
 * through its argument (when not null) and returned. */
intptr_t getGraWind(intptr_t *window);
intptr_t getMSGwind(intptr_t *window);
intptr_t getRwind(intptr_t *window);
intptr_t getCommandwind(intptr_t *window);

/* --- the button register --- */

/* Writes the register: the code of the first button or key event recorded
 * since set_button_register, then 0 until the register is emptied again (0
 * and -1 stay as they are). */
void get_button_register(int *value);
/* Empties the register (-1): the next recorded code is kept in it. */
void set_button_register(void);

/* --- list windows and panel controls --- */

/* The window of list n - 1 (n counts from 1) and its parent (the panel's
 * window, 0 for a list bar); both 0 when there is no such list. */
void get_list_handle(const int *n, intptr_t *window, intptr_t *parent);
/* The member windows of the radio group of (panel, button), at most 64,
 * into handles and their count into *count; count 0 for button 0 or less
 * or a button that is not a radio group (with its message). */
void get_radio_handles(const int *panel, const int *button, int *count, intptr_t *handles);

/* --- controls of the plug-in in panels --- */

/* Makes a control in the dialog bar of panel `panel` when panel and second
 * are both above 0: code 80 a push button, 81 a drop-down combo box, 99 a
 * window of class_name with the style; placed at x, y with the size and
 * shown; its window into *window (left alone when none was made: a class
 * no plug-in registered (velko_register_control_class), a
 * toolbar, status bar, tab bar or fixed dialog bar takes none). */
void create_dll_control(const char *class_name, const char *text, const int *code, const int *id, const int *panel,
                        const int *second, const int *style, const int *x, const int *y, const int *width,
                        const int *height, intptr_t *window);
/* A window class of the plug-in's own for the controls of code 99: create
 * (may be null) makes the state of one control from the window text and
 * the control id; paint fills width x height pixels (rows from the top,
 * red, green, blue bytes) whenever the control is drawn; click (may be
 * null) takes a press of button 1 (left), 2 (right) or 3 (middle) at x, y
 * (pixels from the top left); destroy (may be null) frees the state when
 * the control goes. */
typedef struct VelkoControlClass {
    void *(*create)(const char *text, int id);
    void (*paint)(void *state, unsigned char *rgb, int width, int height);
    void (*click)(void *state, int x, int y, int button);
    void (*destroy)(void *state);
} VelkoControlClass;
/* Registers the class under the name (again: the new one replaces it); the
 * table is copied. 1 done, 0 for an empty name or no paint. */
int velko_register_control_class(const char *name, const VelkoControlClass *control_class);
/* Destroys a control made so (both ids above 0 and a window given). */
void destroy_dll_control(const int *first, const int *second, const intptr_t *window);
/* Puts the window in place of the control of (panel, button) and keeps it
 * as that button's control; *previous and *next receive the controls
 * before and after it in the panel's order (wrapping round); returns the
 * button number at which the search upwards stopped. */
int GUI_overrideControl(const int *panel, const int *button, const intptr_t *window, intptr_t *previous,
                        intptr_t *next);

#ifdef __cplusplus
}
#endif

#endif
