// CATALOG's date filter and orders.
#include "commands/gui/catalog_order.h"

#include <algorithm>
#include <cctype>

namespace {

// Days from 1970-01-01 to the date of the proleptic Gregorian calendar.
long days_from_civil(long y, int m, int d) {
    // January and February count to the year before, which puts the leap day at the end of the
    // counted year. For 1970-01-01: y 1969, era 4, yoe 369, doy 306, doe 135080, and 4 * 146097 +
    // 135080 - 719468 = 0.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted by 399 to round down to their
    // era.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The month must be 1 to 12, as it indexes the table unchecked.
int days_in_month(long y, int m) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : kDays[m - 1];
}

// Reads count characters without a bounds check; the caller makes sure of the length first. The
// output is written only when all of them are digits.
bool digits(const std::string &t, size_t from, size_t count, int *out) {
    int v = 0;
    for (size_t i = from; i < from + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
        v = v * 10 + (t[i] - '0');
    }
    *out = v;
    return true;
}

}  // namespace

bool catalog_day_of_text(const std::string &text, long *day) {
    size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ') ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == ',')) --e;
    // Trailing commas were dropped with the blanks, so a date still carrying its separator is
    // accepted.
    const std::string t = text.substr(b, e - b);
    int y = 0, m = 0, d = 0;
    if (t.size() != 10 || t[4] != '-' || t[7] != '-') return false;
    if (!digits(t, 0, 4, &y) || !digits(t, 5, 2, &m) || !digits(t, 8, 2, &d)) return false;
    // The month is tested first, so days_in_month is not reached with a bad one.
    if (m < 1 || m > 12 || d < 1 || d > days_in_month(y, m)) return false;
    *day = days_from_civil(y, m, d);
    return true;
}

long catalog_day_of_time(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    return days_from_civil(local.tm_year + 1900L, local.tm_mon + 1, local.tm_mday);
}

// Whole days are compared, so the time of day has no influence: a file changed at 23:59 on the
// given day is neither before nor after it.
bool catalog_date_passes(int compare, long day, std::time_t when) {
    if (compare < 0) return true;
    const long file_day = catalog_day_of_time(when);
    if (compare == 1) return file_day < day;
    if (compare == 2) return file_day > day;
    return file_day == day;
}

void catalog_sort(std::vector<CatalogFile> &files, int order) {
    auto by = [&](auto less) { std::stable_sort(files.begin(), files.end(), less); };
    switch (order) {
        // Relies on the files arriving in ascending name order; nothing here compares names.
        case 1: std::reverse(files.begin(), files.end()); break;
        case 2: by([](const CatalogFile &a, const CatalogFile &b) { return a.changed < b.changed; }); break;
        // A reversed comparison instead of a reversed list keeps files with equal times in name
        // order.
        case 3: by([](const CatalogFile &a, const CatalogFile &b) { return a.changed > b.changed; }); break;
        case 4: by([](const CatalogFile &a, const CatalogFile &b) { return a.size < b.size; }); break;
        default: break;
    }
}
