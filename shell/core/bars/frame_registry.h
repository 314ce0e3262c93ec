// The main frame's registry of the frames that hold graphics windows: one
// record per graphics window in the MDI area (registration order, with
// its title, lock and flag words and the frame's command id), the maps
// from window number to MDI child frame and to floating frame, the current
// window number and the flags that frame events read (a floating frame is
// active; the frames are being arranged). Frames are opaque pointers of
// the toolkit layer.
#pragma once

#include <map>
#include <string>
#include <vector>

struct MdiChildRecord {
    void *frame = nullptr;
    std::string title;
    int window = 0;
    int lock = 0, flags = 0;  // a record with either word not 0 may not be closed
    int command_id = 0;
};

class FrameRegistry {
public:
    // Adds a record (lock word 0) unless one exists for the window: then the
    // message (3, 64) and the number are printed and the answer is 0. 1 when
    // added, and also when no frame is given (nothing is added then).
    int RegisterMdiChild(void *frame, const std::string &title, int window, int flags, int command_id);
    // The first record of the window, null when none.
    MdiChildRecord *FindMdiChild(int window);
    // Removes the window's record; false when there was none.
    bool RemoveMdiChild(int window);
    const std::vector<MdiChildRecord> &mdi_children() const { return children_; }

    std::map<int, void *> &mdi_frames() { return mdi_frames_; }
    std::map<int, void *> &floating_frames() { return floating_frames_; }
    // The MDI child frame of the window, else its floating frame, else null.
    void *FindGraphicsFrame(int window) const;
    // The numbers of the floating frames, then of the MDI frames, each put
    // in ascending order into one list (a number in both maps twice).
    std::vector<int> GetGraphicsWindowNumbers() const;
    // The current window number while an MDI child is registered, else -1.
    int GetActiveWindowNumber() const { return children_.empty() ? -1 : current_window; }

    int current_window = -1;   // -1 while no graphics-window frame exists
    int floating_active = 0;   // a floating frame is the active one
    int arranging = 0;         // the frames are being cascaded or tiled

private:
    std::vector<MdiChildRecord> children_;
    std::map<int, void *> mdi_frames_, floating_frames_;
};

// Position of the first entry equal to value, -1 when absent.
int IndexOf(const std::vector<int> &list, int value);

// The main frame's registry.
FrameRegistry &frame_registry();
