// The WHAT report of the first partition item: its kind named by the
// numbered item-kind texts, its id, and the two optional targets.
#include "commands/model/housekeeping/item_report.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "cmdlang/messages/message_lines.h"
#include "cmdlang/variables/variable_exports.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "model/store/item_record.h"
#include "model/index/partitions.h"

namespace {

// The item-kind text of each type code: its numbered message (group,
// number); group 0 for a code that names no kind.
struct KindText {
    int group, number;
};

// Expects the type code without its sign. The range test keeps a code outside 0 to 27 from reading
// past the table and gives it the same {0, 0} as a gap inside it: type 3 yields message (7,17),
// types 12 and 40 yield group 0.
KindText kind_message(int type) {
    static const KindText kTexts[28] = {
        {0, 0},   {7, 15},  {7, 16},  {7, 17},  {7, 18},  {7, 19},  {7, 20},  {7, 21},  {7, 22},  {7, 23},
        {7, 24},  {7, 25},  {0, 0},   {7, 27},  {7, 28},  {7, 29},  {7, 30},  {16, 37}, {16, 38}, {7, 70},
        {16, 47}, {0, 0},   {0, 0},   {16, 51}, {16, 55}, {16, 56}, {16, 52}, {16, 93},
    };
    return type >= 0 && type < 28 ? kTexts[type] : KindText{0, 0};
}

}  // namespace

std::string item_description(const ItemRecord *item) {
    // A joined item carries its type code negated, so the sign is dropped to give it the same kind
    // text as the item it continues.
    const int type = std::abs(item->type);
    std::string kind;
    const KindText k = kind_message(type);
    if (k.group) {
        char text[96] = "";
        get_message_text_by_value(k.group, k.number, text);
        kind = text;
        while (!kind.empty() && kind.back() == ' ') kind.pop_back();
    }
    // Catches both a code without a message and a message that is blank once trimmed, so the id
    // never stands alone: type 12 with id 40 reads "Item type 12 40".
    if (kind.empty()) kind = "Item type " + std::to_string(type);
    std::string text = kind + " " + std::to_string(item->id);
    if (text.size() > 132) text.resize(132);
    return text;
}

extern "C" int what_item(const char *text_target, const char *number_target) {
    // The item is fetched only when the partition reports a first id; an id of 0 and a null item
    // end in the same refusal, before either variable is touched.
    ItemRecord *item = partition_first_item_id() ? first_partition_item() : nullptr;
    if (!item) {
        set_iferr(2);
        return 0;
    }
    std::string text = item_description(item);
    int status = 0;
    if (number_target && *number_target) {
        const int length = static_cast<int>(std::strlen(number_target));
        // The number variable receives the unsigned code, so a joined item of type -5 stores 5.
        const double value = std::abs(item->type);
        modnva(number_target, length, value, &status);
    }
    if (text_target && *text_target) {
        const int length = static_cast<int>(std::strlen(text_target));
        int text_length = static_cast<int>(text.size());
        // The text is copied because the call gets a writable buffer, while the original is still
        // needed for the printed line. Two zero bytes follow the copy, but text_length counts the
        // text alone.
        std::vector<char> buffer(text.begin(), text.end());
        buffer.resize(text.size() + 2, '\0');
        modsva(text_target, &length, buffer.data(), &text_length, &status);
    }
    // Suppression silences only the printed line; the variables have been handled by now.
    if (!kernel_flags().messages_suppressed) {
        print_message_by_value(7, 49);
        vel_printf(" %s\n", text.c_str());
    }
    return 1;
}
