// The words of a plot read one by one, in either byte order, with floats,
// packed characters and the block rule of the record form. Every read
// checks the words left, so a cut file ends the reading, never overruns it;
// a real that is not finite ends it too.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "model/model_files/model_file_format.h"

class PlotWordReader {
public:
    PlotWordReader(const std::vector<int32_t> &words, bool swapped) : words_(words), swapped_(swapped) {}
    bool at_end() const { return position_ >= words_.size(); }
    bool word(int32_t *w) {
        if (at_end()) return false;
        *w = swapped_ ? swap_word(words_[position_]) : words_[position_];
        ++position_;
        return true;
    }
    // A real that is not a finite number (an angle, a coordinate, a size)
    // refuses the reading: nothing downstream converts it.
    bool real(double *d) {
        int32_t w;
        if (!word(&w)) return false;
        float f;
        std::memcpy(&f, &w, 4);
        if (!std::isfinite(f)) return false;
        *d = f;
        return true;
    }
    bool reals(double *out, int n) {
        for (int k = 0; k < n; ++k)
            if (!real(out + k)) return false;
        return true;
    }
    bool skip(size_t n) {
        if (words_.size() - position_ < n) {
            position_ = words_.size();
            return false;
        }
        position_ += n;
        return true;
    }
    // Characters packed four a word, taken as stored.
    bool chars(int n, std::string *out) {
        const size_t words = size_t(n + 3) / 4;
        if (words_.size() - position_ < words) return false;
        out->assign(reinterpret_cast<const char *>(&words_[position_]), size_t(n));
        position_ += words;
        return true;
    }
    // After an end record: the rest of the block is dropped.
    void next_block() { position_ = (position_ + kWordsPerBlock - 1) / kWordsPerBlock * kWordsPerBlock; }
    bool inside_block() const { return position_ % kWordsPerBlock != 0; }
    size_t position() const { return position_; }
    size_t remaining() const { return words_.size() - position_; }
    void back() { --position_; }

private:
    static constexpr size_t kWordsPerBlock = 256;
    const std::vector<int32_t> &words_;
    bool swapped_;
    size_t position_ = 0;
};
