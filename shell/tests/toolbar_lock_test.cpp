// A toolbar's lock: the close button goes and comes back exactly once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/core/bars/toolbar_lock.h"

namespace {

// Runs the steps ("1"/"0" lock or unlock while shown, "r1"/"r0" before the
// first show, "p" the first paint) and spells what the bar did: L locked,
// U unlocked, - nothing.
std::string run(const std::vector<std::string> &steps) {
    ToolbarLock lock;
    std::string done;
    for (const std::string &s : steps) {
        ToolbarLock::Step step = ToolbarLock::Step::kNone;
        if (s == "p") step = lock.first_paint();
        else if (s[0] == 'r') step = lock.set(s[1] - '0', false);
        else step = lock.set(s[0] - '0', true);
        done += step == ToolbarLock::Step::kLock ? 'L' : step == ToolbarLock::Step::kUnlock ? 'U' : '-';
    }
    return done;
}

TEST(ToolbarLock, TheCloseButtonGoesAndComesBackExactlyOnce) {
    struct Case {
        std::vector<std::string> steps;
        const char *done;
    } cases[] = {
        {{"1", "1", "0", "0"}, "L-U-"},
        {{"0", "1", "0", "1"}, "-LUL"},
        {{"r1", "p", "p", "1"}, "-L--"},   // before the first show: applied at the first paint
        {{"r1", "r0", "p"}, "---"},        // a lock taken back before the show
        {{"r1", "0", "p"}, "---"},         // an unlock once shown clears the waiting lock
        {{"1", "r1", "p", "0"}, "L--U"},  // a bar already locked is not locked again
    };
    for (const Case &c : cases) EXPECT_EQ(c.done, run(c.steps)) << c.steps.size();
}

}  // namespace
