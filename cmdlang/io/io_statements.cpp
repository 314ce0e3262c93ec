// The statement layer of READ, WRITE, ENCODE, DECODE, REWIND, SEARCH and
// TABULATE: units checked, items turned into the executor's list, the
// SEARCH arguments split, the column stops gathered and applied; and EOF's
// operand probe. Owns the statement's validity flag and the column-stop
// set-up of TABULATE.
#include "cmdlang/io/io_statements.h"
#include "cmdlang/io/io_statements_state.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "cmdlang/grammar/grammar_support.h"
#include "cmdlang/grammar/aux_grammar.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/io/io_lists.h"
#include "cmdlang/io/io_units.h"
#include "cmdlang/input/pending_commands.h"
#include "cmdlang/scanner/scanner.h"
#include "cmdlang/text/string_services.h"
#include "cmdlang/variables/variable_exports.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

StatementState &io_statement_state() {
    static StatementState state;
    return state;
}

namespace {

constexpr int kStatementItemsMax = 131;
constexpr int kCursorsMax = 16;
constexpr int kColumnMax = 132;
constexpr int kStopsMax = 99;

StatementState &st() { return io_statement_state(); }

void execute(int code) {
    if (st().runnable) io_list_execute(&code);
}

// The number of a numbered variable name of the letter (V3 is 3), else 0.
int numbered(const std::string &name, char letter) {
    if (name.size() < 2 || std::toupper((unsigned char)name[0]) != letter) return 0;
    for (size_t i = 1; i < name.size(); ++i)
        if (!std::isdigit((unsigned char)name[i])) return 0;
    return std::atoi(name.c_str() + 1);
}

bool add_item(const IoItem &item) {
    IoListState &l = io_list_state();
    if (int(l.items.size()) >= kStatementItemsMax) {
        vel_printf(" String too long for I/O list \n");
        return false;
    }
    l.items.push_back(item);
    return true;
}

std::string upper(const std::string &s) {
    std::string u = s;
    for (char &c : u) c = char(std::toupper((unsigned char)c));
    return u;
}

// The pieces of the SEARCH arguments: split at commas outside single
// quotes.
std::vector<std::string> split_arguments(const std::string &text) {
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back(0);
    std::vector<std::string> pieces;
    for (char *piece = text_token(buffer.data(), ","); piece; piece = text_token(nullptr, ","))
        pieces.emplace_back(piece);
    return pieces;
}

std::string unquoted(const std::string &piece) {
    if (piece.size() >= 2 && piece.front() == '\'' && piece.back() == '\'') return piece.substr(1, piece.size() - 2);
    return piece;
}

}  // namespace

extern "C" {

void stmt_io_begin(void) {
    io_list_clear();
    st().runnable = true;
}

void stmt_io_source(int kind, int number) {
    IoListState &l = io_list_state();
    if (kind == 0) {
        if (!check_range_message(number, 1, kDataUnits)) {
            st().runnable = false;
            return;
        }
        l.channel = 0;
        l.unit = number;
        return;
    }
    if (kind == 2) {
        l.channel = io_database_channel();
        l.cursor = 1;
        return;
    }
    if (!check_range_message(number, 1, 21)) {
        st().runnable = false;
        return;
    }
    if (number <= kProcessChannels) {
        l.channel = number;
        return;
    }
    if (number - 5 > kCursorsMax) {
        vel_printf("** Invalid cursor index. Max is [%d] **\n", kCursorsMax);
        st().runnable = false;
        return;
    }
    l.channel = io_database_channel();
    l.cursor = number - 5;
}

void stmt_read_item(int mode, const char *name, int first, int last, int type) {
    IoItem item;
    item.text = upper(name);
    item.kind = type;
    item.mode = mode;
    const char letter = type == 1 ? 'V' : type == 2 ? 'P' : 'S';
    const int n = first == 0 ? numbered(item.text, letter) : 0;
    if (n >= 1) {
        item.first = -n;
        item.last = last > 0 ? last : -n;
    } else {
        item.first = first;
        item.last = last > 0 ? last : first;
    }
    add_item(item);
}

void stmt_write_item(int mode, const char *text, int first, int last, int type) {
    IoItem item;
    item.text = text;
    item.kind = type;
    item.mode = mode;
    item.first = first;
    item.last = last;
    add_item(item);
}

void stmt_write_file(const char *file) {
    char name[kFileNameMax + 1] = {};
    efname(name, file, ".dat");
    io_list_state().data_file = name;
}

void stmt_read_end(void) {
    execute(kIoRead);
    // Commands a channel sent in place of data run once the READ is over.
    cmd_run_pending_text();
}
void stmt_write_end(void) { execute(kIoWrite); }

void stmt_encode(const char *name, int index) {
    IoListState &l = io_list_state();
    l.encode_name = upper(name);
    l.encode_index = index;
    execute(kIoEncode);
}

void stmt_decode(const char *text) {
    io_list_state().decode_text = text;
    execute(kIoDecode);
}

void stmt_rewind(int all, int unit) {
    stmt_io_begin();
    if (!all && !check_range_message(unit, 1, kDataUnits)) return;
    io_list_state().rewind_unit = all ? 0 : unit;
    execute(kIoRewind);
}

void stmt_search(const char *text) {
    stmt_io_begin();
    SearchRecord &r = io_list_state().search;
    r = SearchRecord{};
    char expanded[256] = {};
    text_expand_or_report(expanded, text);
    char stripped[256] = {};
    text_strip(stripped, expanded);
    std::vector<std::string> pieces = split_arguments(stripped);
    size_t i = 0;
    if (!pieces.empty() && !pieces[0].empty() && pieces[0][0] == '#') {
        // A unit out of range has its message from the range check; the
        // search then stays on unit 1.
        aux_reset();
        if (lex_run_aux_statement(("Search " + pieces[0] + ";").c_str()) != 0)
            print_syntax_error_text(pieces[0].c_str(), int(pieces[0].size()));
        else if (aux_result().search_setting)
            r.unit = aux_result().search_setting;
        i = 1;
    }
    bool word_given = false, case_given = false;
    for (; i + 1 < pieces.size(); ++i) {
        const std::string option = upper(pieces[i]);
        if (option == "W" && !word_given) {
            word_given = true;
            r.word_mode = 1;
            continue;
        }
        if (option == "C" && !case_given) {
            case_given = true;
            r.case_mode = 1;
            continue;
        }
        aux_reset();
        if (lex_run_aux_statement(("Search &" + pieces[i] + ";").c_str()) != 0 || !aux_result().search_pair_given)
            break;
        r.first_column = aux_result().search_pair[0];
        r.last_column = aux_result().search_pair[1];
    }
    std::string search_text;
    for (size_t k = i; k < pieces.size(); ++k) {
        if (k > i) search_text += ",";
        search_text += unquoted(pieces[k]);
    }
    r.text = search_text;
    execute(kIoSearch);
}

void tab_begin(void) {
    StatementState &s = st();
    s.tab_switch = 0;
    s.tab_channel = 0;
    s.tab_target = 0;
    s.tab_mark = 0;
    s.tab_entries.clear();
}

void tab_switch(int on) { st().tab_switch = on; }

void tab_unit(int kind, int number) {
    StatementState &s = st();
    const int high = kind ? kProcessChannels : kDataUnits;
    if (number < 1 || number > high) return;
    s.tab_channel = kind;
    s.tab_target = number;
}

void tab_column_value(double value, int alignment) {
    // l, r, p, m as the executor's left, right, number point and centred.
    static const int kAlignment[4] = {0, 2, 1, 3};
    const int column = gv_int(value);
    if (column < 1 || column > kColumnMax) {
        check_range_message(column, 1, kColumnMax);
        return;
    }
    st().tab_entries.push_back({column, kAlignment[alignment & 3], st().tab_mark});
}

void tab_column_range(const char *name, int first, int last) {
    const std::string n = upper(name);
    const int v = numbered(n, 'V');
    for (int k = 0; k <= last - (v ? v : first) && k < kColumnMax; ++k) {
        double value = 0;
        const int status = v ? hst_get_num(("V" + std::to_string(v + k)).c_str(), 0, &value)
                             : hst_get_num(n.c_str(), first + k, &value);
        if (status == 0 && value >= 1 && value <= kColumnMax) st().tab_entries.push_back({int(value), 0, st().tab_mark});
    }
}

void tab_column_vs(int first, int last) {
    for (int k = first; k <= last && k - first < kColumnMax; ++k) {
        double value = 0;
        char text[256] = {};
        if (hst_get_num(("V" + std::to_string(k)).c_str(), 0, &value) != 0) continue;
        hst_get_str(("S" + std::to_string(k)).c_str(), 0, text);
        const char letter = char(std::toupper((unsigned char)text[0]));
        const int alignment = letter == 'M' ? 3 : letter == 'P' ? 1 : letter == 'R' ? 2 : 0;
        if (value >= 1 && value <= kColumnMax) st().tab_entries.push_back({int(value), alignment, st().tab_mark});
    }
}

void tab_group(int open) { st().tab_mark = open ? 1 : 0; }

void tab_end(void) {
    StatementState &s = st();
    if (s.tab_switch < 0) {
        io_set_format_switch(0);
        return;
    }
    if (s.tab_entries.empty()) {
        if (s.tab_switch > 0) io_set_format_switch(1);
        return;
    }
    // Columns in a group make a table; a column outside one sets tab
    // stops every that many positions and drops the table.
    ColumnFormat format;
    int previous = 0;
    for (const TabEntry &e : s.tab_entries) {
        if (!e.in_group) {
            format.word = e.column;
            format.entries.clear();
            break;
        }
        if (e.column < previous || e.column >= kColumnMax || int(format.entries.size()) >= kStopsMax) {
            const std::string column = std::to_string(e.column);
            print_syntax_error_text(column.c_str(), int(column.size()));
            return;
        }
        previous = e.column;
        format.entries.push_back(e.column + 256 * e.alignment);
        format.word = -int(format.entries.size());
    }
    int first = 1, last = kDataUnits + kProcessChannels;
    if (s.tab_target) first = last = s.tab_channel ? kDataUnits + s.tab_target : s.tab_target;
    for (int u = first; u <= last; ++u) io_column_format(u) = format;
    if (format.word != 0) io_set_format_switch(1);
}

int cmd_eof_operand_probe(void) {
    char word[256] = {};
    cmd_peek_word(word, ":;\n");
    char expanded[256] = {};
    text_expand_or_report(expanded, word);
    char stripped[256] = {};
    text_strip(stripped, expanded);
    const std::string w = upper(stripped);
    if (!w.empty() && (w[0] == '#' || w[0] == '%')) return 0;
    if (w == "DB") return 0;
    return 1;
}

}
