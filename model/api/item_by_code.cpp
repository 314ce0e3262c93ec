// The value and text inquiries by id and code (item_by_code.h); the point
// inquiry sits beside the points it reads, in item_points.cpp.
#include "model/api/item_by_code.h"

#include <cstdint>
#include <cstdlib>

#include "model/api/api_inquiry.h"
#include "model/edit/pen_word_forms.h"
#include "model/public/velko_api.h"
#include "model/store/item_access.h"
#include "model/store/item_layout.h"

namespace {

// The inquiries below report a missing shape-layer answer in the message
// window; these inquiries answer false instead and say nothing.
class QuietMessages {
public:
    QuietMessages() {
        get_supmes(&saved_);
        const int on = 1;
        set_supmes(&on);
    }
    ~QuietMessages() { set_supmes(&saved_); }
    QuietMessages(const QuietMessages &) = delete;
    QuietMessages &operator=(const QuietMessages &) = delete;

private:
    int saved_ = 0;
};

// The words of the vertical lines at a dimension's ends, by the code the
// upper half of each arrow word holds; 0 (none) gives the empty text.
std::string vertical_type_word(int arrow_word) {
    static const char *const kWords[9] = {"", "bi", "bo", "tm", "tt", "tb", "tto", "tmo", "tbo"};
    const int code = int(uint32_t(arrow_word) >> 16);
    return code >= 0 && code <= 8 ? kWords[code] : "";
}

}  // namespace

bool item_value_by_code(int id, int code, std::vector<double> *values) {
    values->clear();
    if (id <= 0 || !inquiry_item(-id, -1000000, 1000000)) return false;
    // inqvv writes at most 14 numbers (code 29 eight, the shape layer's
    // descriptions at most its array); the room is that array's.
    double numbers[14] = {};
    int count = 0, error = 0;
    const int selector = -id;
    QuietMessages quiet;
    if (!inqvv(&selector, &code, numbers, &count, &error) || error) return false;
    // Codes answered without a number leave the count as it came in.
    const bool silent = (code >= 33 && code <= 36) || code > 43 || code < 1;
    if (silent) return true;
    if (count < 0) count = 0;
    if (count > 14) count = 14;
    values->assign(numbers, numbers + count);
    return true;
}

bool item_text_by_code(int id, int code, std::string *name, std::string *value) {
    name->clear();
    value->clear();
    const ItemRecord *item = id > 0 ? inquiry_item(-id, -1000000, 1000000) : nullptr;
    if (!item) return false;
    // Text 7: the two vertical types of a dimension, read from its arrow
    // words; other items have none.
    if (code == 7) {
        if (std::abs(item->type) == kDimension) {
            *name = vertical_type_word(item_int(item, dimension_layout::arrow_type1));
            *value = vertical_type_word(item_int(item, dimension_layout::arrow_type2));
        }
        return true;
    }
    // Every text of an item is far shorter than this.
    char text[2048] = {};
    int lengths[2] = {0, 0}, error = 0;
    const int selector = -id;
    QuietMessages quiet;
    if (!item_text_ref(&selector, &code, text, lengths, &error) || error) return false;
    const int first = lengths[0] < 0 ? 0 : lengths[0] > 1024 ? 1024 : lengths[0];
    name->assign(text, size_t(first));
    return true;
}

bool series_pen_by_id(int id, int *pen, int *dash, int *thickness) {
    const ItemRecord *item = id > 0 ? inquiry_item(-id, -1000000, 1000000) : nullptr;
    if (!item || std::abs(item->type) != kVectorSeries) return false;
    const int count = item_int(item, series_layout::header) & 4095;
    for (int k = 1; k < count; ++k) {
        int32_t word = 0;
        if (!item_vertex_word(item, kFirstWords, k, &word) || word <= 0) continue;
        int bytes = word;
        pen_word_to_bytes(&bytes);
        pen_bytes_split(bytes, pen, dash, thickness);
        *thickness += 1;
        return true;
    }
    return false;
}
