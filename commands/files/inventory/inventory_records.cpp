// The records of a submodel inventory in a growable kernel array of words
// (see inventory_records.h): their encoding, the growth of the array by 50
// words, and reading a record back.
#include "commands/files/inventory/inventory_records.h"

#include <cstdint>
#include <cstring>

#include "kernel/containers/arrays.h"

namespace {

constexpr int kGrowth = 50;
constexpr int kAttributeChars = 66;
constexpr int kAttributeWords = (kAttributeChars + 3) / 4;

void put_doubles(std::vector<int32_t> *words, const double *values, int n) {
    for (int k = 0; k < n; ++k) {
        int32_t pair[2];
        std::memcpy(pair, &values[k], sizeof pair);
        words->push_back(pair[0]);
        words->push_back(pair[1]);
    }
}

void get_doubles(const int32_t *words, double *values, int n) {
    for (int k = 0; k < n; ++k) std::memcpy(&values[k], words + 2 * k, sizeof(double));
}

// The characters of text, padded with blanks to whole words, four a word,
// the first in the lowest byte.
void put_text(std::vector<int32_t> *words, const std::string &text, int word_count) {
    for (int w = 0; w < word_count; ++w) {
        uint32_t word = 0;
        for (int k = 3; k >= 0; --k) {
            const size_t at = size_t(4 * w + k);
            word = (word << 8) | static_cast<unsigned char>(at < text.size() ? text[at] : ' ');
        }
        words->push_back(static_cast<int32_t>(word));
    }
}

std::string get_text(const int32_t *words, int length) {
    std::string text;
    for (int k = 0; k < length; ++k) text += char((static_cast<uint32_t>(words[k / 4]) >> (8 * (k % 4))) & 0xff);
    return text;
}

int name_words(int length) { return (length + 3) / 4; }

}  // namespace

InventoryRecords::InventoryRecords(int kind) : kind_(kind) {
    const int element = 4, count = kGrowth;
    int status = 0;
    kernel_array_alloc(element, count, &handle_, &status);
    if (status) handle_ = 0;
}

InventoryRecords::~InventoryRecords() { kernel_array_free(handle_); }

bool InventoryRecords::append(const InventoryRecord &r) {
    if (!handle_) return false;
    std::vector<int32_t> words;
    const int length = int(r.name.size());
    words.push_back(length);
    put_text(&words, r.name, name_words(length));
    put_doubles(&words, r.scale, 3);
    if (kind_ == 1) {
        words.push_back(r.count);
    } else {
        put_doubles(&words, r.position, 3);
        put_doubles(&words, &r.angle, 1);
        const int text_length = int(r.attributes.size()) < kAttributeChars ? int(r.attributes.size())
                                                                            : kAttributeChars;
        words.push_back(text_length);
        put_text(&words, r.attributes, kAttributeWords);
    }
    const int n = int(words.size());
    const int missing = used_ + n - kernel_array_count(handle_);
    if (missing > 0) {
        const int grow = (missing + kGrowth - 1) / kGrowth * kGrowth;
        int status = 0;
        kernel_array_grow(handle_, grow, &status);
        if (status) return false;
    }
    const int first = used_ + 1;
    kernel_array_store(handle_, first, n, words.data());
    offsets_.push_back(used_);
    used_ += n;
    return true;
}

InventoryRecord InventoryRecords::at(int k) const {
    const int first = offsets_[size_t(k)] + 1;
    const int end = size_t(k) + 1 < offsets_.size() ? offsets_[size_t(k) + 1] : used_;
    const int n = end - first + 1;
    std::vector<int32_t> words(size_t(n), 0);
    kernel_array_fetch(handle_, first, n, words.data());
    InventoryRecord r;
    const int length = words[0];
    const int32_t *at = words.data() + 1;
    r.name = get_text(at, length);
    at += name_words(length);
    get_doubles(at, r.scale, 3);
    at += 6;
    if (kind_ == 1) {
        r.count = *at;
    } else {
        get_doubles(at, r.position, 3);
        get_doubles(at + 6, &r.angle, 1);
        r.attributes = get_text(at + 9, at[8]);
    }
    return r;
}

void InventoryRecords::set_count(int k, int count) {
    const int length = [&] {
        int32_t word = 0;
        const int first = offsets_[size_t(k)] + 1, one = 1;
        kernel_array_fetch(handle_, first, one, &word);
        return int(word);
    }();
    const int at = offsets_[size_t(k)] + 1 + name_words(length) + 6 + 1, one = 1;
    kernel_array_store(handle_, at, one, &count);
}
