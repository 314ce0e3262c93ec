// The list of fragments in use and the FRAGMENT statement forms that ask
// for it (commands/model/selection/fragment_list.h).
#include "commands/model/selection/fragment_list.h"

#include <cstring>
#include <string>
#include <vector>

#include "cmdlang/messages/message_lines.h"
#include "cmdlang/variables/numbered_variables.h"
#include "cmdlang/variables/variable_exports.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "model/store/item_record.h"
#include "model/store/model_stack.h"
#include "model/index/traversal.h"

namespace {

// The caller's rows are 133 bytes, so a text of this length still has room for the zero that ends
// it.
constexpr int kTextLimit = 132;

// The entries of the list: a value, or a range a\b of consecutive ones.
std::vector<std::string> fragment_entries() {
    bool used[257] = {};
    std::vector<ItemRecord *> items;
    if (active_stack()) traversal_items(active_stack(), 9, 0, 0, nullptr, &items);
    for (const ItemRecord *item : items) {
        // The fragment number is one above the stored layer, so layer -1 marks slot 0 and layer
        // 255 marks slot 256. The bounds test drops anything else before it can index outside the
        // table.
        const int fragment = item->layer + 1;
        if (fragment >= 0 && fragment <= 256) used[fragment] = true;
    }
    std::vector<std::string> entries;
    for (int f = 0; f <= 256; ++f) {
        if (!used[f]) continue;
        // Extends the run while the next slot is used. With 7, 8 and 9 used, f is 7 and last
        // becomes 9, giving the entry 7\9; f then jumps to 9 so that the loop resumes at 10.
        int last = f;
        while (last < 256 && used[last + 1]) ++last;
        entries.push_back(last == f ? std::to_string(f) : std::to_string(f) + "\\" + std::to_string(last));
        f = last;
    }
    return entries;
}

}  // namespace

extern "C" int fragment_inquiry(const int *print_flag, char texts[3][133], int lengths[3]) {
    std::string parts[3];
    int used = 0;
    for (const std::string &entry : fragment_entries()) {
        if (used == 0) used = 1;
        std::string &text = parts[used - 1];
        // Counts the comma too: a text of 130 characters plus the entry "12" would make 133, so
        // that entry opens the next text.
        const size_t grown = text.size() + (text.empty() ? 0 : 1) + entry.size();
        if (grown > size_t(kTextLimit)) {
            if (used == 3) break;  // what does not fit in three texts is left out
            ++used;
        }
        std::string &target = parts[used - 1];
        if (!target.empty()) target += ',';
        target += entry;
    }
    // Unused texts are copied as well, which leaves them as empty strings of length 0 that callers
    // can read.
    for (int k = 0; k < 3; ++k) {
        std::memcpy(texts[k], parts[k].c_str(), parts[k].size() + 1);
        lengths[k] = static_cast<int>(parts[k].size());
    }
    if (*print_flag) {
        print_message_by_value(8, 79);
        for (int k = 0; k < used; ++k) vel_printf(k == 0 ? " %s\n" : "%s\n", texts[k]);
        if (used == 0) vel_printf("\n");
    }
    return used;
}

int fragment_list_statement(int print, const char *text_variable) {
    char texts[3][133];
    int lengths[3];
    fragment_inquiry(&print, texts, lengths);
    if (!text_variable || !*text_variable) return 1;
    char name[133];
    std::strncpy(name, text_variable, sizeof name - 1);
    name[sizeof name - 1] = '\0';
    int index = 0;
    for (int k = 0; k < 3; ++k) {
        // The first text is stored even when empty, so a workspace without items overwrites the
        // variable's old value. Later texts need content and a following variable; lacking either
        // ends the loop without an error.
        if (k > 0 && (lengths[k] == 0 || var_next_s_name(name, &index, 0) != 0)) break;
        const int name_length = static_cast<int>(std::strlen(name));
        int text_length = lengths[k], status = 0;
        if (index >= 1)
            modsar(name, &name_length, &index, texts[k], &text_length, &status);
        else
            modsva(name, &name_length, texts[k], &text_length, &status);
        if (status != 0) {
            cmd_report_line("The list of fragments cannot be stored in its variable", kSeverityError, 0, 0, 1, 0);
            return 0;
        }
    }
    return 1;
}
