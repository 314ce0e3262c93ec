// The tagged lines of ASCII item-list files, written and read back.
#include "model/model_files/item_list_lines.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "kernel/geometry/constants.h"

namespace {
// This limits the writer only; the reader goes by the length each piece states, up to the text
// still due.
const int kTextPiece = 60;
}

void ListLineWriter::integer(int32_t value) { std::fprintf(file_, "I%d\n", int(value)); }

// Six fixed decimals lose small values: 0.0000004 is written as R0.000000, and 0.12345678 comes
// back as 0.123457.
void ListLineWriter::real(double value) { std::fprintf(file_, "R%lf\n", value); }

void ListLineWriter::real_star(double value) {
    double x = std::fabs(value);
    // The limit grows with the value, but for a small tolerance it is close to rel_tol itself.
    // With a rel_tol of 0.001, 0.0005 is below 0.0010005 and becomes R0.0, while 0.002 is not
    // below 0.001002 and is written in full.
    if (x < (x + 1.0) * kernel_constants().rel_tol)
        std::fputs("R0.0\n", file_);
    else
        real(value);
}

void ListLineWriter::point(const double p[3]) {
    for (int k = 0; k < 3; ++k) real(p[k]);
}

void ListLineWriter::point_star(const double p[3]) {
    for (int k = 0; k < 3; ++k) real_star(p[k]);
}

void ListLineWriter::tag(char t) { std::fprintf(file_, "%c\n", t); }

void ListLineWriter::flag_word(int32_t word) {
    unsigned char bytes[4];
    // The shifts work on an unsigned copy so that a negative word gives the same bits without sign
    // extension.
    uint32_t u = uint32_t(word);
    for (int b = 0; b < 4; ++b) bytes[b] = (u >> (8 * b)) & 0xFF;  // least significant byte first
    char line[34];
    line[0] = 'J';
    // Within a byte the highest bit comes first. Word 1 gives seven zeros, a one and 24 zeros;
    // word 256 has its one as the sixteenth digit.
    for (int k = 0; k < 32; ++k) line[1 + k] = (bytes[k / 8] >> (7 - k % 8)) & 1 ? '1' : '0';
    line[33] = 0;
    std::fprintf(file_, "%s\n", line);
}

void ListLineWriter::file_name(const char *name, int length) {
    // The length stands in front, so a name may hold commas or blanks and still be read back
    // whole.
    std::fprintf(file_, "U%d,", length);
    if (length > 0) std::fwrite(name, 1, size_t(length), file_);
    std::fputc('\n', file_);
}

void ListLineWriter::text(int lines, const int32_t *lengths, const char *chars) {
    int64_t total = 0;
    for (int k = 0; k < lines; ++k) {
        integer(lengths[k]);
        total += std::llabs((long long)lengths[k]);
    }
    if (total == 0) {
        std::fputc('\n', file_);
        return;
    }
    // A text of 130 characters goes out as pieces of 60, 60 and 10. The last line then gets 130 %
    // 4 = 2 blanks, which lie outside the stated length and are passed over by the reader's next
    // tag search.
    for (int64_t at = 0; at < total; at += kTextPiece) {
        int n = int(std::min<int64_t>(kTextPiece, total - at));
        std::fprintf(file_, "T%d,", n);
        std::fwrite(chars + at, 1, size_t(n), file_);
        if (at + n == total)
            for (int64_t b = 0; b < total % 4; ++b) std::fputc(' ', file_);
        std::fputc('\n', file_);
    }
}

void ListLineWriter::attribute(int slot, int kind, int count, const unsigned char *values) {
    std::fprintf(file_, "X%d,%d,%d,", slot, kind, count);
    if (kind == 1) {
        std::fwrite(values, 1, size_t(count), file_);
    } else {
        for (int k = 0; k < count; ++k) {
            if (k) std::fputc(',', file_);
            if (kind == 2) {
                int32_t v;
                // The values are a plain byte buffer that need not be aligned for integers or
                // reals, hence the copies.
                std::memcpy(&v, values + 4 * k, 4);
                std::fprintf(file_, "%d", int(v));
            } else {
                double v;
                std::memcpy(&v, values + 8 * k, 8);
                std::fprintf(file_, "%lf", v);
            }
        }
    }
    std::fputc('\n', file_);
}

// The C library guarantees just one character of pushback, so the reader never looks further ahead
// than this.
int ListLineReader::peek_char() {
    int c = std::getc(file_);
    if (c != EOF) std::ungetc(c, file_);
    return c;
}

void ListLineReader::skip_space() {
    // strchr also finds the terminating zero of its string, so the test of c keeps a zero byte
    // from counting as a blank.
    for (int c = peek_char(); c != EOF && std::strchr(" \t\r\n\f\v", c) && c; c = peek_char()) std::getc(file_);
}

int ListLineReader::next_tag() {
    skip_space();
    int c = std::getc(file_);
    return c == EOF ? -1 : c;
}

int ListLineReader::peek_tag() {
    skip_space();
    int c = peek_char();
    return c == EOF ? -1 : c;
}

// Blanks and line ends are taken as data here, which is why the callers need an exact count first.
// After a short read out still has the full size, so its content must not be used.
bool ListLineReader::characters(size_t count, std::string *out) {
    out->resize(count);
    return count == 0 || std::fread(&(*out)[0], 1, count, file_) == count;
}

// The characters of a number at the position: an optional sign and digits,
// for a real also a point and an exponent. At most 64 characters.
bool ListLineReader::number_text(std::string *out, bool real) {
    out->clear();
    int c = peek_char();
    if (c == '-' || c == '+') out->push_back(char(std::getc(file_)));
    bool digits = false;
    // An exponent letter is taken only after a digit, and a sign only right behind that letter. An
    // integer read stops at the point of 12.5 and leaves it in the file.
    for (c = peek_char(); c != EOF && out->size() < 64; c = peek_char()) {
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (!(real && (c == '.' || ((c == 'e' || c == 'E') && digits) ||
                              ((c == '-' || c == '+') && !out->empty() &&
                               (out->back() == 'e' || out->back() == 'E'))))) {
            break;
        }
        out->push_back(char(std::getc(file_)));
    }
    // A lone sign or point is no number, though its characters have been consumed by then.
    return digits;
}

bool ListLineReader::int_value(int32_t *value) {
    std::string s;
    if (!number_text(&s, false)) return false;
    // strtoll reports overflow only through errno, which must be cleared first because a success
    // does not reset it.
    errno = 0;
    long long v = std::strtoll(s.c_str(), nullptr, 10);
    if (errno || v < INT32_MIN || v > INT32_MAX) return false;
    *value = int32_t(v);
    skip_space();
    return true;
}

bool ListLineReader::real_value(double *value) {
    std::string s;
    if (!number_text(&s, true)) return false;
    char *end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    // The scan lets forms such as 1.2.3 or 1e through; strtod stops early on them and the end test
    // refuses them. A value like 1e999 becomes infinite and is refused too.
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return false;
    *value = v;
    skip_space();
    return true;
}

bool ListLineReader::expect_point(double p[3]) {
    return expect_real(&p[0]) && expect_real(&p[1]) && expect_real(&p[2]);
}

bool ListLineReader::expect_flag_word(int32_t *word) {
    std::string bits;
    if (next_tag() != 'J' || !characters(32, &bits)) return false;
    uint32_t bytes[4] = {0, 0, 0, 0};
    for (int k = 0; k < 32; ++k) {
        char c = bits[size_t(k)];
        if (c != '0' && c != '1') return false;
        // This mirrors the writer: the digit at k = 7 is the lowest bit of the first byte, so it
        // restores word 1.
        if (c == '1') bytes[k / 8] |= 1u << (7 - k % 8);
    }
    *word = int32_t(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24);
    return true;
}

bool ListLineReader::comma() {
    if (peek_char() != ',') return false;
    std::getc(file_);
    return true;
}

bool ListLineReader::expect_file_name(std::string *name) {
    if (next_tag() != 'U') return false;
    std::string s;
    if (!number_text(&s, false) || !comma()) return false;
    long long n = std::strtoll(s.c_str(), nullptr, 10);
    // The length is checked before characters allocates room for it, so a damaged number can't ask
    // for a huge buffer.
    return n >= 0 && n <= kListMaxCount && characters(size_t(n), name);
}

bool ListLineReader::expect_text(int lines, std::vector<int32_t> *lengths, std::string *chars) {
    lengths->clear();
    chars->clear();
    int64_t total = 0;
    for (int k = 0; k < lines; ++k) {
        int32_t length = 0;
        if (!expect_int(&length)) return false;
        total += std::llabs((long long)length);
        // Checking inside the loop keeps the total small before each addition, so the sum can't
        // overflow.
        if (total > kListMaxCount) return false;
        lengths->push_back(length);
    }
    // A text without characters has no T line; its empty line is passed over by the next tag
    // search.
    while (int64_t(chars->size()) < total) {
        std::string s, piece;
        if (next_tag() != 'T' || !number_text(&s, false) || !comma()) return false;
        long long n = std::strtoll(s.c_str(), nullptr, 10);
        // An empty piece would never bring the loop to its end, and one longer than the rest would
        // run past the stated lengths.
        if (n < 1 || n > total - int64_t(chars->size()) || !characters(size_t(n), &piece)) return false;
        *chars += piece;
    }
    return true;
}

bool ListLineReader::attribute(int *slot, int *kind, int *count, std::vector<unsigned char> *values) {
    std::string s;
    long long head[3];
    for (long long &h : head) {
        // Each of the three numbers, the count included, must have a comma behind it, so the
        // position then stands on the first value.
        if (!number_text(&s, false) || !comma()) return false;
        h = std::strtoll(s.c_str(), nullptr, 10);
        // strtoll returns its extreme value on overflow, which this range test also refuses.
        if (h < INT32_MIN || h > INT32_MAX) return false;
    }
    *slot = int(head[0]);
    *kind = int(head[1]);
    *count = int(head[2]);
    values->clear();
    if (*count < 0 || *count > kListMaxCount) return false;
    // For an unknown kind the values stay unread on the line, and skip_line can pass over them.
    if (*kind < 1 || *kind > 3) return true;
    if (*kind == 1) {
        if (!characters(size_t(*count), &s)) return false;
        values->assign(s.begin(), s.end());
        return true;
    }
    // For the line X3,2,2,10,20 the loop reads 10 and 20 with one comma between them and returns
    // eight bytes.
    for (int k = 0; k < *count; ++k) {
        if (k && !comma()) return false;
        if (!number_text(&s, *kind == 3)) return false;
        if (*kind == 2) {
            long long v = std::strtoll(s.c_str(), nullptr, 10);
            if (v < INT32_MIN || v > INT32_MAX) return false;
            int32_t w = int32_t(v);
            // The bytes go in as they lie in memory, the layout ListLineWriter::attribute takes
            // its values from.
            values->insert(values->end(), (unsigned char *)&w, (unsigned char *)&w + 4);
        } else {
            double v = std::strtod(s.c_str(), nullptr);
            if (!std::isfinite(v)) return false;
            values->insert(values->end(), (unsigned char *)&v, (unsigned char *)&v + 8);
        }
    }
    return true;
}

void ListLineReader::skip_line() {
    // The line end itself is consumed too, so reading goes on at the start of the next line.
    for (int c = std::getc(file_); c != EOF && c != '\n'; c = std::getc(file_)) {
    }
}
