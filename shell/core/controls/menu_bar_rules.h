// The rules of the program's own menu bar, without the toolkit: a title's
// mnemonic and shown text, which title a letter or an arrow key opens,
// whether the bar may be dragged out of its place, when it shows the
// document buttons of the active graphics window, and what its close
// button runs while it floats.
#pragma once

#include <string>
#include <vector>

// The mnemonic of a title: the character after a single "&" ("&&" shows
// one "&"), lower-cased; 0 when it has none.
char menu_title_mnemonic(const std::string &label);
// The title as it shows: the mnemonic marks taken out, "&&" as "&".
std::string menu_title_text(const std::string &label);
// The title Alt and the letter opens: the first enabled title whose
// mnemonic is the letter (in any case); -1 when there is none.
int menu_title_for_letter(const std::vector<std::string> &labels, const std::vector<bool> &enabled, char letter);
// The title the Left (step -1) or Right (step 1) key moves to from the
// open one: round the bar, past greyed titles; from itself when no other
// one can open, -1 without titles.
int menu_title_step(const std::vector<bool> &enabled, int from, int step);
// BAR_DOCKING_ENABLED: "NO" in any case forbids dragging the bar; unset
// or any other value allows it.
bool menu_bar_docking_enabled(const char *value);
// The minimise, restore and close buttons of the active graphics window
// show at the bar's end only in the plain MDI mode (window mode 1) and
// while the bar is not in its reduced mode (a ribbon in its place).
bool menu_bar_shows_document_buttons(int window_mode, int reduced_mode);
// The number the bar's close action gets: the bar has no other than -1.
constexpr int kMenuBarNumber = -1;
// The close button of the floating menu bar whose number is given (the
// bar's GetBarNumber, kMenuBarNumber): with BAR_CLOSE_ACTION set, the close
// event (MN and BN the number, WT 5) is posted and the action runs with the
// number (a command file gets it as its argument); the bar stays until the
// action hides it. Unset: nothing. 1 when the action was set.
int shell_menu_bar_close(int bar_number);
