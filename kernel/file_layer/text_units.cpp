// Reading and writing lines of text units.
#include "kernel/file_layer/text_units.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "kernel/file_layer/file_status.h"
#include "kernel/file_layer/file_unit_table.h"

namespace {

velko::FileUnit *text_unit(const int *unit) {
    velko::FileUnit *u = unit ? velko::open_unit(*unit) : nullptr;
    return u && u->kind == velko::kUnitText ? u : nullptr;
}

// Reads one line without its end; false at the end of the file.
bool read_line(FILE *fp, std::string *line) {
    line->clear();
    bool any = false;
    int c;
    while ((c = std::getc(fp)) != EOF) {
        any = true;
        if (c == '\n') break;
        *line += char(c);
    }
    if (!line->empty() && line->back() == '\r') line->pop_back();
    return any;
}

std::string expand_line(const std::string &raw) {
    std::string text;
    for (char c : raw) {
        if (c == '\0') continue;
        if (c == '\t')
            text += "    ";
        else
            text += c;
    }
    return text;
}

}  // namespace

extern "C" {

int mf_read_text(int unit, void *buffer, int max_length, int unpack) {
    velko::FileUnit *u = text_unit(&unit);
    if (!u || !buffer) return -1;
    velko::unit_switch_direction(*u, 1);
    long start = std::ftell(u->fp);
    std::string raw;
    if (!read_line(u->fp, &raw)) return -1;
    u->last_record = start;
    std::string text = expand_line(raw);
    int max = max_length ? std::max(max_length, 0) : 0;
    int n = std::min(int(text.size()), max);
    if (unpack && unpack) {
        if (int(text.size()) > kTextRecordMax) return -1;
        int *words = static_cast<int *>(buffer);
        for (int i = 0; i < n; ++i) words[i] = (unsigned char)text[size_t(i)];
        if (n < max) words[n] = ' ';
    } else {
        char *chars = static_cast<char *>(buffer);
        std::memcpy(chars, text.data(), size_t(n));
        if (n < max) chars[n] = ' ';
        if (n + 1 < max) chars[n + 1] = '\0';
    }
    return n;
}

void mfwtex(int unit, const void *text, int length, int packed, int *status) {
    velko::FileUnit *u = text_unit(&unit);
    int st = kFileWrongKind;
    if (u) {
        const int n = std::max(length, 0);
        std::string line;
        if (packed) {
            const int *words = static_cast<const int *>(text);
            for (int i = 0; i < n; ++i) line += char(words[i]);
        } else if (n > 0) {
            line.assign(static_cast<const char *>(text), size_t(n));
        }
        line += '\n';
        velko::unit_switch_direction(*u, 2);
        u->last_record = std::ftell(u->fp);
        errno = 0;
        st = std::fwrite(line.data(), 1, line.size(), u->fp) == line.size() ? kFileDone
                                                                             : file_status_from_errno(errno ? errno : EIO);
        if (st && !u->write_status) u->write_status = st;
    }
    if (status) *status = st;
}

}  // extern "C"
