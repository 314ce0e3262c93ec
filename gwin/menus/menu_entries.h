// The entries of one menu as the menu layer hands them to the shell: five
// 32-bit words per entry over one pool of texts (no terminators stored).
#pragma once

#include <cstdint>
#include <string>

// Words of one entry.
enum MenuEntryWord {
    kMenuEntryValue = 0,          // the entry's value, rewritten by its type
    kMenuEntryTextPosition = 1,   // 0-based position of its text in the pool (0 when empty)
    kMenuEntryTextLength = 2,
    kMenuEntryCommandPosition = 3,  // 1-based position of its command text (0 when empty)
    kMenuEntryCommandLength = 4,
    kMenuEntryWords = 5,
};

// Entry values that stand for a type rather than a number.
constexpr int32_t kMenuValueChained = -999;  // a row continued by the next (type 3)
constexpr int32_t kMenuValueMinusOne = -888; // an entry of type -1

struct MenuEntrySet {
    int count = 0;
    const char *text_pool = nullptr;
    const int32_t *words = nullptr;  // count * kMenuEntryWords words

    int32_t value(int entry) const { return words[entry * kMenuEntryWords + kMenuEntryValue]; }
    // The entry's text and command text (empty when it has none).
    std::string text(int entry) const {
        const int32_t *w = words + entry * kMenuEntryWords;
        return w[kMenuEntryTextLength] > 0 ? std::string(text_pool + w[kMenuEntryTextPosition], size_t(w[kMenuEntryTextLength]))
                                       : std::string();
    }
    std::string command(int entry) const {
        const int32_t *w = words + entry * kMenuEntryWords;
        return w[kMenuEntryCommandPosition] > 0
                   ? std::string(text_pool + w[kMenuEntryCommandPosition] - 1, size_t(w[kMenuEntryCommandLength]))
                   : std::string();
    }
};
