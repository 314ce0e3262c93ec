// WHAT: the first item of the partition reported into variables.
#pragma once

struct ItemRecord;
#include <string>

// The text by which the model names an item: its kind and its id.
std::string item_description(const ItemRecord *item);

extern "C" {
// Takes the first item of the partition; stores the absolute value of its
// type code into the number variable and its description into the text
// variable (names empty: not stored), and prints message (7,49) with the
// description unless messages are suppressed. With the partition off or
// empty: message (13,13), IF-error 2, nothing stored. Returns 1 when an
// item was reported, else 0.
int what_item(const char *text_target, const char *number_target);
}
