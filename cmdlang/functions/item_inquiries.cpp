// The item inquiries behind INF, INFI, ATT, ATTI, IND, INDI, TEXT and TEXI:
// the item is found on traversal slot 6 and asked through the model's
// by-reference inquiry exports.
#include "cmdlang/functions/item_inquiries.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "cmdlang/messages/message_lines.h"
#include "cmdlang/messages/print_text.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "model/index/traversal.h"
#include "model/api/api_inquiry.h"
#include "model/public/velko_api.h"

namespace {

constexpr int kSlot = 6;
constexpr int kTextMax = 132;

// Makes the first item of PARTITION (flag 0, traversal kind 3) or of
// auxiliary chain B (flag 1, kind 13) the current item of slot 6. Without
// one: message (13,13) and the kernel status word 3.
bool take_first_item(int flag) {
    const int kind = flag ? 13 : 3;
    int more = 0, error = 0;
    if (traversal_start_slot(kSlot, kind, 0, 0, nullptr, 0, &more, &error) && more) {
        int id = 0, type = 0, layer = 0, joined = 0, continues = 0, named = 0;
        ItemRecord *item = nullptr;
        traversal_next_in_slot(kSlot, &id, &item, &type, &layer, &joined, &continues, &named, &more, &error);
        if (!error && item) return true;
    }
    print_message_by_value(13, 13);
    set_last_status(3);
    return false;
}

// Message (1,2) followed by the number, and the kernel status word 3.
bool in_range(int n, int high) {
    if (n >= 1 && n <= high) return true;
    set_last_status(3);
    if (!messages_are_suppressed()) {
        char text[200] = {};
        get_message_text_by_value(1, 2, text);
        cmd_print_text((std::string(text) + " " + std::to_string(n)).c_str());
    }
    return false;
}

void put(const std::string &from, char *text, int *length) {
    const std::string cut = from.substr(0, kTextMax);
    std::memcpy(text, cut.c_str(), cut.size() + 1);
    *length = int(cut.size());
}

// The text of code n (inquire_text_by_code) for the current item of slot 6,
// in its pieces: one, or the two texts of a dimension (code 7), each without
// trailing blanks.
bool item_text_pieces(int n, std::vector<std::string> *out) {
    char text[1024] = {};
    int lengths[2] = {0, 0}, error = 0;
    inquire_text_by_code(kSlot, n, text, lengths, &error);
    if (error) {
        set_last_status(3);
        return false;
    }
    out->clear();
    int at = 0;
    for (int k = 0; k < (n == 7 ? 2 : 1); ++k) {
        const int length = std::max(0, std::min(lengths[k], int(sizeof text) - at));
        out->emplace_back(text + at, size_t(length));
        at += length;
        while (!out->back().empty() && out->back().back() == ' ') out->back().pop_back();
    }
    return true;
}

// The text of item_text_ref code n, its pieces joined.
bool item_text(int n, std::string *out) {
    std::vector<std::string> pieces;
    if (!item_text_pieces(n, &pieces)) return false;
    out->clear();
    for (const std::string &piece : pieces) *out += piece;
    return true;
}

// A number of an attribute slot as text: integers plainly, reals through
// the kernel's real formatter.
std::string real_text(double value) {
    char buffer[80] = {};
    int length = 0;
    format_real(value, buffer, 1, &length);
    std::string text(buffer, size_t(length > 0 ? length : 0));
    text.erase(0, text.find_first_not_of(' '));
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

extern "C" {

int inquire_item_values(int flag, int n, int *count, double values[14]) {
    *count = 0;
    if (!take_first_item(flag)) return 3;
    if (!in_range(n, kItemValueCodes)) return 3;
    int error = 0;
    double found[14] = {};
    if (!inquire_item_value(kSlot, n, found, count, &error) || error) {
        *count = 0;
        set_last_status(3);
        return 3;
    }
    if (*count > 14) *count = 14;
    if (*count < 0) *count = 0;
    std::memcpy(values, found, sizeof(double) * size_t(*count));
    return 0;
}

int inquire_item_points(int flag, int n, int *count, double (*points)[3], int capacity) {
    *count = 0;
    if (!take_first_item(flag)) return 3;
    if (!in_range(n, kItemPointKinds)) return 3;
    // The inquiry writes every point the item gives: the scratch buffer is
    // sized from the item's element counts (code 3) so that no item overruns it.
    int second = 0, error = 0, counts = 0;
    double elements[14] = {};
    inquire_item_value(kSlot, 3, elements, &counts, &error);
    double room = 64;
    for (int i = 0; i < counts && i < 14; ++i) room += 4 * (elements[i] > 0 ? elements[i] : 0);
    if (counts == 2) room += 4 * elements[0] * elements[1];
    if (room > 1e8) {
        cmd_error("System out of memory");
        return 3;
    }
    std::vector<double> scratch;
    try {
        scratch.resize(3 * size_t(std::max(double(capacity), room)));
    } catch (const std::bad_alloc &) {
        cmd_error("System out of memory");
        return 3;
    }
    error = 0;
    if (!inquire_vertex_points(kSlot, n, 1, scratch.data(), count, &second, &error) || error) {
        *count = 0;
        set_last_status(3);
        return 3;
    }
    if (*count > capacity) *count = capacity;
    if (*count < 0) *count = 0;
    std::memcpy(points, scratch.data(), sizeof(double) * 3 * size_t(*count));
    return 0;
}

int inquire_item_texts(int flag, int n, int lengths[4], char texts[4][133]) {
    for (int i = 0; i < 4; ++i) {
        lengths[i] = 0;
        texts[i][0] = 0;
    }
    if (!take_first_item(flag)) return 3;
    std::vector<std::string> pieces;
    if (!item_text_pieces(n, &pieces)) return 3;
    for (size_t k = 0; k < pieces.size() && k < 4; ++k) put(pieces[k], texts[k], &lengths[k]);
    return 0;
}

void inquire_item_attribute(int flag, int n, char *text, int *length, int *status) {
    text[0] = 0;
    *length = 0;
    *status = 3;
    if (!take_first_item(flag) || !in_range(n, 11)) return;
    const int capacity = 256;
    int words[256] = {};
    int count = 0, kind = 0, error = 0;
    *status = 0;
    if (!inquire_attribute(kSlot, n, capacity, words, &count, &kind, &error) || error) return;
    std::string value;
    if (kind == 1) {
        value.assign(reinterpret_cast<const char *>(words), size_t(count > 0 ? count : 0));
        while (!value.empty() && (value.back() == ' ' || value.back() == '\0')) value.pop_back();
    } else {
        for (int i = 0; i < count; ++i) {
            if (!value.empty()) value += ' ';
            if (kind == 2) {
                value += std::to_string(words[i]);
            } else {
                double real = 0;
                std::memcpy(&real, words + 2 * i, sizeof real);
                value += real_text(real);
            }
        }
    }
    put(value, text, length);
}

void inquire_item_index_name(int flag, int n, char *text, int *length, int *status) {
    text[0] = 0;
    *length = 0;
    *status = 3;
    if (!take_first_item(flag)) return;
    char name[17] = {};
    int found = 0, error = 0;
    *status = 0;
    if (!inquire_index_name(kSlot, n, name, &found, &error) || error) return;
    std::string value(name, size_t(found > 0 && found <= 16 ? found : 0));
    while (!value.empty() && value.back() == ' ') value.pop_back();
    put(value, text, length);
}

void inquire_item_text(int flag, int n, char *text, int *length, int *status) {
    text[0] = 0;
    *length = 0;
    *status = 3;
    if (!take_first_item(flag)) return;
    std::string value;
    if (!item_text(n, &value)) return;
    *status = 0;
    put(value, text, length);
}
}
