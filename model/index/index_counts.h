// The member count of an index named by the user: the INDEX() function.
#pragma once

extern "C" {
// The members of the index of that name in the active workspace: PARTITION,
// BACKGROUND and FOREGROUND by their own counters, any other name (cut to
// 14 characters, compared as the index table compares) among the named
// indexes. The name is taken as given (callers upper-case it); leading and
// trailing blanks do not count. 0 for a name that no index has.
int index_count_by_name(const char *name);
}
