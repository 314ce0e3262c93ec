// The main frame's one table of command ids shown disabled: every toolbar,
// the status bar and the menu items' state operation write it, the toolbar
// and the frame read it. An id leaves it when it goes back to the pool, so
// the next control that gets the id never starts disabled.
#pragma once

#include <cstddef>
#include <map>

class DisabledCommands {
public:
    // Enters a positive id, with the control number that disabled it (its
    // absolute value); a later entry replaces the mark.
    void disable(int command_id, int control);
    void enable(int command_id);
    bool disabled(int command_id) const;
    // Drops the id (its control went or the id went back to the pool).
    void drop(int command_id) { enable(command_id); }
    void clear() { ids_.clear(); }
    size_t size() const { return ids_.size(); }

private:
    std::map<int, int> ids_;
};

// The table of the process (the main frame's).
DisabledCommands &disabled_commands();
