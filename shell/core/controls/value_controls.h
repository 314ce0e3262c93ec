// The rules of the panels' value controls without a toolkit: what Enter in
// a combo box posts, how a multicolumn entry splits into its cells, what a
// spin control's arrow posts, and how an edit's caption asks for a
// password field or a grey hint.
#pragma once

#include <string>
#include <vector>

// RN of Enter in a combo box: the 1-based number of the entry whose text
// is exactly the typed text, -1 when no entry is.
int combo_enter_rn(const std::vector<std::string> &entries, const std::string &typed);

// Up and Down in a combo box: the entry before or after the selected one
// (0-based), wrapping round at either end; Up with nothing selected takes
// the last entry, Down the first; -1 for an empty list. Nothing is posted.
int combo_step(int selected, int count, bool up);

// The cells of a multicolumn entry: the text split at the separator into
// `columns` cells; a text with fewer parts repeats its last part in the
// remaining cells, parts past the last column are dropped.
std::vector<std::string> multicolumn_cells(const std::string &text, int columns, char separator);
// The cells joined by the separator (the event text of an entry).
std::string multicolumn_text(const std::vector<std::string> &cells, char separator);

// A spin control's arrows post the direction (RN 1 for the arrow that
// increases, -1 for the other) and the position relative to the base
// position, which a range given later moves to the position at that time.
class SpinRule {
public:
    // A new range: the base becomes the position before the change.
    void set_range(int minimum, int maximum, int position);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    int position() const { return position_; }
    // The arrow was clicked; the position moves one step within the range.
    // RN and the event text.
    int arrow(bool up, std::string *text);
    // The position typed or set (kept within the range).
    void set_position(int position);

private:
    int minimum_ = 0, maximum_ = 100, position_ = 0, base_ = 0;
};

// The caption of an edit field: a leading "?" makes a password field
// (every "?" removed); the part after the first "@" is the grey hint shown
// while the field is empty.
struct EditCaption {
    std::string text, cue;
    bool password = false;
};
EditCaption parse_edit_caption(const std::string &caption);
// The event text of an edit's Enter: a password field's clear text never
// goes into an event (nor from there into the journal or history).
std::string edit_event_text(const EditCaption &caption, const std::string &typed);
// EDIT_BORDER_ENABLED: exactly "YES" in any case gives a border.
bool edit_border_enabled(const std::string &setting);

// A slider posts a position only when it differs from the one posted last;
// a position set by a statement counts as posted.
class SliderRule {
public:
    // True when p is to be posted (it then counts as posted).
    bool moved_to(int p);
    void set_by_statement(int p) { last_ = p; }

private:
    int last_ = -1;
};
