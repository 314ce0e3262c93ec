// The FORMAT interpreter and the item transfer of formatted WRITEs.
#include "plotutil/format_engine.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "plotutil/number_edit.h"
#include "plotutil/rt_errors.h"

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
char upper(char c) { return char(std::toupper(static_cast<unsigned char>(c))); }

void skip_blanks(const char *&p) {
    while (*p == ' ' || *p == '\t') ++p;
}

// Reads digits (capped, so that a long run cannot overflow).
long read_digits(const char *&p) {
    long n = 0;
    while (is_digit(*p)) {
        if (n < 100000000) n = n * 10 + (*p - '0');
        ++p;
    }
    return n;
}

[[noreturn]] void format_fault(const FormatState &f, const char *message, const char *at) {
    fcio_format_error(message, f.start, at);
}

// Places one character at the current position. A sequential file record
// that is full is written and continued in a new record (with a blank
// carriage-control character on units that have one); the internal and
// direct-access units stop with code 53 instead.
void put_char(RtUnit &u, char c) {
    if (u.error) return;
    if (u.position >= u.record_end) {
        if ((u.flags & kInternal) || u.access != kAccessSequential || !u.stream) {
            u.error = 53;
            return;
        }
        if (rec_write(u) != 0) return;
        rec_start(u);
        if (u.flags & kCarriageControl) *u.position++ = ' ';
    }
    *u.position++ = c;
}

void put_text(RtUnit &u, const char *text, size_t n) {
    for (size_t i = 0; i < n && !u.error; ++i) put_char(u, text[i]);
}

void put_blanks(RtUnit &u, int n) {
    for (int i = 0; i < n && !u.error; ++i) put_char(u, ' ');
}

void start_pending(RtUnit &u) {
    if (u.record_pending) rec_start(u);
}

// Ends the current record and makes a new one pending; false when the
// record could not be written.
bool end_record(RtUnit &u) {
    start_pending(u);
    if (u.error) return false;
    if (rec_write(u) != 0) return false;
    u.record_pending = 1;
    return true;
}

void tab_edit(RtUnit &u, FormatState &f) {
    const char *&p = f.position;
    ++p;  // the "T"
    char kind = 0;
    if (!is_digit(*p)) {
        kind = upper(*p);
        if (*p) ++p;
    }
    const long n = read_digits(p);
    skip_blanks(p);
    char *const start = u.record_start;
    char *const end = u.record_end;
    const long length = end - start;
    if (length <= 0) return;
    char *target = u.position;
    switch (kind) {
    case 0: target = n < length ? start + (n > 0 ? n - 1 : 0) : end - 1; break;
    case 'L': target = u.position - n < start ? start : u.position - n; break;
    case 'R': target = n <= (end - u.position) + 1 ? u.position + n : end - 1; break;
    case 'T': target = 8 * n < length ? start + (n > 0 ? 8 * n - 1 : 0) : end - 1; break;
    default: fcio_warning("illegal char in T edit"); return;
    }
    if (target > end) target = end;
    u.position = target;
}

// Runs the FORMAT up to its next data edit descriptor (0), or, when the
// statement is ending, up to a ":" or the final ")" (1); -1 when a record
// could not be written.
int format_control(RtUnit &u, bool ending) {
    FormatState &f = *u.format;
    if (f.edit.repeats > 0) return 0;
    const char *&p = f.position;
    for (;;) {
        skip_blanks(p);
        if (*p == '/') {
            ++p;
            if (!end_record(u)) return -1;
            continue;
        }
        if (*p == ',') {
            ++p;
            continue;
        }
        if (*p == ':') {
            if (ending) return 1;
            ++p;
            continue;
        }
        bool has_count = false, negative = false;
        if (*p == '+' || *p == '-') {
            if (!is_digit(p[1])) format_fault(f, "illegal '+-' in format", p);
            negative = *p == '-';
            ++p;
        }
        const char *digits = p;
        long n = 0;
        if (is_digit(*p)) {
            has_count = true;
            n = read_digits(p);
        }
        if (negative) n = -n;
        skip_blanks(p);
        start_pending(u);
        const char c = *p;
        const char uc = upper(c);
        if (c == 0) format_fault(f, "premature end of format w/WRITE", p);
        if (c == '\'' || c == '"') {
            if (has_count) format_fault(f, "illegal digit in format", p);
            ++p;
            for (;;) {
                if (!*p) format_fault(f, "premature end of format w/WRITE", p);
                if (*p == c) {
                    if (p[1] != c) break;
                    ++p;
                }
                put_char(u, *p++);
            }
            ++p;
        } else if (c == '$' || c == '\\') {
            if ((u.flags & kCarriageControl) && u.record_start && *u.record_start != '0' && *u.record_start != '1') {
                *u.record_start = '$';
                if (u.position == u.record_start) ++u.position;
            }
            ++p;
        } else if (c == '(') {
            if (f.level + 1 > kFormatMaxLevel) format_fault(f, "()'s in format nested too deeply", p);
            const long count = has_count ? n : 1;
            if (count <= 0) format_fault(f, "repeat count must be > 0", p);
            ++f.level;
            ++p;
            f.count[f.level] = int(count);
            f.paren[f.level] = p;
            if (f.level == 1) {
                f.reversion = p;
                f.reversion_count = int(count);
                f.reversion_level = 1;
            }
        } else if (c == ')') {
            if (has_count) format_fault(f, "illegal digit in format", p);
            if (--f.count[f.level] > 0) {
                p = f.paren[f.level];
                continue;
            }
            if (f.level > 0) {
                --f.level;
                ++p;
                continue;
            }
            if (ending) {
                fcio_current_label() = 0;
                return 1;
            }
            // Items remain: the FORMAT reverts. One without a data edit
            // descriptor since the last reversion would revert for ever.
            if (!f.data_since_reversion) format_fault(f, "no data edit descriptor in format for the items left", p);
            if (!end_record(u)) return -1;
            f.level = f.reversion_level;
            f.count[0] = 1;
            f.count[f.level] = f.reversion_count;
            f.paren[f.level] = f.reversion;
            p = f.reversion;
            f.data_since_reversion = false;
        } else if (uc == 'B' && upper(p[1]) != '\'' && p[1] != '\'') {
            const char next = upper(p[1]);
            if (next == 'N' || next == 'Z') {
                f.blank_zero = next == 'Z';
                p += 2;
            } else {
                fcio_warning("expecting 'N' or 'Z' following 'B' edit");
                ++p;
            }
        } else if (uc == 'H') {
            if (n <= 0) format_fault(f, "field width must be > 0", p);
            ++p;
            for (long i = 0; i < n; ++i) {
                if (!*p) format_fault(f, "premature end of format w/Hollerith field", p);
                put_char(u, *p++);
            }
        } else if (uc == 'P') {
            f.scale = has_count ? int(n) : 0;
            ++p;
        } else if (uc == 'S') {
            ++p;
            if (upper(*p) == 'P') {
                f.plus_signs = true;
                ++p;
            } else {
                if (upper(*p) == 'S') ++p;
                f.plus_signs = false;
            }
        } else if (uc == 'T') {
            tab_edit(u, f);
        } else if (uc == 'X') {
            if (n < 0) format_fault(f, "field width must be > 0", p);
            const long move = has_count && n > 0 ? n : 1;
            u.position = u.record_end - u.position < move ? u.record_end : u.position + move;
            ++p;
        } else if (std::isalpha(static_cast<unsigned char>(c))) {
            if (negative) format_fault(f, "illegal repeat const", p);
            p = digits;
            return 0;
        } else {
            format_fault(f, "unexpected char(s) in format", p);
        }
    }
}

// Parses the data edit descriptor at the current position.
void format_next_edit(FormatState &f) {
    const char *&p = f.position;
    long repeat = 1;
    if (is_digit(*p)) {
        repeat = read_digits(p);
        if (repeat <= 0) format_fault(f, "repeat const. must be >= 0", p);
        skip_blanks(p);
    }
    if (!std::isalpha(static_cast<unsigned char>(*p))) format_fault(f, "expecting letter for field descriptor", p);
    EditDescriptor e;
    e.letter = upper(*p++);
    skip_blanks(p);
    if (e.letter == 'B') {
        if (*p != '\'') format_fault(f, "expecting ' following B edit", p);
        const char *q = ++p;
        while (*q && *q != '\'') ++q;
        if (!*q) format_fault(f, "missing closing ' in B edit", q);
        if (q - p > 127) format_fault(f, "B edit string is too big", p);
        std::memcpy(e.picture, p, size_t(q - p));
        e.picture[q - p] = 0;
        p = q + 1;
    } else if (is_digit(*p)) {
        const char *at = p;
        e.width = int(read_digits(p));
        if (e.width <= 0) format_fault(f, "field width must be > 0", at);
        if (*p == '.') {
            ++p;
            if (!is_digit(*p)) format_fault(f, "expecting decimal precision", p);
            e.digits = int(read_digits(p));
        }
    } else if (e.letter != 'A' && e.letter != 'Q') {
        format_fault(f, "expecting field width", p);
    }
    switch (e.letter) {
    case 'A':
    case 'L':
        if (e.digits >= 0) format_fault(f, "the no. of digits can't be specified w/'A' or 'L' edit", p);
        break;
    case 'D':
    case 'E':
    case 'F':
    case 'G':
        if (e.digits < 0) format_fault(f, "missing decimal precision w/floating point edit", p);
        if ((e.letter == 'E' || e.letter == 'G') && upper(*p) == 'E') {
            ++p;
            if (!is_digit(*p)) format_fault(f, "expecting digit for exponent field", p);
            e.exponent = int(read_digits(p));
            if (e.exponent == 0) format_fault(f, "illegal exponent field width", p);
        }
        break;
    case 'I':
    case 'O':
    case 'Z':
    case 'B': break;
    case 'Q':
        if (e.width > 0) format_fault(f, "Q edit can't be specified w/width or precision", p);
        break;
    default: format_fault(f, "unsupported field descriptor", p);
    }
    e.repeats = int(repeat - 1);
    f.edit = e;
    f.data_since_reversion = true;
}

const EditDescriptor *next_descriptor(RtUnit &u) {
    FormatState &f = *u.format;
    if (f.edit.repeats > 0) {
        --f.edit.repeats;
        return &f.edit;
    }
    if (format_control(u, false) != 0 || u.error) return nullptr;
    format_next_edit(f);
    return &f.edit;
}

enum ItemKind { kText, kChar, kLogical, kInteger, kReal };

struct Item {
    ItemKind kind;
    const char *text = nullptr;
    long long integer = 0;
    double real = 0;
    unsigned char bytes[8] = {};
    int size = 0;
};

void put_bytes(RtUnit &u, const Item &item, int w) {
    const int n = w > 0 && w < item.size ? w : item.size;
    for (int i = 0; i < n; ++i) put_char(u, item.bytes[i] ? char(item.bytes[i]) : ' ');
}

void edit_item(RtUnit &u, const Item &item) {
    if (u.error) return;
    start_pending(u);
    const EditDescriptor *e = next_descriptor(u);
    if (!e || u.error) return;
    FormatState &f = *u.format;
    const int w = e->width;
    char field[260];
    switch (item.kind) {
    case kText: {
        if (e->letter != 'A') format_fault(f, "expecting 'A' edit field for a text item", f.position);
        const size_t length = std::strlen(item.text);
        if (w == 0) {
            put_text(u, item.text, length);
        } else if (length < size_t(w)) {
            put_blanks(u, w - int(length));
            put_text(u, item.text, length);
        } else {
            put_text(u, item.text, size_t(w));
        }
        break;
    }
    case kChar:
        if (e->letter == 'A' || e->letter == 'L') {
            put_blanks(u, w - 1);
            put_char(u, char(item.integer));
        } else if (e->letter == 'I' || e->letter == 'O' || e->letter == 'Z') {
            if (w >= 128) format_fault(f, "I edit width is too big", f.position);
            intedit(item.integer, e->letter, w, e->digits, f.plus_signs, field);
            put_text(u, field, std::strlen(field));
        } else if (e->letter != 'Q') {
            fcio_warning("unknown field descriptor w/char output");
        }
        break;
    case kLogical:
        if (e->letter == 'L') {
            put_blanks(u, w - 1);
            put_char(u, item.integer ? 'T' : 'F');
        } else if (e->letter != 'Q') {
            fcio_warning("unknown field descriptor w/logical output");
        }
        break;
    case kInteger:
        switch (e->letter) {
        case 'I':
        case 'O':
        case 'Z':
            if (w >= 128) format_fault(f, "I edit width is too big", f.position);
            intedit(item.integer, e->letter, w, e->digits, f.plus_signs, field);
            put_text(u, field, std::strlen(field));
            break;
        case 'A': put_bytes(u, item, w); break;
        case 'B': put_text(u, e->picture, std::strlen(e->picture)); break;
        case 'Q': break;
        default: {
            char message[80];
            std::snprintf(message, sizeof message, "expecting 'I', 'O', 'Z', 'Q', or 'A' edit field - not %c", e->letter);
            format_fault(f, message, f.position);
        }
        }
        break;
    case kReal:
        switch (e->letter) {
        case 'F':
        case 'E':
        case 'D':
        case 'G': {
            EditDescriptor capped = *e;
            if (capped.width > 127) capped.width = 127;
            fpedit(item.real, capped, f.scale, f.plus_signs, field);
            put_text(u, field, std::strlen(field));
            break;
        }
        case 'A':
            if (w == 0) {
                put_bytes(u, item, 8);
            } else if (w >= 8) {
                put_blanks(u, w - 8);
                put_bytes(u, item, 8);
            } else {
                for (int i = 0; i < w; ++i) put_char(u, '*');
            }
            break;
        case 'B': put_text(u, e->picture, std::strlen(e->picture)); break;
        default: format_fault(f, "expecting 'D', 'E', 'F', or 'G' edit field", f.position);
        }
        break;
    }
}

Item integer_item(long long value, int size) {
    Item item{kInteger};
    item.integer = value;
    item.size = size;
    if (size == 2) {
        const int16_t v = int16_t(value);
        std::memcpy(item.bytes, &v, 2);
    } else {
        const int32_t v = int32_t(value);
        std::memcpy(item.bytes, &v, 4);
    }
    return item;
}

Item real_item(double value) {
    Item item{kReal};
    item.real = value;
    item.size = 8;
    std::memcpy(item.bytes, &value, 8);
    return item;
}

// Ends the statement: the FORMAT runs on to its next data edit descriptor,
// a ":" or its final ")", and the record is written.
void end_statement(RtUnit &u) {
    if (u.error) return;
    start_pending(u);
    if (format_control(u, true) < 0 || u.error) return;
    if (rec_write(u) == 0) u.record_pending = 1;
}

// Reads the TransferList and transfers its items; the number transferred.
int transfer_list(RtUnit &u, const char *list, va_list *items) {
    int count = 0;
    const FormatState &f = *u.format;
    for (const char *p = list; *p;) {
        if (*p == '\n') {
            end_statement(u);
            return count;
        }
        if (*p != '%') {
            ++p;
            continue;
        }
        if (!*++p) return count;
        bool array = false;
        if (*p == 'A') {
            array = true;
            ++p;
        }
        char size = 0;
        if (*p == 'l' || *p == 'L' || *p == 'h') size = *p++;
        const char kind = *p;
        if (!kind) return count;
        ++p;
        int n = 1;
        const void *elements = nullptr;
        if (array) {
            n = va_arg(*items, int);
            elements = va_arg(*items, const void *);
            if (kind == 's' || kind == 'S') format_fault(f, "array of strings isn't supported", f.position);
        }
        for (int i = 0; i < n; ++i) {
            Item item{kText};
            switch (kind) {
            case 's':
            case 'S':
                item.text = va_arg(*items, const char *);
                if (!item.text) item.text = "";
                break;
            case 'c':
            case 'T':
                item.kind = kind == 'c' ? kChar : kLogical;
                item.integer = array ? static_cast<const unsigned char *>(elements)[i] : (va_arg(*items, int) & 0xff);
                break;
            case 't':
                item.kind = kLogical;
                if (array)
                    item.integer = size == 'h' ? static_cast<const int16_t *>(elements)[i] : static_cast<const int32_t *>(elements)[i];
                else
                    item.integer = size == 'h' ? int16_t(va_arg(*items, int)) : va_arg(*items, int);
                break;
            case 'd':
            case 'i':
                if (array)
                    item = size == 'h' ? integer_item(static_cast<const int16_t *>(elements)[i], 2)
                                       : integer_item(static_cast<const int32_t *>(elements)[i], 4);
                else
                    item = size == 'h' ? integer_item(int16_t(va_arg(*items, int)), 2) : integer_item(va_arg(*items, int), 4);
                break;
            case 'f':
            case 'g':
                if (array)
                    item = real_item(size == 'l' || size == 'L' ? static_cast<const double *>(elements)[i]
                                                               : double(static_cast<const float *>(elements)[i]));
                else
                    item = real_item(va_arg(*items, double));
                break;
            default: n = 0; continue;  // an unknown kind takes no argument
            }
            if (u.error) continue;
            edit_item(u, item);
            if (!u.error) ++count;
        }
    }
    return count;
}

}  // namespace

const char *f_find_format(long label, const FormatEntry *table) {
    for (const FormatEntry *e = table; e && e->label != 0; ++e)
        if (e->label == label) {
            fcio_current_label() = label;
            return e->text;
        }
    fcio_error("format reference wasn't found for '%ld'", label);
}

void format_begin(RtUnit &u, const char *format, int unit) {
    const char *p = format;
    if (p) skip_blanks(p);
    if (!p || !*p) fcio_error("missing format in read/write initialization for unit %d", unit);
    if (*p != '(') fcio_error("expecting '(' for format beginning: %.20s", p);
    FormatState &f = *u.format;
    f = FormatState();
    f.start = format;
    f.position = p + 1;
    f.reversion = p + 1;
    f.reversion_count = 1;
    f.reversion_level = 0;
    f.count[0] = 1;
    f.paren[0] = p + 1;
    f.blank_zero = (u.flags & kBlankZero) != 0;
}

int f_vwrite_unit(int unit, const char *format, const char *transfer_list_text, va_list items) {
    rt_check_unit(unit);
    if (f_write_init(unit, format) != 0) return 0;
    va_list copy;
    va_copy(copy, items);
    const int count = transfer_list(rt_unit(unit), transfer_list_text, &copy);
    va_end(copy);
    return count;
}

int f_write_unit(int unit, const char *format, const char *transfer_list_text, ...) {
    va_list items;
    va_start(items, transfer_list_text);
    const int count = f_vwrite_unit(unit, format, transfer_list_text, items);
    va_end(items);
    return count;
}

int f_write_direct(int unit, int record, const char *format, const char *transfer_list_text, ...) {
    rt_check_unit(unit);
    if (f_write_direct_init(unit, record, format) != 0) return 0;
    va_list items;
    va_start(items, transfer_list_text);
    const int count = transfer_list(rt_unit(unit), transfer_list_text, &items);
    va_end(items);
    return count;
}

int wrtfmt(int unit, const char *transfer_list_text, ...) {
    RtUnit &u = rt_unit(unit);
    if (u.error == 0) {
        if (!u.stream && !(u.flags & kInternal)) u.error = 31;
        else if (u.flags & kUnformatted) u.error = 36;
    }
    if (u.error != 0) return 0;
    if (!u.format || !u.format->start) fcio_error("missing format in wrtfmt()");
    va_list items;
    va_start(items, transfer_list_text);
    const int count = transfer_list(u, transfer_list_text, &items);
    va_end(items);
    return count;
}
