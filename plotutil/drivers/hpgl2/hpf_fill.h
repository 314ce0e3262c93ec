// The HP-GL/2 library's fill of polygons too large for the device's
// polygon buffer: the polygon is cut into horizontal bands, each sent as
// small polygon-mode definitions filled with FP. Coordinates here are
// plotter units without the origin offsets (added when points are sent).
// The y values of the vertices and the heights at which edges cross live
// in scratch files of one fill, so memory stays small however many points
// the polygon has.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The scratch files of one fill: created with mkstemp inside a private
// directory made with mkdtemp, and removed with it when the set goes away,
// so two fills at once, in one process or two, never share a file.
enum HpfScratchFile { kHpfYTable, kHpfLevelsFound, kHpfLevels, kHpfRun1, kHpfRun2, kHpfRun3, kHpfRun4, kHpfFiles };

class HpfScratch {
public:
    // base: the directory to make the private one in ("" for the system's
    // temporary directory).
    explicit HpfScratch(const std::string &base = "");
    ~HpfScratch();
    HpfScratch(const HpfScratch &) = delete;
    HpfScratch &operator=(const HpfScratch &) = delete;
    // The file, made on first use; null (with an "(E) " line) when the
    // directory or the file cannot be made.
    std::FILE *file(int which);
    // Empties the file and puts it at its start, for writing.
    std::FILE *rewrite(int which);
    // Puts the file at its start, for reading what was written.
    std::FILE *reread(int which);
    const std::string &directory() const { return directory_; }

private:
    std::string base_, directory_;
    std::FILE *files_[kHpfFiles] = {};
    std::string paths_[kHpfFiles];
};

// Raw little-endian 32-bit integers of the scratch files. A write that
// would take a file beyond the size the process may write is refused with
// an "(E) " line (and false); so is a failed write.
bool hpf_write_ints(std::FILE *file, const int32_t *values, size_t count);
bool hpf_read_int(std::FILE *file, int32_t *value);

// Sorting: integers descending; level crossings (x with its kind) and
// boundary entries ascending by x. Heap sorts, equal values in no kept order.
void heap_sort_ints(int32_t *values, int count);
void hpf_sort_crossings(int32_t *x, int32_t *kind, int count);
// Drops adjacent duplicates in place; the count left.
int hpf_unique(int32_t *values, int count);
// Merges two descending runs of nA and nB values into one on out.
bool merge_run_files(std::FILE *a, std::FILE *b, std::FILE *out, int64_t na, int64_t nb);
// One pass of the merge sort: direction 1 reads runs 1 and 2 and writes
// runs 3 and 4, direction 0 the other way; runs of length run_length.
bool hpf_merge_pass(HpfScratch &scratch, int direction, int64_t run_length, int64_t count_a, int64_t count_b,
                    int64_t *out_a, int64_t *out_b);
// Sorts the n integers of a scratch file in place, descending: in memory
// up to 5000 values, else in sorted runs of 5000 merged through the four
// run files (emptied afterwards).
bool hpf_sort_file(HpfScratch &scratch, int which, int64_t n);
constexpr int kHpfRunLength = 5000;

// A converted polygon: points ring after ring, each ring closed.
struct HpfPolygon {
    std::vector<int32_t> x, y;
    std::vector<int32_t> ring_sizes;
};

// The y table: one record per distinct vertex y, descending.
struct HpfYRecord {
    int32_t y, down, up, horizontal;
};
int hpf_bsrc(const HpfYRecord *table, int count, int32_t y);
void hpf_pedg(HpfYRecord *table, int count, int32_t y1, int32_t y2, int index, int *next_index);
// Builds the table of the polygon and writes it to the y-table file; the
// number of records, or -1 when the file cannot be written.
int hpf_ytable(const HpfPolygon &polygon, HpfScratch &scratch);
// Drops of every ring what lies above the level, keeping the points next
// to it, so later (lower) bands scan fewer points.
void hpf_prune(HpfPolygon &polygon, int32_t level);
// All vertices on one y: the rings' x ranges by the odd-even rule.
void hpf_flat(const HpfPolygon &polygon, int32_t y);

// One band from top down to bottom sent as one polygon with subpolygons.
void hpf_band_clip(int32_t top, int32_t bottom, const HpfPolygon &polygon);

// The intersection levels: every y at which two edges cross strictly
// inside both, descending and distinct, in the levels file.
bool hpf_intersect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4,
                   int32_t *level);
// The number of distinct levels, or -1 when a scratch file failed.
int64_t hpf_level_table(const HpfPolygon &polygon, HpfScratch &scratch);
// Where the edges meet a level, sorted by x: kind 1 a vertex on the level
// whose edge goes down, 2 one whose edge goes up, 3 an edge crossing it.
void hpf_level_crossings(const HpfPolygon &polygon, int32_t level, std::vector<int32_t> &x,
                         std::vector<int32_t> &kind);
void hpf_trapezoids(const std::vector<int32_t> &upper_x, const std::vector<int32_t> &upper_kind, int32_t upper_level,
                    const std::vector<int32_t> &lower_x, const std::vector<int32_t> &lower_kind, int32_t lower_level);
// Reading the levels file from the top down, band after band.
struct HpfLevelReader {
    std::FILE *file = nullptr;
    int32_t current = 0;
    int64_t left = -1;  // levels still to read; -1: none, current no longer counts
    void advance();
};
void hpf_band_trapezoids(int32_t top, int32_t bottom, const HpfPolygon &polygon, HpfLevelReader &levels);

// The whole fill of a polygon of rings (user units): 1 sent; 0 short of
// memory or of scratch files; -1 refused with an "(E) " line.
int hpf_split_polygon(int total, const float *x, const float *y, const int *ring_sizes, int rings, int open_rings,
                      const std::string &scratch_base = "");
// The outline of the rings (user units), each closed; the PE stays open.
void hpb_polygon_rings(const float *x, const float *y, const int *ring_sizes, int rings);
