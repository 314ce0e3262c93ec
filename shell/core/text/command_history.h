// The history of the lines typed in the command window, for the history
// dialog: at most 300 lines kept in memory for the life of the program,
// newest first unless HISTORY_ASCENDING asks for the other order, an equal
// older line dropped unless HISTORY_DUPLICATES keeps it; and the rows and
// the place of the dialog that shows them.
#pragma once

#include <string>
#include <vector>

constexpr int kHistoryMax = 300;
// The one row an empty history shows.
extern const char *const kNoCommandsRow;

struct HistoryPlacement {
    int x = 0, y = 0, width = 0, height = 0;
};

class CommandHistory {
public:
    // The two switches (HISTORY_DUPLICATES, HISTORY_ASCENDING) read again.
    void ReadDuplicatesSetting();
    void ReadOrderSetting();
    void set_flags(bool duplicates, bool ascending) {
        duplicates_ = duplicates;
        ascending_ = ascending;
    }
    // Stores a typed line without the white space at its ends (an empty one
    // is not stored); then, unless the line was refused as a repeat of the
    // newest entry, hands the line to the trace as a resource sample's label.
    void AddCommand(const std::string &text);
    // The entries in storage order.
    const std::vector<std::string> &entries() const { return entries_; }
    // The rows of the dialog's list, top first: the entries from the last
    // stored to the first (oldest at the top in the default order), or the
    // single "No commands to select" row.
    std::vector<std::string> rows() const;
    bool empty() const { return entries_.empty(); }

    // The dialog's place for a run anchored at (x, y): the place it had when
    // it last lost the focus, else 200 x 150 with its lower right corner at
    // the anchor.
    HistoryPlacement placement_for(int x, int y) const;
    void remember_placement(const HistoryPlacement &p) { placement_ = p; }
    // The caption: HISTORY_TITLE when set, else "History".
    static std::string title();

    // Where the trace samples go (the kernel's resource trace by default).
    using TraceSample = void (*)(const char *label);
    void set_trace(TraceSample trace) {
        trace_ = trace;
        trace_set_ = true;
    }

private:
    std::vector<std::string> entries_;
    bool duplicates_ = false, ascending_ = false;
    HistoryPlacement placement_;
    TraceSample trace_ = nullptr;
    bool trace_set_ = false;
};

// The command window's history.
CommandHistory &command_history();
