// The value and text inquiries by id and code (item_by_code.h); the point
// inquiry sits beside the points it reads, in item_points.cpp.
#include "model/api/item_by_code.h"

#include <cstdlib>

#include "model/api/api_inquiry.h"
#include "model/public/velko_api.h"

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
    if (id <= 0 || !inquiry_item(-id, -1000000, 1000000)) return false;
    // Every text of an item is far shorter than this; code 7 gives two
    // lengths, every other code one.
    char text[2048] = {};
    int lengths[2] = {0, 0}, error = 0;
    const int selector = -id;
    QuietMessages quiet;
    if (!item_text_ref(&selector, &code, text, lengths, &error) || error) return false;
    const int first = lengths[0] < 0 ? 0 : lengths[0] > 1024 ? 1024 : lengths[0];
    name->assign(text, size_t(first));
    if (code == 7) {
        const int second = lengths[1] < 0 ? 0 : lengths[1] > 1024 ? 1024 : lengths[1];
        value->assign(text + first, size_t(second));
    }
    return true;
}
