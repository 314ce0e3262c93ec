// The framing controls of panels without a toolkit: which frame look a
// group box's caption asks for, where a radio box puts its items, and
// which item a selection by number checks.
#pragma once

#include <string>
#include <vector>

// A group box caption "Options#r": the text before the first "#" (at
// position 1 or later) is shown and the letter after it picks the frame:
// E 1, R 2, C 4 (any case); no letter or another one gives 3. A caption
// without "#", or with "#" first, is shown whole with the look 3.
struct GroupCaption {
    std::string shown;
    int look = 3;
};
GroupCaption parse_group_caption(const std::string &caption);

// One item's place inside its radio box (box coordinates).
struct ItemPlace {
    int x = 0, y = 0, width = 0, height = 0;
};
// The places of a radio box's items: one column (columns 1) splits the
// height below the caption header into equal rows, 2 pixels apart; one
// row (rows 1) splits the width into equal columns, 2 pixels apart, each
// as high as the item font. At most rows * columns items; an empty box
// has none.
std::vector<ItemPlace> radio_item_places(int width, int height, int rows, int columns, int count, int header,
                                         int font_height);
// The header a radio box leaves above its items: the caption's height, or
// half of it when the caption is empty.
int radio_header(const std::string &caption, int caption_height);

// The item a selection by number checks: item n (1-based), or the first
// when there is no item n; -1 for a box without items. 0-based.
int radio_select_index(int n, int count);
