// Interactive point input of the display: a click in the current graphics
// window (or a record replayed from the input journal) made a model point
// through the current view, the key that came with it, the character the
// locator left (SL), and the locator box the window positions are clamped
// into.
#pragma once

// The event code of the button that cancels a point (or, at the second
// point of a pair, starts the pair again).
const int kCancelButton = 2;

// True when a point answer cancels the input: the key F (either case) or
// the cancel button.
bool is_cancel_answer(int key, int button);

// One wait in the current window: 1 with the key (a blank for a click),
// the pixel (y upward, clamped into the locator box) and the button code
// (1 left, 2 right; 0 for a key); 0 when the wait ended unanswered (said by
// message (12,30)); -1 when there is no graphics input at all.
int wait_for_click(int *key, int *px, int *py, int *button);

// True when the current graphics window can deliver locator events.
bool locator_present();

// One locator event for a command, in pipeline pixels (y upward): replayed
// from the input journal while one replays, else a click or key in the
// current graphics window; recorded while a journal records. 1 with the
// key (a blank for a click) and the pixel; 0 when it ended with the cancel
// key F, the cancel button or a wait no input answered (the key is then
// F); -1 when there is no graphics input at all.
int locate_position(int *key, int *px, int *py);

// Waits for one point: replayed from the journal (key and model point)
// while one replays, else a click or key in the current graphics window;
// recorded while a journal records. 1 with the point and *key (a blank
// for the left button); 0 when the input was cancelled (the right button,
// the cancel key F, a wait no input answered), point untouched; -1 when
// there is no graphics input at all (text-only mode, graphics off).
int digitise_world_point(int *key, double point[3]);

// The interactive point of a point word: kind 3 (digitised), 4 (point
// input) give the clicked model point; 1 when given; 0 with the current
// point when cancelled, after the value hooks' "(E) " line when there is no
// graphics input at all.
int interactive_point(int kind, double point[3]);

// SL: the character the locator left for its last input (a blank before
// any); 1.
int locator_last_character(char *text);
// SB: the character of the last polling event's VB value: VB 2, 3 and 4
// (the three buttons of the pointer) give "1", "2" and "3", any other value
// the locator's default character, a blank; 1.
int locator_vb_character(char *text);

// The locator box (window-layer pixels: xmin, ymin top, xmax, ymax bottom)
// and the clamped position of a locator read.
void set_locator_box(int xmin, int ymin, int xmax, int ymax);
void clamp_to_locator_box(int *x, int *y);
