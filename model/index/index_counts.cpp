// Counting the members of an index by its name.
#include "model/index/index_counts.h"

#include <string>

#include "model/store/model_stack.h"
#include "model/index/name_index.h"

// Blanks are trimmed before the cut to 14 characters, so padding in front does not use up the
// length. A null name becomes the empty text and gives 0, as does a missing active stack.
extern "C" int index_count_by_name(const char *name) {
    std::string text = name ? name : "";
    text.erase(0, text.find_first_not_of(' '));
    const size_t last = text.find_last_not_of(' ');
    text.erase(last == std::string::npos ? 0 : last + 1);
    ModelStack *stack = active_stack();
    if (!stack || text.empty()) return 0;
    // The position of a name here is the number passed to reserved_index, so the order must stay.
    static const char *const kReserved[3] = {"PARTITION", "BACKGROUND", "FOREGROUND"};
    for (int number = 0; number < 3; ++number) {
        if (text != kReserved[number]) continue;
        const IndexHeader *index = reserved_index(stack, number, false);
        return index ? index->count : 0;
    }
    if (text.size() > 14) text.resize(14);
    char stored[kIndexNameBytes];
    index_name_store(text.c_str(), int(text.size()), stored);
    const IndexHeader *index = named_index_find(stack, stored);
    return index ? index->count : 0;
}
