// The actions of SET's options: each takes the value its option word was
// given, checks its range and stores it in the run settings or hands it to
// the setter of the part of the program that owns it. Range refusals print
// their error line and leave the value unchanged; the statement goes on.
// The scripting layer calls the same actions.
#pragma once

// The options whose action is a plain store of a word into RunSettings.
enum SetWordOption {
    kSetAngle,         // 1 full, 0 half
    kSetAsk,           // 1 all, 0 kb
    kSetBell,
    kSetClassify,
    kSetTime,          // 1 long, 0 short
    kSetDao,           // angular dimension values: 0 degrees, 1 dms, 2 radians, 3 grads
    kSetDate,          // 1 numeric, 2 verbose
    kSetDt,            // 1 standard, 0 free
    kSetFragmentation, // 1 total, 0 partial
    kSetPe,            // pipe end circles: 1 on
    kSetPipes,         // pipe outlines: 1 full, 0 lines (centre lines only)
    kSetQuantify,      // 1 positive, 0 actual
    kSetRubber,
    kSetSam,           // 1 nearest, 0 actual
    kSetThickening,    // 1 left, 0 middle, -1 right
    kSetVmonitor,
    kSetYesno,         // 1 popup, 0 kb
    kSetTabletecho,
    kSetWbox,
};

// Transparency words.
enum SetTransparencyWord { kTransparencyOn, kTransparencyOff, kTransparencyPartial, kTransparencyTotal };

// The error lines of the settings statements: "parameter out of range"
// and a numbered message, both without ending the statement.
void settings_out_of_range();
void settings_message_error(int group, int number);

void set_word_option(int option, int value);
// yesno=: the switch that makes the yes/no questions of "?" appear as
// message boxes (1, popup) or be asked on the command line (0, kb).
extern "C" void set_dialog_question(int flag);
// boxborder= and seltol=: with percent a positive number is a percentage
// (stored negative). seltol=0 is refused with message (14, 3) and IF-error 3.
void set_boxborder(double value, int percent);
void set_seltol(double value, int percent);
// cursor=: 0 large, 1 small or a kind 0..10.
void set_cursor_kind(int kind);
void set_cs(double value);
// da=: the arrowheads' half angle in degrees, kept as its cosine and sine
// by the text state (graphics/text/text_state.h).
void set_dimension_angle(double degrees);
void set_delay(double value);
void set_view_up(const double vup[3]);
void set_dimension_offset(double value);
// ds=: -1..7 or 17..23; -1 takes ndp; trailing adds 16 to a positive value.
void set_dimension_decimals(int value, int trailing);
// ndp=: 0..12, also the number format of the command language.
void set_ndp(int value);
// latch=: the letters of text (any case); 0 refused with its message.
int set_latch_letters(const char *text);
// The latch word of a set of letters; -1 for a letter outside the set and
// -2 for N together with Q.
int latch_word_of_letters(const char *text);
void set_transparency(int word);
// glmode=: render modes 0..3; gramode=: graphics modes 0..3.
void set_glmode(int mode);
void set_gramode(int mode);
// windows=: only with graphics windows (otherwise IF-error 3 silently).
void set_windows(int on);
// tell=: mode 0 std, 1 panel (panel, control), 2 list (list).
void set_tell(int mode, int first, int second);
// Where the texts of TELL go while SET tell= chose a panel control or a
// list window: 0 when the text was taken there, 1 when the caller prints it
// (mode std, or the control or list could not take it: message (3, 21)).
int tell_output(const char *text);
// The options of shape-layer items, handed to the shape layer
// (shape_settings.h).
void set_cpar(int on);
void set_dtol(int on);
void set_linu(int count);
void set_linv(int count);
void set_ctol(double value);
void set_purgetriang(int on);
void set_sils(int on);
// ssv=: accepted; an integer other than 0 is out of range.
void set_ssv(int value);
void set_strict_planarity_option(int on);
void set_drag_option(int on);
void set_database_option(int on);
// bcol=: reserved palette colours 16..216.
void set_bcol(int count);
// home: the working folder back to its start folder.
void set_home();
// lpr=: the listing ends and resets.
void set_lpr();
// mess=: another message file (".msg" by default).
void set_message_file(const char *name);
// The options refused with the module message box.
void set_module_option_refused();
// mouse=: cursor placement at the start of a wait, on for graphic (1),
// off for none (0).
void set_mouse_placement(int graphic);
// plot=: item drawing's plot mode, 1 etch, 0 std.
void set_plot_option(int etch);
void set_underscore_option(int on);
void set_mselect_option(int on);
// pulltimeout=: a non-zero value switches the pull time-out on with it,
// 0 switches it off.
void set_pulltimeout_option(int value);
// sth=: the sixth folder slot and its full path.
void set_sth_folder(const char *folder);

// The compound options: a request of not-given (-1) fields, filled by the
// list and applied once at its end.
struct CompoundRequest {
    int on = -1;
    int pen = -1;
    int dash = -1;
    int thickness = -1;
    int style = -1;      // grid: 1 crosses, 0 lines
    double size = -1.0;  // highlighting mark size
};
// The pen, dash or thickness item of a list with its range check (pen
// 1..255, or 0..255 with pen_from_zero; thickness 1..255; dash 0..255).
void compound_set_pen(CompoundRequest *r, int pen, int pen_from_zero);
void compound_set_dash(CompoundRequest *r, int dash);
void compound_set_thickness(CompoundRequest *r, int thickness);
void cutstyle_apply(const CompoundRequest &r);
void grid_apply(const CompoundRequest &r);
// highlighting=: stores the switch, the pens in range and the mark size,
// makes the pens those the display highlights in, and switches the display
// to marking PARTITION (on) or to the items' own colours (off) at once.
void highlighting_apply(const CompoundRequest &r);
// protection=: one item's letters (r w e or r w x) for o, g or w; all;
// the closing line.
void protection_item(char who, const char *letters);
void protection_all();
void protection_done();
