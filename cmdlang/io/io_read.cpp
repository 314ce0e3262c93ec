// READ and DECODE: the I/O list becomes a list of slots (one value each:
// a number, a coordinate of a point, a text or the rest of a line), lines
// are read from the data unit, the channel or the DECODE text, split into
// fields and stored slot by slot.
#include <cstdlib>
#include <string>
#include <vector>

#include "cmdlang/io/io_lists.h"
#include "cmdlang/io/io_units.h"
#include "cmdlang/input/pending_commands.h"
#include "cmdlang/text/string_services.h"
#include "cmdlang/variables/variable_exports.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/startup.h"
#include "kernel/file_layer/text_units.h"
#include "kernel/state/variable_state.h"

namespace {

constexpr size_t kMaxSlots = 510;
constexpr int kMaxElements = 132;  // elements of one array item
constexpr size_t kTextMax = 131;   // a string variable's text

enum SlotKind { kSlotNumber, kSlotCoordinate, kSlotText, kSlotLine };

struct Slot {
    SlotKind kind = kSlotNumber;
    std::string name;   // the variable, or V<n>, P<n>, S<n>
    int index = 0;      // element, 0 for a variable
    int number = 0;     // n of a numbered variable, else 0
    int component = 0;  // 0, 1, 2 for x, y, z
};

void add_numbered(std::vector<Slot> &slots, const IoItem &item) {
    const int first = -item.first;
    const int last = item.last > 0 ? item.last : first;
    const char letter = item.kind == 1 ? 'V' : item.kind == 2 ? 'P' : 'S';
    for (int n = first; n <= last && slots.size() < kMaxSlots; ++n) {
        Slot s;
        s.name = letter + std::to_string(n);
        s.number = n;
        if (item.kind == 2) {
            for (int c = 0; c < 3; ++c) {
                s.kind = kSlotCoordinate;
                s.component = c;
                slots.push_back(s);
            }
        } else {
            s.kind = item.kind == 1 ? kSlotNumber : kSlotText;
            slots.push_back(s);
        }
    }
}

// The slots of the list; the 131st item and those after it are dropped
// with a message. A list that needs more than kMaxSlots is cut there.
std::vector<Slot> build_slots(const std::vector<IoItem> &items) {
    std::vector<Slot> slots;
    for (size_t i = 0; i < items.size(); ++i) {
        const IoItem &item = items[i];
        if (int(i) >= kIoItemsMax) {
            vel_printf(" String too long for I/O list \n");
            break;
        }
        if (item.mode != 0) {
            Slot s;
            s.kind = kSlotLine;
            s.name = item.first < 0 ? "S" + std::to_string(-item.first) : item.text;
            s.number = item.first < 0 ? -item.first : 0;
            s.index = item.first > 0 ? item.first : 0;
            slots.push_back(s);
        } else if (item.first < 0) {
            add_numbered(slots, item);
        } else {
            const int first = item.first;
            int last = item.first > 0 && item.last > item.first ? item.last : item.first;
            if (last > first + kMaxElements - 1) last = first + kMaxElements - 1;
            for (int e = first; e <= last; ++e) {
                Slot s;
                s.name = item.text;
                s.index = e;
                for (int c = 0; c < (item.kind == 2 ? 3 : 1); ++c) {
                    s.kind = item.kind == 1 ? kSlotNumber : item.kind == 2 ? kSlotCoordinate : kSlotText;
                    s.component = c;
                    slots.push_back(s);
                }
            }
        }
        if (slots.size() >= kMaxSlots) {
            slots.resize(kMaxSlots);
            break;
        }
    }
    return slots;
}

// One number at p, or a short sum or difference of numbers ("2+3", "5-1").
bool read_number(const std::string &s, size_t &p, double &value) {
    size_t q = p;
    double total = 0;
    for (bool first = true;; first = false) {
        size_t a = q;
        if (a < s.size() && (s[a] == '+' || s[a] == '-')) ++a;
        size_t digits = 0;
        while (a < s.size() && isdigit((unsigned char)s[a])) ++a, ++digits;
        if (a < s.size() && s[a] == '.') {
            ++a;
            while (a < s.size() && isdigit((unsigned char)s[a])) ++a, ++digits;
        }
        if (digits == 0) {
            if (first) return false;
            break;
        }
        if (a + 1 < s.size() && (s[a] == 'e' || s[a] == 'E')) {
            size_t e = a + 1;
            if (e < s.size() && (s[e] == '+' || s[e] == '-')) ++e;
            if (e < s.size() && isdigit((unsigned char)s[e])) {
                while (e < s.size() && isdigit((unsigned char)s[e])) ++e;
                a = e;
            }
        }
        total += std::strtod(s.substr(q, a - q).c_str(), nullptr);
        q = a;
        if (!(q + 1 < s.size() && (s[q] == '+' || s[q] == '-') &&
              (isdigit((unsigned char)s[q + 1]) || s[q + 1] == '.')))
            break;
    }
    p = q;
    value = total;
    return true;
}

class Reader {
public:
    explicit Reader(bool decode) : decode_(decode), l_(io_list_state()) {}

    void run() {
        if (!unit_ready()) return;
        slots_ = build_slots(l_.items);
        for (const IoItem &item : l_.items)
            if (item.mode == 2) keep_comments_ = true;
        if (decode_) line_ = l_.decode_text + " ";
        else if (!next_line()) return;
        for (size_t i = 0; i < slots_.size(); ++i) {
            skip_blanks();
            // A row's last field that is empty (NULL) still belongs to the
            // row: it is not looked for on the next one.
            const bool empty_last_field = pending_field_ && pos_ >= line_.size();
            pending_field_ = false;
            while (pos_ >= line_.size() && !empty_last_field) {
                if (decode_) return;
                if (slots_[i].kind != kSlotLine && !io_continuation_on()) return;
                if (!next_line()) return;
                skip_blanks();
                if (slots_[i].kind == kSlotLine) break;
            }
            if (!read_field(slots_[i])) return;
            skip_blanks();
            if (pos_ < line_.size() && line_[pos_] == field_separator()) {
                ++pos_;
                pending_field_ = on_database();
            }
        }
    }

private:
    bool on_database() const { return l_.channel != 0 && l_.channel == io_database_channel(); }

    // The character between fields: the database link's own between the
    // fields of a row, else the statement's separator.
    char field_separator() const {
        const char *db = on_database() ? io_db_separator() : "";
        return *db ? *db : io_separators().separator;
    }

    bool unit_ready() {
        if (decode_) return true;
        if (l_.channel) {
            if (!io_channels_available()) return false;
            if (io_channel_is_open(l_.channel)) return true;
            io_unit_message(8, 1, l_.channel, 1);
            set_iferr(3);
            return false;
        }
        const DataUnit &u = data_unit(l_.unit);
        if (!u.input) {
            io_unit_message(2, 32, l_.unit, 1);
            set_iferr(3);
            return false;
        }
        if (u.end_of_file) {
            io_unit_message(2, 31, l_.unit, 1);
            set_iferr(3);
            return false;
        }
        return true;
    }

    // The next line of the unit or channel; comment lines are passed over
    // unless an item has the H form.
    bool next_line() {
        for (;;) {
            if (l_.channel) {
                if (!channel_line()) return false;
            } else if (!io_read_unit_line(l_.unit, line_)) {
                return false;
            }
            pos_ = 0;
            if (!keep_comments_ && !line_.empty() && line_[0] == '#') continue;
            return true;
        }
    }

    bool channel_line() {
        for (;;) {
            char buffer[kTextRecordMax + 2] = {};
            const int cursor = on_database() ? l_.cursor : 0;
            const int n = io_channel_read(l_.channel, cursor, buffer, kTextRecordMax);
            if (n < 0) {
                if (on_database()) {
                    io_unit_message(11, 39, 0, 0);
                } else {
                    io_channel_drop(l_.channel);
                    io_unit_message(8, 1, l_.channel, 1);
                }
                set_iferr(3);
                return false;
            }
            // The link tells the end of the rows by a negative length, so a
            // row whose first field begins with EOF is data like any other.
            line_.assign(buffer, size_t(n));
            if (line_ == "|" || line_ == "| ") continue;
            // A line of commands from the child process is no data: its
            // text waits for the interpreter and the statement ends.
            if (!line_.empty() && line_[0] == '|') {
                cmd_text_append(line_.c_str() + 1);
                return false;
            }
            return true;
        }
    }

    void skip_blanks() {
        while (pos_ < line_.size() && line_[pos_] == ' ') ++pos_;
    }

    // A number for a numbered V target, or a quoted text, that cannot be
    // read: the message with the rest of the typed line, IF-error 3.
    void field_error() {
        const int group = decode_ ? 14 : 2, number = decode_ ? 42 : 30;
        print_error_with_input(group, number);
        set_iferr(3);
    }

    // A value that cannot be read or stored for a named target: the line
    // read is shown with the message.
    void syntax_error() {
        std::string shown = line_;
        while (!shown.empty() && shown.back() == ' ') shown.pop_back();
        print_syntax_error_text(shown.c_str(), int(shown.size()));
    }

    bool read_field(const Slot &s) {
        switch (s.kind) {
        case kSlotNumber: {
            double v = 0;
            if (s.number && pos_ < line_.size() && line_[pos_] == field_separator()) {
                v = 0;
            } else if (!read_number(line_, pos_, v)) {
                if (s.number) field_error();
                else syntax_error();
                return false;
            }
            if (hst_set_num(s.name.c_str(), s.index, v) != 0) {
                syntax_error();
                return false;
            }
            return true;
        }
        case kSlotCoordinate: {
            double v = 0;
            if (!read_number(line_, pos_, v)) {
                syntax_error();
                return false;
            }
            point_[s.component] = v;
            if (s.component < 2) return true;
            return store_point(s);
        }
        case kSlotText: {
            std::string text;
            if (pos_ < line_.size() && line_[pos_] == '\'') {
                const size_t close = line_.find('\'', pos_ + 1);
                if (close == std::string::npos) {
                    field_error();
                    return false;
                }
                text = line_.substr(pos_ + 1, close - pos_ - 1);
                pos_ = close + 1;
            } else {
                const std::string db = on_database() ? io_db_separator() : "";
                const size_t start = pos_;
                while (pos_ < line_.size()) {
                    const char c = line_[pos_];
                    if (!db.empty() ? c == db[0] : c == io_separators().fill || c == io_separators().separator) break;
                    ++pos_;
                }
                text = line_.substr(start, pos_ - start);
                if (decode_) {
                    while (!text.empty() && text.back() == ' ') text.pop_back();
                }
            }
            const std::string db = io_db_separator();
            if (io_continuation_on() && !db.empty() && !text.empty() && text.back() == db[0]) text.pop_back();
            return store_text(s, text);
        }
        case kSlotLine: {
            std::string text = pos_ < line_.size() ? line_.substr(pos_) : "";
            pos_ = line_.size();
            // DECODE's text ends with the blank the reading added.
            if (decode_) {
                while (!text.empty() && text.back() == ' ') text.pop_back();
            }
            return store_text(s, text);
        }
        }
        return false;
    }

    bool store_point(const Slot &s) {
        if (s.number) {
            int highest = 0;
            get_highest_numbered_vars(nullptr, nullptr, &highest);
            if (s.number < 1 || (s.number > highest && !var_is_pnt_name(s.name.c_str()))) {
                io_unit_message(3, 53, s.number, 1);
                return true;
            }
        }
        if (hst_set_pnt(s.name.c_str(), s.index, point_) != 0) {
            syntax_error();
            return false;
        }
        return true;
    }

    // A text of 132 characters or more: with PATCH4473 the rest goes on
    // into the next numbered string variable or array element, else it is
    // cut at 131.
    bool store_text(const Slot &s, const std::string &text) {
        std::string head = text.substr(0, kTextMax);
        if (hst_set_str(s.name.c_str(), s.index, head.c_str()) != 0) {
            syntax_error();
            return false;
        }
        if (text.size() > kTextMax && kernel_switches().patch4473 && (s.number || s.index)) {
            const std::string rest = text.substr(kTextMax, kTextMax);
            if (s.number) hst_set_str(("S" + std::to_string(s.number + 1)).c_str(), 0, rest.c_str());
            else hst_set_str(s.name.c_str(), s.index + 1, rest.c_str());
        }
        return true;
    }

    bool decode_;
    IoListState &l_;
    std::vector<Slot> slots_;
    bool keep_comments_ = false;
    bool pending_field_ = false;  // a database separator was passed: a field follows
    std::string line_;
    size_t pos_ = 0;
    double point_[3] = {0, 0, 0};
};

}  // namespace

void io_run_read(bool decode) { Reader(decode).run(); }
