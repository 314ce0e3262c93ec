// Listings of path patterns: a path whose folder components may hold
// wildcards is walked folder by folder, optionally into subfolders, with the
// names sorted by name or by extension, filtered by their modification date
// and, in the long form, followed by size, date and time. Each entry is one
// line handed to the caller.
#pragma once
#include <functional>
#include <string>

namespace velko {

struct PathListingOptions {
    bool long_form = false;
    bool recursive = false;
    int sort_mode = 0;        // 0 folder order, 1 by name, 2 by extension
    std::string date_filter;  // "<", "=" or ">" and a date; empty: none
    std::string start_path;   // may hold wildcards; empty: the working folder
};

// Runs the listing; every line (without its newline) goes to out. False
// (and "invalid argument" printed) when the date filter is not a date.
bool path_listing_run(const PathListingOptions &options, const std::function<void(const std::string &)> &out);

// A date day/month/year[/hours[:minutes[:seconds]]] (year 70..99 for
// 1970..1999, leap years kept) as seconds from 1 January 1970 00:00, and the
// unit of the last part given (86400, 3600, 60 or 1). False when invalid.
bool listing_date_parse(const std::string &text, long long *seconds, long long *unit);

// The order of names by extension (the text after the first "."): a name
// with one comes before one without; equal extensions fall back to the
// whole names. True when a comes first.
bool extension_order(const std::string &a, const std::string &b);

}  // namespace velko
