// The path-pattern walk, the date filter and the long-form fields.
#include "commands/files/listing/path_listing.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <sys/stat.h>
#include <vector>

#include "commands/files/listing/file_search.h"
#include "kernel/messages/output.h"

namespace velko {

namespace {

struct Walk {
    const PathListingOptions *o;
    const std::function<void(const std::string &)> *out;
    int compare = 2;  // -1 "<", 0 "=", 1 ">", other: no filter
    long long date = -1, unit = 86400;
    bool examine = false;
    std::string pattern = "*";
    std::vector<std::string> components;  // the folder components still to walk
};

bool is_folder(const std::string &path) {
    struct stat st;
    return ::stat(path.empty() ? "." : path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string join(const std::string &d, const std::string &n) {
    if (d.empty()) return n;
    return d.back() == '/' ? d + n : d + "/" + n;
}

bool date_passes(const Walk &w, long long t) {
    if (w.date < 0) return true;
    if (w.compare == -1) return t < w.date;
    if (w.compare == 0) return t >= w.date && t < w.date + w.unit;
    if (w.compare == 1) return t >= w.date + w.unit;
    return true;
}

std::vector<std::string> folder_names(const std::string &d) {
    std::vector<std::string> names;
    DIR *dir = ::opendir(d.empty() ? "." : d.c_str());
    if (!dir) return names;
    while (const dirent *e = ::readdir(dir)) {
        const std::string n = e->d_name;
        if (n != "." && n != "..") names.push_back(n);
    }
    ::closedir(dir);
    return names;
}

void scan(Walk &w, const std::string &d);

void entry_out(Walk &w, const std::string &d, const std::string &name) {
    std::string line = join(d, name);
    struct stat st;
    if (w.examine && ::stat(line.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            if (w.o->recursive) scan(w, line);
            return;
        }
        if (!date_passes(w, (long long)st.st_mtime)) return;
        if (w.o->long_form) {
            std::tm local{};
            localtime_r(&st.st_mtime, &local);
            char fields[64];
            std::snprintf(fields, sizeof fields, ",%lld,%02d/%02d/%02d,%02d:%02d", (long long)st.st_size,
                          local.tm_mday, local.tm_mon + 1, local.tm_year % 100, local.tm_hour, local.tm_min);
            line += fields;
        }
    }
    if (name_matches(w.pattern, name)) (*w.out)(line);
}

// The walk over folder components that hold wildcards: every folder that
// matches a component is walked on.
void walk_components(Walk &w, const std::string &d, size_t k) {
    if (k >= w.components.size()) {
        scan(w, d);
        return;
    }
    const std::string &c = w.components[k];
    if (!has_name_wildcard(c)) {
        if (is_folder(join(d, c))) walk_components(w, join(d, c), k + 1);
        return;
    }
    std::vector<std::string> names = folder_names(d);
    std::sort(names.begin(), names.end());
    for (const std::string &n : names)
        if (n[0] != '.' && name_matches(c, n) && is_folder(join(d, n))) walk_components(w, join(d, n), k + 1);
}

void scan(Walk &w, const std::string &d) {
    std::vector<std::string> names = folder_names(d);
    std::vector<std::string> kept;
    for (const std::string &n : names) {
        const bool folder = w.o->recursive && is_folder(join(d, n));
        if (!folder && !name_matches(w.pattern, n)) continue;
        kept.push_back(n);
    }
    if (w.o->sort_mode == 1) std::sort(kept.begin(), kept.end());
    else if (w.o->sort_mode == 2) std::sort(kept.begin(), kept.end(), extension_order);
    for (const std::string &n : kept) entry_out(w, d, n);
}

int days_in_month(int month, int year) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Reads a number of at most digits digits at text[*i]; absent counts as 0.
long read_number(const std::string &text, size_t *i) {
    long v = 0;
    int n = 0;
    while (*i < text.size() && text[*i] >= '0' && text[*i] <= '9' && n < 4) {
        v = v * 10 + (text[(*i)++] - '0');
        ++n;
    }
    return v;
}

}  // namespace

bool listing_date_parse(const std::string &text, long long *seconds, long long *unit) {
    size_t i = 0;
    const long day = read_number(text, &i);
    if (i >= text.size() || text[i++] != '/') return false;
    const long month = read_number(text, &i);
    if (i >= text.size() || text[i++] != '/') return false;
    const long year = read_number(text, &i);
    long hour = 0, minute = 0, second = 0;
    *unit = 86400;
    if (i < text.size() && text[i] == '/') {
        ++i;
        hour = read_number(text, &i);
        *unit = 3600;
        if (i < text.size() && text[i] == ':') {
            ++i;
            minute = read_number(text, &i);
            *unit = 60;
            if (i < text.size() && text[i] == ':') {
                ++i;
                second = read_number(text, &i);
                *unit = 1;
            }
        }
    }
    if (i != text.size()) return false;
    if (month < 1 || month > 12 || year < 70 || year > 99 || hour > 23 || minute > 59 || second > 59) return false;
    const int full_year = int(1900 + year);
    if (day < 1 || day > days_in_month(int(month), full_year)) return false;
    long long days = 0;
    for (int y = 1970; y < full_year; ++y) days += (y % 4 == 0 && y % 100 != 0) || y % 400 == 0 ? 366 : 365;
    for (int m = 1; m < month; ++m) days += days_in_month(m, full_year);
    days += day - 1;
    *seconds = days * 86400 + hour * 3600 + minute * 60 + second;
    return true;
}

bool extension_order(const std::string &a, const std::string &b) {
    const size_t da = a.find('.'), db = b.find('.');
    if ((da == std::string::npos) != (db == std::string::npos)) return da != std::string::npos;
    if (da != std::string::npos) {
        const int c = a.substr(da + 1).compare(b.substr(db + 1));
        if (c != 0) return c < 0;
    }
    return a < b;
}

bool path_listing_run(const PathListingOptions &options, const std::function<void(const std::string &)> &out) {
    Walk w;
    w.o = &options;
    w.out = &out;
    if (!options.date_filter.empty()) {
        const char c = options.date_filter[0];
        w.compare = c == '<' ? -1 : c == '=' ? 0 : c == '>' ? 1 : 2;
        if (!listing_date_parse(options.date_filter.substr(1), &w.date, &w.unit)) {
            vel_printf("\n invalid argument\n");
            return false;
        }
    }
    w.examine = !options.date_filter.empty() || options.recursive || options.long_form;
    std::string base = options.start_path;
    if (!is_folder(base) || base.empty()) {
        const size_t slash = base.find_last_of('/');
        if (base.empty()) {
            w.pattern = "*";
        } else if (slash == 0) {
            w.pattern = base.substr(1);
            base = "/";
        } else if (slash != std::string::npos) {
            w.pattern = base.substr(slash + 1);
            base = base.substr(0, slash);
        } else {
            w.pattern = base;
            base.clear();
        }
        if (w.pattern.empty()) w.pattern = "*";
    }
    // Folder components with wildcards are walked one by one.
    if (has_name_wildcard(base)) {
        std::string start = base[0] == '/' ? "/" : "";
        size_t pos = base[0] == '/' ? 1 : 0;
        while (pos <= base.size()) {
            const size_t next = base.find('/', pos);
            const std::string c = base.substr(pos, next == std::string::npos ? std::string::npos : next - pos);
            if (!c.empty()) w.components.push_back(c);
            if (next == std::string::npos) break;
            pos = next + 1;
        }
        walk_components(w, start, 0);
    } else {
        scan(w, base);
    }
    return true;
}

}  // namespace velko
