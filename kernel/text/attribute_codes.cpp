// Justification, occurrence and vertical-line type texts.
#include "kernel/text/attribute_codes.h"

#include <cctype>
#include <cstring>

#include "kernel/containers/bits.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

namespace {

constexpr int kBadJustification = -1000;

int bad_occurrence(const char *text) {
    print_message_by_value(1, 4);
    if (!messages_are_suppressed()) {
        message_text_out(" ", 1);
        message_text_out(text, -1);
        message_flush();
    }
    set_iferr(1);
    return -1;
}

}  // namespace

extern "C" {

int parse_justification_code(const char *text) {
    int code = 0, middles = 0;
    bool l = false, r = false, t = false, b = false, i = false;
    for (const char *p = text; *p; ++p) {
        char c = (*p >= 'a' && *p <= 'z') ? char(*p - 32) : *p;
        switch (c) {
            case ' ':
            case '\t':
                break;
            case 'L':
                if (l || r) return kBadJustification;
                l = true;
                code += 1;
                break;
            case 'R':
                if (l || r) return kBadJustification;
                r = true;
                code += 2;
                break;
            case 'T':
                if (t || b || i) return kBadJustification;
                t = true;
                code += 4;
                break;
            case 'B':
                if (t || b || i) return kBadJustification;
                b = true;
                code += 8;
                break;
            case 'I':
                if (t || b || i) return kBadJustification;
                i = true;
                code += 12;
                break;
            case 'M':
                if (++middles > 2) return kBadJustification;
                break;
            default:
                return kBadJustification;
        }
    }
    return code;
}

int parse_occurrence_mask(const char *text) {
    int mask = 0, terms = 0;
    const char *p = text;
    while (*p) {
        if (*p == ' ' || *p == '\t' || *p == ',') {
            ++p;
            continue;
        }
        bool take_away = false;
        if (*p == '+' || *p == '-') take_away = *p++ == '-';
        while (*p == ' ' || *p == '\t') ++p;
        int kind = 0;  // 0: ALL
        if ((p[0] == 'A' || p[0] == 'a') && (p[1] == 'L' || p[1] == 'l') && (p[2] == 'L' || p[2] == 'l')) {
            p += 3;
        } else if (*p >= '0' && *p <= '9') {
            while (*p >= '0' && *p <= '9' && kind <= 10) kind = kind * 10 + (*p++ - '0');
            if (kind < 1 || kind > 10 || (*p >= '0' && *p <= '9')) return bad_occurrence(text);
        } else {
            return bad_occurrence(text);
        }
        if (kind == 0)
            mask = take_away ? 0 : view_mask_all();
        else
            mask = take_away ? view_mask_without(mask, kind) : view_mask_with(mask, kind);
        ++terms;
    }
    return terms ? mask : bad_occurrence(text);
}

int parse_vertical_type(const char *word) {
    static const struct {
        const char *prefix;
        int code;
    } kTypes[] = {{"tto", 6}, {"tmo", 7}, {"tbo", 8}, {"none", 0}, {"bi", 1},
                  {"bo", 2},  {"tm", 3},  {"tt", 4},  {"tb", 5}};
    char lower[8] = {};
    for (size_t k = 0; k + 1 < sizeof lower && word[k]; ++k)
        lower[k] = char(std::tolower(static_cast<unsigned char>(word[k])));
    for (const auto &t : kTypes)
        if (std::strncmp(lower, t.prefix, std::strlen(t.prefix)) == 0) return t.code;
    return -1;
}

}  // extern "C"
