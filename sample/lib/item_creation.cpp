// The item side of the library's C interface: one adder per item kind,
// which turns the caller's C arrays into the kernel arrays the item
// builders take, calls the builder with its arguments in the builder's
// order and applies the join of a negative type; and the small helpers
// callers prepare arguments with.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kernel/containers/arrays.h"
#include "kernel/geometry/point_records.h"
#include "kernel/messages/output.h"
#include "kernel/state/pen_word.h"
#include "model/build/item_builders.h"
#include "model/store/item_chain.h"
#include "model/store/item_record.h"
#include "model/store/model_memory.h"
#include "model/store/model_stack.h"
#include "sample/lib/edition/item_box.h"
#include "sample/lib/edition/item_edit.h"
#include "sample/lib/library_state.h"
#include "sample/lib/velkomodel.h"

using namespace samplelib;

namespace {

// A numbered kernel array, freed when it goes out of scope.
class KernelArray {
public:
    KernelArray() = default;
    // A copy would hold the same handle, and the array would be freed twice.
    KernelArray(const KernelArray &) = delete;
    KernelArray &operator=(const KernelArray &) = delete;
    ~KernelArray() {
        if (handle_) mafree(&handle_);
    }
    // count points with their per-point words in 28-byte elements; false
    // when the kernel cannot hold them.
    bool points_and_words(int count, const double *points, const int *words) {
        // The records are packed at 28 bytes, three doubles and one int, while PointPen itself may
        // be padded; hence the write through point_pen_write. A negative count gives an empty
        // buffer here and is refused by store.
        std::vector<unsigned char> records(size_t(count > 0 ? count : 0) * kPointPenRecordSize);
        for (int k = 0; k < count; ++k) {
            PointPen r;
            std::memcpy(r.point, points + 3 * k, sizeof r.point);
            // Without a word array the points get the word 0.
            r.word = words ? words[k] : 0;
            point_pen_write(records.data(), k, r);
        }
        return store(kPointPenRecordSize, count, records.data());
    }
    bool words(int count, const int *values) {
        std::vector<int> copy(size_t(count > 0 ? count : 0), 0);
        // Null values leave the copy at zeros, so the kernel array still has count elements.
        if (values) std::memcpy(copy.data(), values, copy.size() * sizeof(int));
        return store(4, count, copy.data());
    }
    int handle() const { return handle_; }

private:
    bool store(int element, int count, const void *data) {
        if (count < 0) return false;
        int status = 0;
        maallc(&element, &count, &handle_, &status);
        if (status) {
            // A handle of 0 tells the destructor that there is nothing to free.
            handle_ = 0;
            return false;
        }
        // Elements are numbered from 1 in the kernel. An array of 0 elements is allocated but
        // nothing is stored into it.
        const int first = 1;
        if (count > 0) mastor(&handle_, &first, &count, data);
        return true;
    }
    int handle_ = 0;
};

// After the builder: a failure ends the program when memory ran out (for
// the adders that do so); a made item is joined to the one before it when
// the type asked for it.
int finish(int type, int built, const int *id, bool memory_ends_program) {
    // Only 1 counts as made. Surfaces, solids, vector series and annotations ask for the memory
    // check; the other adders just return 0.
    if (built != 1) {
        if (memory_ends_program) exit_if_out_of_memory();
        return 0;
    }
    // The join needs the caller's own id pointer to find the item; with a null id the type stays
    // as the builder set it.
    if (type < 0 && id)
        if (ItemRecord *item = item_find_by_id(*id)) item->type = -std::abs(item->type);
    return 1;
}

// The builder gets the kind without its sign; the sign matters only to finish, as the request to
// join.
int pipe_kind(int type) { return std::abs(type); }

}  // namespace

// One element more than count is reserved: kind 2, count 10 and width 3 give 3 * 11 * 8 = 264
// bytes. The casts come before the arithmetic so that count + 1 cannot overflow an int.
long long samplelib::array_bytes(int kind, int count, int width) {
    const long long element = kind == 1 ? 4 : kind == 2 ? 8 : 1;
    return (long long)width * ((long long)count + 1) * element;
}

extern "C" {

int lib_add_surface(int type, const double normal[3], int layer, int count, const double *points, const int *pens,
                    int surface_style, int surface_flags, const int *display, int *id) {
    // Each adder makes this call first, before it uses kernel arrays or a builder.
    ensure_started();
    KernelArray vertices;
    if (!vertices.points_and_words(count, points, pens)) return 0;
    int made = 0;
    // A null id is replaced by a local variable, so the builder has a place for the number. The
    // vertex array is freed only when the function returns, after the builder has used its handle.
    const int built =
        build_surface_item(layer, count, vertices.handle(), normal, surface_flags, surface_style, display, id ? id : &made);
    return finish(type, built, id, true);
}

int lib_add_solid(int type, const double normal[3], int count, const double *points, const int *pens,
                  const double direction[3], double height, int layer, int edge_flag, int pen_mode, int style,
                  int flag, const int *second_pens, const int *display, int *id) {
    ensure_started();
    // Both arrays are declared at function level: a further array local to the branch below would
    // be freed before the builder receives its handle.
    KernelArray vertices, further;
    if (!vertices.points_and_words(count, points, pens)) return 0;
    int pens_value = 0;
    // The sign of pen_mode decides what pens_value means: above 0 it is the handle of an array
    // with one word per point, below 0 it is the first pen word itself, and otherwise it is 0.
    if (pen_mode > 0) {
        if (!further.words(count, second_pens)) return 0;
        pens_value = further.handle();
    } else if (pen_mode < 0 && second_pens) {
        pens_value = second_pens[0];
    }
    int made = 0;
    const int built = build_solid_item(layer, count, normal, vertices.handle(), edge_flag, pen_mode, style, direction,
                                       height, flag, pens_value, display, id ? id : &made);
    return finish(type, built, id, true);
}

int lib_add_vector(int type, int layer, int count, const double *points, const int *pens, int series_flag, int *id) {
    ensure_started();
    KernelArray vertices;
    if (!vertices.points_and_words(count, points, pens)) return 0;
    int made = 0;
    // The flag is reduced below 4096 before the builder sees it: 4099 is passed as 3.
    const int built = build_vector_series_item(layer, count, vertices.handle(), 0, series_flag % 4096, nullptr,
                                               nullptr, id ? id : &made);
    return finish(type, built, id, true);
}

int lib_add_pipe(int type, int layer, const double start[3], const double end[3], const double vector[3],
                 double size1, double size2, int word1, int word2, int pen_word, int continuation,
                 const int *display, int *id) {
    ensure_started();
    int made = 0;
    const int built = build_pipe_item(pipe_kind(type), layer, start, end, vector, size1, size2, word1, word2, pen_word,
                                      display, continuation, id ? id : &made);
    return finish(type, built, id, false);
}

int lib_add_bend(int type, int layer, const double p1[3], const double p2[3], const double p3[3],
                 const double p4[3], const double p5[3], const double p6[3], const double p7[3], double size1,
                 double size2, int pen_word, const int *display, int *id) {
    ensure_started();
    double points[21];
    const double *from[7] = {p1, p2, p3, p4, p5, p6, p7};
    // The builder takes one flat array of 21 doubles in argument order: p1 fills elements 0 to 2
    // and p7 elements 18 to 20.
    for (int k = 0; k < 7; ++k) std::memcpy(points + 3 * k, from[k], 3 * sizeof(double));
    int made = 0;
    const int built = build_bend_item(layer, points, size1, size2, pen_word, display, id ? id : &made);
    return finish(type, built, id, false);
}

int lib_add_tee(int type, int layer, const double p1[3], const double p2[3], const double p3[3], double size1,
                double size2, int pen_word, const int *display, int *id) {
    ensure_started();
    double points[9];
    std::memcpy(points, p1, 3 * sizeof(double));
    std::memcpy(points + 3, p2, 3 * sizeof(double));
    std::memcpy(points + 6, p3, 3 * sizeof(double));
    int made = 0;
    const int built = build_tee_item(layer, points, size1, size2, pen_word, display, id ? id : &made);
    return finish(type, built, id, false);
}

int lib_add_annotation(int type, int layer, const double position[3], double angle, double height,
                       double aspect, int justification, int pen_word, int style_high, int style_low,
                       int occurrence, int lines, const int *lengths, const char *text, int *id) {
    ensure_started();
    // The builder takes the characters of all lines from a buffer of whole
    // words.
    long long sum = 0;
    // Line lengths may be negative, so their absolute values are added, in 64 bits to keep the sum
    // from overflowing. Null lengths count as no text.
    for (int k = 0; k < lines && lengths; ++k) sum += std::llabs((long long)lengths[k]);
    // More than 16777216 characters are refused without a message; the limit also keeps the
    // conversion of the sum to int exact.
    if (sum > (1 << 24)) return 0;
    // For 10 characters lib_text_words gives 4 and the allocation adds one more, 20 bytes in all.
    // The buffer starts zeroed, so zeros follow the text, and with a null text it holds only
    // zeros.
    char *buffer = static_cast<char *>(lib_array_alloc(1, lib_text_words(int(sum)), 1));
    if (!buffer) return 0;
    if (sum > 0 && text) std::memcpy(buffer, text, size_t(sum));
    // The occurrence word names the views the text shows in; 0, which would
    // hide the text in every view, stands for all of them.
    if (occurrence == 0) occurrence = kAllOccurrences;
    int made = 0;
    const int built = build_annotation_item(position, layer, occurrence, angle, height, aspect, pen_word, style_high,
                                            style_low, justification, lines, lengths, buffer, id ? id : &made);
    // The buffer must outlive the builder call and is freed whether or not the builder succeeded.
    lib_array_free(buffer);
    return finish(type, built, id, true);
}

int lib_add_arc(int type, int layer, const double centre[3], const double start_dir[3], const double normal[3],
                double radius, double sweep, int pen_word, int *id) {
    ensure_started();
    int made = 0;
    const int built = build_arc_item(layer, centre, start_dir, normal, radius, sweep, pen_word, id ? id : &made);
    return finish(type, built, id, false);
}

int lib_add_irregular(int type, int layer, const double normal[3], const double second[3], int count,
                      const double *bottom, const int *bottom_pens, const double *top, const int *top_pens,
                      const int *third_pens, int flag, int edge_flag, int pen_mode, int style, int display, int *id) {
    ensure_started();
    KernelArray first_polygon, second_polygon, further;
    // Both polygons have the same number of points. If the second cannot be stored, the first is
    // freed by its destructor on return.
    if (!first_polygon.points_and_words(count, bottom, bottom_pens) ||
        !second_polygon.points_and_words(count, top, top_pens))
        return 0;
    int pens_value = 0;
    // The same three cases of pen_mode as in lib_add_solid.
    if (pen_mode > 0) {
        if (!further.words(count, third_pens)) return 0;
        pens_value = further.handle();
    } else if (pen_mode < 0 && third_pens) {
        pens_value = third_pens[0];
    }
    // The builder takes a display pair; the adder's one integer is its first.
    const int display_pair[2] = {display, 0};
    int made = 0;
    const int built = build_irregular_item(layer, count, normal, second, first_polygon.handle(),
                                           second_polygon.handle(), edge_flag, pen_mode, style, flag, pens_value,
                                           display_pair, id ? id : &made);
    return finish(type, built, id, false);
}

int lib_add_point(int type, int layer, const double point[3], int pen, int marker, int *id) {
    ensure_started();
    int made = 0;
    const int built = build_point_item(layer, pen, marker, point, id ? id : &made);
    return finish(type, built, id, false);
}

int lib_add_line(int type, int layer, const double point[3], const double direction[3], int pen_word, int *id) {
    ensure_started();
    int made = 0;
    const int built = build_line_item(layer, pen_word, 0, point, direction, id ? id : &made);
    return finish(type, built, id, false);
}

int lib_set_attribute(const void *values, int slot, int kind, int count) {
    // The target is the item built last in the active model, so a caller sets attributes right
    // after adding an item and before adding the next. If there is none, the edition function
    // returns 0 for the null item.
    ItemRecord *item = item_from_handle(active_stack()->last_built);
    return edition::item_set_attribute(item, slot, kind, count, values, 1);
}

int lib_set_render_pattern(int /*ignored*/, int pattern) {
    ItemRecord *item = item_from_handle(active_stack()->last_built);
    // A pattern of 9999 or below 0 keeps the stored render number and still returns 1; the message
    // appears only for a result of 0.
    const int result = edition::edit_rend(item, pattern, 1);
    if (result == 0) vel_printf("\n Error to set the rendern pattern \n");
    return result;
}

void lib_item_box(const ItemRecord *item, double min[3], double max[3]) {
    // item_bbox leaves the corners untouched for a type without a box, so they are zeroed first
    // and such an item yields a zero box. Note the order: this function takes min before max,
    // item_bbox max before min.
    for (int c = 0; c < 3; ++c) min[c] = max[c] = 0.0;
    edition::item_bbox(item, max, min);
}

void *lib_array_alloc(int kind, int count, int width) {
    const long long bytes = array_bytes(kind, count, width);
    // Sizes of 0 or below, as from a count of -1, and sizes from 2 to the power 40 on are refused
    // like a failed allocation: message and null.
    void *array = bytes > 0 && bytes < (1LL << 40) ? std::calloc(size_t(bytes), 1) : nullptr;
    if (!array) library_message(25, 4);
    return array;
}

void *lib_array_realloc(void *array, int kind, int count, int width) {
    const long long bytes = array_bytes(kind, count, width);
    // The added part is not zeroed, unlike the memory from lib_array_alloc. After a null result
    // the old array is still allocated and belongs to the caller, who must not overwrite the only
    // pointer to it.
    void *grown = bytes > 0 && bytes < (1LL << 40) ? std::realloc(array, size_t(bytes)) : nullptr;
    if (!grown) library_message(25, 4);
    return grown;
}

// For arrays from lib_array_alloc and lib_array_realloc; null is allowed.
void lib_array_free(void *array) { std::free(array); }

int lib_pen_pack(int *word, int pen, int dash, int thickness) {
    int packed = 0;
    forpen(&packed, &pen, &dash, &thickness);
    // The word is returned as well, so callers that need only the result can pass null.
    if (word) *word = packed;
    return packed;
}

void lib_pen_split(int word, int *pen, int *dash, int *thickness) { splpen(&word, pen, dash, thickness); }
void lib_pen_decode(int word, int *pen, int *dash, int *thickness) { splpen(&word, pen, dash, thickness); }

int lib_pen_pack_old(int *word, int pen, int dash, int thickness) {
    // Pen 3, dash 2 and thickness 1 give 3 + 32 + 256 = 291. Nothing is range-checked: a pen or
    // dash above 15 runs into the next field.
    const int packed = pen + 16 * dash + 256 * thickness;
    if (word) *word = packed;
    return packed;
}

// The parts satisfy code = 2 * half + remainder for negative codes too, as division rounds towards
// zero: 7 gives 3 and 1, -7 gives -3 and -1.
void lib_code_halve(int code, int *remainder, int *half) {
    *half = code / 2;
    *remainder = code % 2;
}

// The four-byte words that n characters fill, rounded up, plus one, and never fewer than 2: 4
// characters give 2, 5 to 8 give 3, and 9 give 4.
int lib_text_words(int n) { return n < 5 ? 2 : (n - 1) / 4 + 2; }
}
