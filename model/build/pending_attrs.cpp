// The pending attributes of new items and their writing into an item.
#include "model/build/pending_attrs.h"

#include <cstdlib>
#include <cstring>

#include "model/store/item_attributes.h"

namespace {

// Holds one set of values that pending_attrs_set replaces, pending_attrs_clear empties and
// pending_attrs_apply writes to an item without using it up, so later items get the same values
// until the next set or clear. A length or count of 0 marks a part as absent; the character arrays
// carry no terminator, so their lengths must travel with them.
struct PendingAttributes {
    int name_length = 0;  // 0: no name
    char name[255] = {};
    int number_count = 0;  // integers of slot 2
    int numbers[2] = {};
    int text_lengths[kPendingTextCount] = {};  // 0: not set
    char texts[kPendingTextCount][kPendingTextBytes] = {};
};

PendingAttributes g_pending;

int magnitude(int value) { return value < 0 ? -value : value; }

}  // namespace

extern "C" {

void pending_attrs_set(int name_switch, int name_length, const char *name, int numbering_switch, int number,
                       int sequence_switch, int sequence, int text_switch, const int *text_lengths,
                       const char (*texts)[kPendingTextBytes]) {
    // Starting from an empty set drops whatever an earlier call left, including parts whose switch
    // is now off.
    g_pending = PendingAttributes();
    if (name_switch && name && name_length > 0) {
        g_pending.name_length = name_length < 255 ? name_length : 255;
        std::memcpy(g_pending.name, name, size_t(g_pending.name_length));
    }
    if (numbering_switch) g_pending.numbers[g_pending.number_count++] = magnitude(number);
    // The numbers are packed without gaps: number -12 and sequence 7 give {12, 7}, but sequence 7
    // alone lands in numbers[0] with a count of 1.
    if (sequence_switch) g_pending.numbers[g_pending.number_count++] = magnitude(sequence);
    if (text_switch && text_lengths && texts) {
        for (int k = 0; k < kPendingTextCount; ++k) {
            int length = text_lengths[k];
            if (length <= 0) continue;
            if (length > kPendingTextBytes) length = kPendingTextBytes;
            g_pending.text_lengths[k] = length;
            std::memcpy(g_pending.texts[k], texts[k], size_t(length));
        }
    }
}

void pending_attrs_clear(void) { g_pending = PendingAttributes(); }

// Stops at the first attribute that cannot be set and returns 0; those already written are not
// taken back here.
int pending_attrs_apply(ItemRecord *item) {
    if (g_pending.name_length && !item_set_attribute(item, 1, 1, g_pending.name_length, g_pending.name, 1))
        return 0;
    if (g_pending.number_count &&
        !item_set_attribute(item, 2, 2, g_pending.number_count, g_pending.numbers, 1))
        return 0;
    for (int k = 0; k < kPendingTextCount; ++k) {
        // Text k goes to slot 6 + k, so an unset text leaves its slot untouched and the others do
        // not move up.
        if (g_pending.text_lengths[k] &&
            !item_set_attribute(item, 6 + k, 1, g_pending.text_lengths[k], g_pending.texts[k], 1))
            return 0;
    }
    return 1;
}
}
