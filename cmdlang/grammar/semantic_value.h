// SemanticValue: the 256-byte value of a token or grammar symbol, shared by
// the main grammar and every command-family grammar. One value is used in
// one of the layouts below; the scanner fills the text layout.
#pragma once

#include <cstdint>
#include <cstring>

union SemanticValue {
    char text[256];     // NUL-terminated, at most 255 characters
    double number;      // first 8 bytes
    int integer;        // first 4 bytes
    double point[3];    // first 24 bytes
    struct {
        char name[32];  // variable name
        int index;      // element index, 0 for a whole variable
        int last;       // last index of a range
    } ref;

    SemanticValue() = default;
    SemanticValue(const SemanticValue &other) { copy_from(other); }
    // The parsers copy a value on every shift and reduce: only the bytes a
    // layout can hold are copied, the fixed fields and the text up to its
    // end, not all 256 bytes.
    SemanticValue &operator=(const SemanticValue &other) {
        if (this != &other) copy_from(other);
        return *this;
    }

private:
    static constexpr size_t kFixedBytes = 40;  // the largest fixed layout (ref)
    // Contract: every layout reads the same afterwards as in other: the
    // fixed layouts' first 40 bytes and the text up to its first NUL.
    // Most values end within their first word (short token texts, variable
    // references, most numbers): one test of the whole word settles them,
    // where a test per byte would leave the processor guessing where each
    // text ends.
    void copy_from(const SemanticValue &other) {
        std::memcpy(text, other.text, kFixedBytes);
        uint64_t first;
        std::memcpy(&first, other.text, sizeof first);
        if (((first - 0x0101010101010101ull) & ~first & 0x8080808080808080ull) != 0) return;  // a zero byte
        // The rest of the fixed bytes a word at a time as well: a number
        // or a point, whose bytes are rarely zero, would read them one by
        // one.
        for (size_t i = sizeof first; i < kFixedBytes; i += sizeof first) {
            uint64_t word;
            std::memcpy(&word, other.text + i, sizeof word);
            if (((word - 0x0101010101010101ull) & ~word & 0x8080808080808080ull) != 0) return;
        }
        // The text beyond them a word at a time too, up to the word that
        // holds its end: a value of a fixed layout has no end there, and
        // the bytes of an older text behind it would be copied one by one.
        // The bytes after the end are copied with its word, and no layout
        // reads them.
        for (size_t i = kFixedBytes; i < sizeof text; i += sizeof first) {
            uint64_t word;
            std::memcpy(&word, other.text + i, sizeof word);
            std::memcpy(text + i, &word, sizeof word);
            if (((word - 0x0101010101010101ull) & ~word & 0x8080808080808080ull) != 0) return;
        }
    }
};

static_assert(sizeof(SemanticValue) == 256, "SemanticValue is 256 bytes");
static_assert((sizeof(SemanticValue) - 40) % sizeof(uint64_t) == 0, "the text beyond the fixed bytes is whole words");

// The generated parsers include this header before their stack code: when
// a stack grows, its values are copied one by one through the copy above
// rather than as raw bytes.
#ifndef YYCOPY
#define YYCOPY(Dst, Src, Count)                                 \
    do {                                                        \
        for (long yycopy_i = 0; yycopy_i < long(Count); ++yycopy_i) \
            (Dst)[yycopy_i] = (Src)[yycopy_i];                  \
    } while (0)
#endif
