// The entries of one menu as the menu layer hands them to the shell: five
// 32-bit words per entry over one pool of texts (no terminators stored).
#pragma once

#include <cstdint>
#include <string>

// Words of one entry.
enum MenuEntryWord {
    kEntryValue = 0,          // the entry's value, rewritten by its type
    kEntryTextPosition = 1,   // 0-based position of its text in the pool (0 when empty)
    kEntryTextLength = 2,
    kEntryCommandPosition = 3,  // 1-based position of its command text (0 when empty)
    kEntryCommandLength = 4,
    kEntryWords = 5,
};

// Entry values that stand for a type rather than a number.
constexpr int32_t kEntryValueChained = -999;  // a row continued by the next (type 3)
constexpr int32_t kEntryValueMinusOne = -888; // an entry of type -1

struct MenuEntrySet {
    int count = 0;
    const char *text_pool = nullptr;
    const int32_t *words = nullptr;  // count * kEntryWords words

    int32_t value(int entry) const { return words[entry * kEntryWords + kEntryValue]; }
    // The entry's text and command text (empty when it has none).
    std::string text(int entry) const {
        const int32_t *w = words + entry * kEntryWords;
        return w[kEntryTextLength] > 0 ? std::string(text_pool + w[kEntryTextPosition], size_t(w[kEntryTextLength]))
                                       : std::string();
    }
    std::string command(int entry) const {
        const int32_t *w = words + entry * kEntryWords;
        return w[kEntryCommandPosition] > 0
                   ? std::string(text_pool + w[kEntryCommandPosition] - 1, size_t(w[kEntryCommandLength]))
                   : std::string();
    }
};
