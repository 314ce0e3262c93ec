// The built-in functions with text results: case and trimming, file-name
// parts, model-file headers, item texts, numbered messages, FMT, and the
// settings and environment lookups of ENV and SYSENV.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cmdlang/scanner/command_tokens.h"
#include "cmdlang/scanner/function_tokens.h"
#include "cmdlang/input/input_levels.h"
#include "cmdlang/functions/intrinsic_functions.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/functions/model_values.h"
#include "cmdlang/text/string_services.h"
#include "cmdlang/text/text_copy.h"
#include "cmdlang/functions/value_hooks.h"
#include "cmdlang/scanner/word_case.h"
#include "kernel/file_layer/file_names.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/settings.h"
#include "kernel/text/text_case.h"

namespace {

constexpr size_t kTextOut = 256;
constexpr size_t kTextMax = 132;

void put(char *out, const std::string &text) {
    const std::string cut = text.substr(0, kTextMax);
    std::memcpy(out, cut.c_str(), cut.size() + 1);
}

// The part of a completed file name after its last separator; a name
// without one that begins with "@" loses the "@".
std::string file_part(const char *text) {
    char stripped[kTextOut], normal[kTextOut + 4], completed[kFileNameMax + 1];
    text_strip(stripped, text);
    text_normalize_path(normal, stripped);
    efname(completed, normal, "");
    const std::string name = completed;
    const size_t sep = name.find_last_of("/\\");
    if (sep != std::string::npos) return name.substr(sep + 1);
    if (!name.empty() && name[0] == '@') return name.substr(1);
    return name;
}

std::string full_path(const char *text) {
    char path[kFullPathBuffer];
    int length = 0;
    mf_full_path(text, path, &length);
    std::string p(path, size_t(length > 0 ? length : 0));
    while (p.size() > 1 && (p.back() == '/' || p.back() == '\\')) p.pop_back();
    return p;
}

// The model-file name as the header readers take it: ".mod" completed
// (unless raw) and a comma as its end mark.
std::string model_file_name(const char *text, bool complete) {
    char completed[kFileNameMax + 1];
    if (complete) efname(completed, text, ".mod");
    else text_copy_cut(completed, text, sizeof completed);
    return std::string(completed) + ",";
}

// A whole number below 10^15 with the given decimals, as "%.*f" writes it
// (the digits, a point and zeros); false for any other value. A loop
// formats its counter on every turn, and the general formatter is slow.
bool format_whole(double x, int decimals, char *out) {
    if (!(x > -1e15 && x < 1e15) || x != std::floor(x)) return false;
    char digits[24];
    int n = 0;
    for (uint64_t v = uint64_t(std::fabs(x)); n == 0 || v != 0; v /= 10) digits[n++] = char('0' + v % 10);
    char *p = out;
    if (std::signbit(x)) *p++ = '-';
    while (n > 0) *p++ = digits[--n];
    if (decimals > 0) {
        *p++ = '.';
        for (int i = 0; i < decimals; ++i) *p++ = '0';
    }
    *p = 0;
    return true;
}

}  // namespace

extern "C" {

void fn_text_of_text(int token, const char *text, char *out) {
    char buffer[kTextOut];
    switch (token) {
        case FN_UPP: string_upper(buffer, text); return put(out, buffer);
        case FN_LOW: string_lower(buffer, text); return put(out, buffer);
        case FN_LTRIM: text_trim(1, buffer, text); return put(out, buffer);
        case FN_RTRIM: text_trim(3, buffer, text); return put(out, buffer);
        case CMD_TRIM: text_trim(2, buffer, text); return put(out, buffer);
        case CMD_PATH: text_dir_part(buffer, text); return put(out, buffer);
        case CMD_FILE: return put(out, file_part(text));
        case FN_FULL: return put(out, full_path(text));
        case FN_FORMAT:
            mv_model_file_version(model_file_name(text, true).c_str(), buffer);
            return put(out, buffer);
        case FN_CLAS:
            mv_model_file_description(model_file_name(text, true).c_str(), buffer);
            return put(out, buffer);
        case CMD_SFB:
            mv_model_file_description(model_file_name(text, false).c_str(), buffer);
            return put(out, buffer);
        case CMD_DATE:
        case CMD_TIME:
            mv_model_file_stamp(model_file_name(text, true).c_str(), token == CMD_DATE ? 1 : 2, buffer);
            return put(out, buffer);
        case FN_PARAM: {
            const int found = vh_parameter_text(text, buffer);
            if (found == 1) {
                set_last_status(0);
                set_iferr(0);
                return put(out, buffer);
            }
            if (found == 0) {
                cmd_error("bad parameter");
                set_last_status(1);
            }
            out[0] = 0;
            return;
        }
        default: out[0] = 0; return;
    }
}

void fn_text_of_int(int token, int n, char *out) {
    char buffer[kTextOut] = "";
    switch (token) {
        case CMD_TEXT:
        case FN_TEXI: mv_item_text(n, buffer); break;
        case FN_IND: mv_item_index_name(kChainPartition, n, buffer); break;
        case FN_INDI: mv_item_index_name(kChainAuxB, n, buffer); break;
        case FN_ATT: mv_item_attribute(kChainPartition, n, buffer); break;
        case FN_ATTI: mv_item_attribute(kChainAuxB, n, buffer); break;
        default: break;
    }
    put(out, buffer);
}

void fn_fmt(double x, int n, char *out) {
    // Compared before negating: the smallest integer has no positive twin.
    const int decimals = n > 13 || n < -13 ? 13 : (n < 0 ? -n : n);
    if (format_whole(x, decimals, out)) return;
    const int saved = get_real_decimals();
    set_real_decimals(decimals);
    char buffer[80];
    int length = 0;
    format_real(x, buffer, 1, &length);
    set_real_decimals(saved);
    // The formatter's last character (its trailing blank) is dropped.
    if (length > 0) --length;
    put(out, std::string(buffer, size_t(length)));
}

void fn_message(int g, int n, char *out) {
    char buffer[kTextOut];
    get_message_text_by_value(g, n, buffer);
    put(out, buffer);
}

void fn_env(int token, char *out) {
    char raw[kTextOut];
    cmd_read_until(raw, ")", "\n;");
    char expanded[kTextOut];
    text_expand_or_report(expanded, raw);
    const std::string name = upper_copy(expanded);
    char *value = token == CMD_SYSENV ? process_getenv(name.c_str()) : vel_getenv(name.c_str());
    put(out, value ? value : "");
    std::free(value);
}

}  // extern "C"
