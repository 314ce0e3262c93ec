// CATALOG's date filter and orders. A date is written YYYY-MM-DD and names
// a calendar day of the local time; a file passes the filter by the day of
// its last change: "d=" the same day, "d<" an earlier day, "d>" a later
// day. Orders: 0 by name (as the search gives them), 1 by name from the
// last, 2 by date from the oldest, 3 by date from the newest, 4 by size
// from the smallest; files alike in the sorted key keep their name order.
#pragma once

#include <ctime>
#include <string>
#include <vector>

struct CatalogFile {
    std::string shown;  // the name as listed
    std::string host;   // the path the program works on
    std::time_t changed = 0;
    long long size = 0;
};

// The day number of a YYYY-MM-DD text (days since 1970-01-01); false for
// any other text or a date that does not exist (2021-02-30).
bool catalog_day_of_text(const std::string &text, long *day);
// The local calendar day of a time, in the same numbering.
long catalog_day_of_time(std::time_t when);
// Whether a file changed at when passes compare (0 same day, 1 before,
// 2 after) against day; every file passes compare -1.
bool catalog_date_passes(int compare, long day, std::time_t when);
// Sorts the files of one name of the list by order 0..4.
void catalog_sort(std::vector<CatalogFile> &files, int order);
