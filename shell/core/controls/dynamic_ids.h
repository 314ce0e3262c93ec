// The pool of command ids for controls, bar buttons and menu items made
// while the program runs: 2048 ids from 40001 to 42048, handed out last in,
// first out (the first is 42048; an id given back is the next handed out),
// with the texts and icon file each id's command shows.
#pragma once

#include <map>
#include <string>
#include <vector>

constexpr int kFirstDynamicId = 40001, kLastDynamicId = 42048;
// What every allocation answers when the pool is exhausted.
constexpr int kExhaustedId = 1;

// The command item of an id: its text (menu, toolbar, tooltip and status
// tip alike) and its icon file ("" none; icon_is_ico says whether the file
// is read as an icon rather than as a bitmap).
struct DynamicCommand {
    std::string text;
    std::string icon_file;
    bool icon_is_ico = false;
    bool menu = false;
};

class DynamicCommandIdPool {
public:
    DynamicCommandIdPool();
    // Takes the last free id into use. Exhausted: the error box "Not allowed
    // more than 2048 dynamic IDS" (through the report function) and 1.
    int Allocate();
    // As Allocate without the box, and the id's command item gets the text
    // and icon file (either may be empty).
    int AllocateCommand(const std::string &icon_file, const std::string &text);
    // As AllocateCommand for a menu item (the id goes into the menu map; the
    // icon is kept only when with_icon is set).
    int AllocateMenuCommand(bool with_icon, const std::string &icon_file, const std::string &text);
    // Gives an id back: appended to the free list when it was in use; it
    // leaves the control map either way.
    void Release(int id);
    // Release, and the id's command item goes.
    void ReleaseCommand(int id);
    // ReleaseCommand for every id of the menu map, which is emptied.
    void ReleaseMenuCommands();

    size_t free_count() const { return free_.size(); }
    // The command item of an id, whose text and picture its menu item
    // shows; null when it has none.
    const DynamicCommand *command(int id) const;

    // Where the exhausted pool's error box goes (the program's message box
    // by default; tests catch it).
    using Report = void (*)(const char *text);
    void set_report(Report report) { report_ = report; }

private:
    int take();
    std::vector<int> free_, in_use_;
    std::map<int, int> control_ids_, menu_ids_;
    std::map<int, DynamicCommand> commands_;
    Report report_;
};

// The one pool of the process.
DynamicCommandIdPool &dynamic_command_ids();
