// Splitting vector series by marked segments (see model/index/vector_series_split.h).
#include "model/index/vector_series_split.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "kernel/containers/arrays.h"
#include "kernel/messages/messages.h"
#include "model/api/api_hooks.h"
#include "model/build/item_builders.h"
#include "model/api/api_modify.h"
#include "model/store/item_access.h"
#include "model/store/item_chain.h"
#include "model/store/item_layout.h"
#include "model/store/item_list.h"
#include "model/store/item_record.h"
#include "model/public/velko_api.h"

namespace {

// Walks a stream of entries and cuts the marked segments of each flagged vector series out into a
// new item. vector_series_split decodes an entry and hands its bits to split_one, which copies the
// points out, lets side build the moved and the kept sequence, and passes both as kernel arrays to
// the item builder and modifier. Both sequences are complete before the model is touched, since
// the modification replaces the points they came from. A failing entry ends the walk.
const int kRecordBytes = 28;  // x, y, z, pen word

struct SeriesPoint {
    double p[3];
    int32_t word;  // 0: a move to the point
};

// The points of one side of the split: the drawn segments whose mark is
// `marked`, each run opened by a move, and the lone points of that mark.
std::vector<SeriesPoint> side(const std::vector<SeriesPoint> &all, const std::vector<bool> &marks, bool marked) {
    // With words 0, 5, 5, 5 and only point 2 marked, the marked side is point 1 as a move, then
    // point 2; the other side is points 0 and 1, then point 2 as a move and point 3. Points at a
    // cut appear on both sides, so four points become six.
    std::vector<SeriesPoint> out;
    int last = -1;  // index of the point emitted last
    const int n = int(all.size());
    for (int i = 0; i < n; ++i) {
        const bool drawn = i > 0 && all[size_t(i)].word > 0;
        const bool lone = !drawn && (i + 1 >= n || all[size_t(i + 1)].word <= 0);
        // A move that opens a run is skipped whatever its mark: the next drawn point emits it, and
        // only when that segment belongs to this side.
        if (marks[size_t(i)] != marked || (!drawn && !lone)) continue;
        if (drawn && last != i - 1) {
            SeriesPoint start = all[size_t(i - 1)];
            start.word = 0;
            out.push_back(start);
        }
        SeriesPoint point = all[size_t(i)];
        if (!drawn) point.word = 0;
        out.push_back(point);
        last = i;
    }
    return out;
}

// A kernel array of the points' 28-byte records; 0 when it cannot be made.
int records_array(const std::vector<SeriesPoint> &points) {
    int size = kRecordBytes, count = int(points.size()), handle = 0, status = 0;
    kernel_array_alloc(size, count, &handle, &status);
    if (status) return 0;
    std::vector<unsigned char> bytes(points.size() * kRecordBytes);
    for (size_t k = 0; k < points.size(); ++k) {
        // Fields are copied one by one because a record is packed to 28 bytes, while SeriesPoint
        // may carry padding after its word.
        std::memcpy(&bytes[kRecordBytes * k], points[k].p, 24);
        std::memcpy(&bytes[kRecordBytes * k + 24], &points[k].word, 4);
    }
    if (count) kernel_array_store(handle, 1, count, bytes.data());
    return handle;
}

// Splits one series; the new item, if any, joins the list.
bool split_one(ItemRecord *item, const int *bits, ItemList **list) {
    // The header packs two values: 8195 gives n = 3 points and series flag 2.
    const int header = item_int(item, series_layout::header), n = header % 4096, flag = header / 4096;
    const size_t points_at = uint32_t(item_int(item, series_layout::points));
    const size_t words_at = uint32_t(item_int(item, series_layout::words));
    std::vector<SeriesPoint> all(size_t(n > 0 ? n : 0));
    std::vector<bool> marks(all.size());
    for (size_t i = 0; i < all.size(); ++i) {
        item_point(item, points_at + 24 * i, all[i].p);
        all[i].word = item_int(item, words_at + 4 * i);
        // Point 37 is bit 5 of word 1.
        marks[i] = (uint32_t(bits[i / 32]) >> (i % 32)) & 1u;
    }
    std::vector<SeriesPoint> kept = side(all, marks, false), moved = side(all, marks, true);
    if (moved.empty()) return true;
    // With every segment marked the original still needs a point; all[0] exists here because moved
    // is not empty.
    if (kept.empty()) {
        kept.push_back(all[0]);
        kept[0].word = 0;
    }
    int layer = item->layer + 1, pen = 0, id = 0, error = 0;
    const double none[3] = {0, 0, 0};
    int moved_array = records_array(moved), kept_array = records_array(kept);
    bool ok = moved_array && kept_array;
    int moved_count = int(moved.size()), kept_count = int(kept.size());
    // The new item comes first: if it cannot be built, the original still holds all its points.
    ok = ok && build_vector_series_item(layer, moved_count, moved_array, pen, flag, none, none, &id);
    ok = ok && modify_vector_series_item(-item->id, layer, kept_count, kept_array, pen, flag, none, none, &error);
    if (moved_array) kernel_array_free(moved_array);
    if (kept_array) kernel_array_free(kept_array);
    if (!ok) return false;
    // The list is made only once there is an item for it, so a caller's null stays null when
    // nothing was moved.
    if (!*list) *list = list_create();
    if (!*list || list_add_item(*list, item_find_by_id(id)) < 0) return false;
    ApiDisplayHooks &display = api_display_hooks();
    if (display.display_object_drop) display.display_object_drop(item->id);
    return true;
}

}  // namespace

extern "C" {

int vector_series_split(const int *words, int count, ItemList **list) {
    for (int at = 0; at + 1 < count;) {
        ItemRecord *item = item_from_handle(uint32_t(words[at]));
        const int flag = words[at + 1];
        at += 2;
        if (!item) {
            print_message_by_value(16, 18);
            return 0;
        }
        // A clear flag has no bit words after it: in 7, 0, 9, 1 the second handle is word 2. The
        // handle itself was still checked above.
        if (!flag) continue;
        if (std::abs(item->type) != kVectorSeries) {
            print_message_by_value(16, 23);
            return 0;
        }
        // Rounded up, so 33 points take two words. It is worked out before the split, which can
        // change the item's point count and with it the step to the next entry.
        const int n = item_int(item, series_layout::header) % 4096, bit_words = (n + 31) / 32;
        if (at + bit_words > count) return 0;
        if (!split_one(item, words + at, list)) return 0;
        at += bit_words;
    }
    return 1;
}

int vector_series_split_ref(const int *array, const int *count, ItemList **list, int *error) {
    *error = 1;
    if (*count > 0 && kernel_array_count(*array) < *count) return 0;  // the array holds fewer words
    // A negative count gives an empty copy, which counts as success.
    std::vector<int> words(size_t(*count > 0 ? *count : 0));
    int n = *count;
    if (n > 0) kernel_array_fetch(*array, 1, n, words.data());
    *error = 0;
    int result = vector_series_split(words.data(), int(words.size()), list);
    if (!result) *error = 1;
    return result;
}

}  // extern "C"
