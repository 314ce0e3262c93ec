// The plot file writer: the device-independent stream of drawing records
// (PlotFile) that the display pipeline writes beside (or instead of) the
// screen while a plot file is open. The file is a stream of 32-bit words in
// the machine's byte order (little-endian), written in blocks of 256 words;
// reals are single-precision words; coordinates are window coordinates
// minus the plot origin. The header (with the units, the viewport and the
// 255 dash patterns) goes out with the first record; the last block ends
// with the end word -4 and is not padded.
#pragma once

#include <cstdint>
#include <vector>

// Record codes of the stream.
enum PlotRecordCode : int32_t {
    kPlotText = -1,
    kPlotDashPatternShort = -2,  // read only: an older four-element form
    kPlotMergedHeader = -3,      // read only: a further plot in the same file
    kPlotUnits = -5,
    kPlotViewport = -6,
    kPlotCircle = -7,
    kPlotArc = -8,
    kPlotFilledPolygon = -9,  // read only: an older polygon form
    kPlotDashPattern = -10,
    kPlotFragment = -11,
    kPlotPolygon = -12,
    kPlotAttributeText = -13,
    kPlotEnd = -4,
    kPlotHeader = -50,
    kPlotExtendedHeader = -60,
};

const int kPlotBlockWords = 256;
const int kPlotLineStyles = 255;
// The characters of one text record fill at most 256 words.
const int kPlotMaxTextChars = 1024;

// PlotWriterState: the block buffer and what the vector stream remembers.
struct PlotWriterState {
    int32_t block[kPlotBlockWords] = {};
    int position = -1;          // next free word 1..256; -1: header pending
    double x0 = 0.0, y0 = 0.0;  // plot origin: the window's (xmin, ymin) at plot_begin
    double xmax = 0.0, ymax = 0.0;
    double last_x = -12345.0, last_y = 65432.0;  // sentinel: no point known
    int last_pen = 0;           // 0: pen up
    int last_fragment = 0;
    int unit = 0;               // the word unit the plot goes to
    int write_status = 0;       // first failed block write (file-layer status), 0 none
};

PlotWriterState &plot_writer_state();

// The x and y (the first two doubles of each element) of the first count
// elements of a kernel array of outline points, one pair after another.
std::vector<double> kernel_array_xy(int handle, int count);

// Opening and closing the plot file belongs to the file commands: mode 1
// opens the named file as a word unit, runs plot_begin and sets the
// plot-active flag; mode 2 runs plot_end, closes the unit and clears it.
struct PlotFileHooks {
    void (*open_close)(int mode, const char *name, int *status) = nullptr;
};
PlotFileHooks &plot_file_hooks();

extern "C" {
// Through the file commands' hook; without it: an "(E) " line naming the
// missing service and *status 1.
void plot_file_open_close(int mode, const char *name, int *status);

// The word unit the next plot goes to (set by whoever opens the file).
void set_plot_unit(const int *unit);
// Resets the writer: origin and extent from the current window limits, last
// pen 0, last fragment 0, header pending, last point unknown.
void plot_begin(void);
// Appends a record of count words; the header goes first while pending and
// a fragment record (-11, n) whenever the current fragment changed.
void plot_put_record(const int32_t *words, int count);
// The vector stream: a move (pen word 0, or the word of pen 0, dash 0,
// thickness 0) only remembers the point; a draw writes the pending move
// first (when the point before it is known) and then its draw record. A
// point equal to the last one does nothing.
void plot_put_vector(int pen_word, double x, double y);
// Circle record (-7).
void plot_put_circle(double cx, double cy, double radius, int pen_word);
// Arc record (-8), or a circle when |angle| is 2 pi or more (radians).
void plot_put_arc(double cx, double cy, double sx, double sy, double radius, double angle, int pen_word);
// Move to the last point of the vector stream, then text record (-1) of
// text[first..last] (1-based, at most 1024 characters) in the pen with the
// font in the dash field. Nothing when last < first.
void plot_put_text(const char *text, int first, int last, int pen_word, double height, double width_factor,
                   double angle, int font);
// Polygon record (-12) of count points of the kernel array handle (each
// element: x and y as its first two doubles, window coordinates), fill spec
// {hatch index, solid-fill/shade word, tiling pattern}; the gaps of the fill
// block are scaled by scale and, with the 3D flag, turned into the view from
// the plane axes u and v.
void plot_put_polygon(int count, int handle, const int fill[3], double scale, int is_3d, const double u[3],
                      const double v[3]);
// Attribute text record (-13) of text[first..last]; nothing when last < first.
void plot_put_attribute_text(const char *text, int first, int last, int sub_code);
// The end word and the last block (the single word -4 when nothing was drawn).
void plot_end(void);
// Fills the display hooks with the plot writer's vector entry.
void attach_plot_writer(void);
}
