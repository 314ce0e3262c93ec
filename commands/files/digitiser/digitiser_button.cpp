// BUTTON: a pad key's character, or a menu box's command text, given by
// pointing at it.
#include <cstring>
#include <string>

#include "commands/files/digitiser/digitiser_workers.h"
#include "commands/files/digitiser/tablet_calibration.h"
#include "graphics/picking/point_input.h"
#include "graphics/picking/tablet.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"

namespace {

void refuse(int group, int number) {
    print_message_by_value(group, number);
    set_iferr(3);
}

// The cell's text replaced by text (a cell without a text of its own, or
// sharing it with another cell, gets a new one after the table's texts);
// the texts behind it move and every offset that points behind it follows.
// False when the pool would overflow.
bool replace_cell_text(DigitiserSetup &s, int table, int cell, const std::string &text) {
    DigitiserTable &t = s.tables[table];
    const int size = t.text_size < 0 ? -t.text_size : t.text_size;
    int entry = t.cells[cell];
    for (int k = 0; k < kDigitiserCells && entry; ++k)
        if (k != cell && t.cells[k] == entry) entry = 0;
    const int old_bytes = entry ? s.pool[t.pool_offset + entry - 1] + 1 : 0;
    const int at = entry ? t.pool_offset + entry - 1 : t.pool_offset + size;
    const int new_bytes = int(text.size()) + 1;
    const int diff = new_bytes - old_bytes;
    if (text.size() > 255 || s.pool_used + diff > kDigitiserPoolBytes) return false;
    std::memmove(s.pool + at + new_bytes, s.pool + at + old_bytes, size_t(s.pool_used - at - old_bytes));
    s.pool[at] = static_cast<unsigned char>(text.size());
    std::memcpy(s.pool + at + 1, text.data(), text.size());
    if (diff < 0) std::memset(s.pool + s.pool_used + diff, 0, size_t(-diff));
    s.pool_used += diff;
    const int place = at - t.pool_offset + 1;
    for (int k = 0; k < kDigitiserCells; ++k)
        if (t.cells[k] > place) t.cells[k] += diff;
    t.cells[cell] = place;
    t.text_size += t.text_size < 0 ? -diff : diff;
    for (int k = table + 1; k < s.table_count; ++k) s.tables[k].pool_offset += diff;
    return true;
}

}  // namespace

void tablet_button_text(const char *text, int length, int code) {
    if (!locator_present()) return refuse(12, 1);
    print_message_by_value(12, 44);
    int key = ' ', px = 0, py = 0;
    if (locate_position(&key, &px, &py) != 1) return;
    DigitiserSetup &s = digitiser_state().setup;
    const int pad_key = pad_key_at(s.pad, px, py);
    if (pad_key && length == 1) {
        if (!check_range_message(code, 1, 127)) {
            set_iferr(3);
            return;
        }
        s.pad_keys[pad_key - 1] = static_cast<unsigned char>(code);
        digitiser_publish();
        print_message_by_value(12, 45);
        return;
    }
    int cell = 0;
    const int table = find_hot_area(px, py, &cell);
    if (table < 1 || table > s.table_count || cell < 1) return refuse(12, 46);
    if (!replace_cell_text(s, table - 1, cell - 1, std::string(text, size_t(length)))) return refuse(12, 3);
    digitiser_publish();
    print_message_by_value(12, 47);
}
