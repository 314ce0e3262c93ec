// Numbered variable names: parsing V<n>, P<n> and S<n>, the range checks
// of statements, the array probes, and the walks over numbered names or
// array elements.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cmdlang/text/string_services.h"
#include "cmdlang/variables/numbered_variables.h"
#include "cmdlang/variables/variable_errors.h"
#include "cmdlang/variables/variable_exports.h"

namespace {

char upper(char c) { return char(std::toupper(static_cast<unsigned char>(c))); }

// 1 and n when the name is the letter (either case) and a number n >= 1.
int parse_lettered(const char *name, char letter, int *number) {
    if (!name || upper(name[0]) != letter) {
        *number = 0;
        return 0;
    }
    *number = std::atoi(name + 1);
    return *number >= 1 ? 1 : 0;
}

void put_name(char *name, char letter, long n) {
    const std::string built = letter + std::to_string(n);
    std::memcpy(name, built.c_str(), built.size() + 1);
}

int range_of(char letter, char *first_name, int *status, int *last, char *first_text, int first_flag,
             const char *last_text, int last_number) {
    auto fail = [&](int group, int number) {
        var_error_with_input(var_message_text(group, number));
        first_name[0] = 0;
        *last = 0;
        *status = 1;
        return 0;
    };
    int first = 0, n = 0;
    std::string written;
    if (first_text && *first_text) {
        if (first_flag != 0) {
            double value = 0;
            if (hst_get_num(first_text, 0, &value) != 0) return fail(1, 4);
            first = int(value);
            first_text[0] = 0;
        } else {
            if (!parse_lettered(first_text, letter, &n)) return fail(1, 4);
            first = n;
            written = first_text;  // a name of the right form stays as written
        }
    } else {
        first = first_flag;
    }
    int end = last_number;
    if (last_text && *last_text) {
        if (!parse_lettered(last_text, letter, &n)) return fail(1, 4);
        end = n;
    }
    if (first < 1 || end < 1 || end < first) return fail(1, 1);
    if (written.empty()) written = letter + std::to_string(first);
    std::strcpy(first_name, written.substr(0, 132).c_str());
    *last = end;
    *status = 0;
    return 1;
}

int next_name(char letter, char *name, int *index, int last) {
    if (*index != 0) {
        ++*index;
        return last != 0 && *index > last ? 1 : 0;
    }
    if (upper(name[0]) != letter) return 1;
    const int n = std::atoi(name + 1);
    if (n == 0) return 1;
    put_name(name, letter, long(n) + 1);
    return last != 0 && n + 1 > last ? 1 : 0;
}

}  // namespace

extern "C" {

int parse_v_name(const char *name, int *number) {
    int n = 0;
    const int ok = parse_lettered(name, 'V', &n);
    *number = ok ? n + 3 : n;
    return ok;
}

int parse_p_name(const char *name, int *number) { return parse_lettered(name, 'P', number); }

int parse_s_name(const char *name, int *number) { return parse_lettered(name, 'S', number); }

int var_name_number(const char *name) {
    if (!name) return 0;
    const char c = upper(name[0]);
    return c == 'V' || c == 'S' || c == 'P' ? std::atoi(name + 1) : 0;
}

int prs_num_var_range(char *first_name, int *status, int *last, char *first_text, int first_flag,
                      const char *last_text, int last_number) {
    return range_of('V', first_name, status, last, first_text, first_flag, last_text, last_number);
}

int prs_pnt_var_range(char *first_name, int *status, int *last, char *first_text, int first_flag,
                      const char *last_text, int last_number) {
    return range_of('P', first_name, status, last, first_text, first_flag, last_text, last_number);
}

int prs_str_var_range(char *first_name, int *status, int *last, char *first_text, int first_flag,
                      const char *last_text, int last_number) {
    return range_of('S', first_name, status, last, first_text, first_flag, last_text, last_number);
}

int prs_get_num_array_element(const char *name, int *index, int *count, int *level) {
    *index = 1;
    const int length = int(std::strlen(name));
    double value = 0;
    int status = 0;
    kepnar(name, &length, index, &value, level, count, &status);
    return status;
}

int prs_get_pnt_array_element(const char *name, int *index, int *count, int *level) {
    *index = 1;
    const int length = int(std::strlen(name));
    double point[3];
    int status = 0;
    keppar(name, &length, index, point, level, count, &status);
    return status;
}

int prs_get_str_array_element(const char *name, int *index, int *count, int *level) {
    *index = 1;
    const int length = int(std::strlen(name));
    char text[133];
    int text_length = 0, status = 0;
    kepsar(name, &length, index, text, &text_length, level, count, &status);
    return status;
}

int var_next_v_name(char *name, int *index, int last) { return next_name('V', name, index, last); }
int var_next_p_name(char *name, int *index, int last) { return next_name('P', name, index, last); }
int var_next_s_name(char *name, int *index, int last) { return next_name('S', name, index, last); }

int var_step_v_name(char *name) {
    int index = 0;
    return next_name('V', name, &index, 0);
}

int var_step_p_name(char *name) {
    int index = 0;
    return next_name('P', name, &index, 0);
}

int var_step_s_name(char *name) {
    int index = 0;
    return next_name('S', name, &index, 0);
}

int var_step_numbered_name(char *name, int *index) {
    if (*index != 0) {
        ++*index;
        return 1;
    }
    const char letter = upper(name[0]);
    double number = 0;
    if ((letter != 'P' && letter != 'S' && letter != 'V') || !text_read_unsigned(&number, name + 1)) return 1;
    put_name(name, letter, long(number) + 1);
    return 0;
}

int prs_get_num_var_a_suffix(const char *word, double *value) {
    std::string rest(word ? word : "");
    const bool suffix = !rest.empty() && upper(rest.back()) == 'A';
    double v = 0;
    if (suffix) rest = rest.substr(0, rest.size() - 1).substr(0, 63);
    if (!suffix || rest.empty() || hst_get_num(rest.c_str(), 0, &v) != 0) {
        var_error_with_input(var_message_text(1, 1));
        return 1;
    }
    *value = v > 0 ? -v : v;
    return 0;
}

}  // extern "C"
