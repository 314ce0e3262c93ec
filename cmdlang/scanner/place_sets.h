// The table both scanner caches keep their records in: records are filed
// by their place in a level text, in sets of a few ways. The set is the
// low bits of the place's address, so the places of one stretch of text
// (a loop's body) fall into different sets and cannot push each other out;
// the ways hold the other states met at the same place (a character handed
// back, another word state) and the rare place that shares a set.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

template <class Record, size_t kSets, size_t kWays>
class PlaceSets {
    static_assert((kSets & (kSets - 1)) == 0, "the set count is a power of two");

public:
    // The record at the place for which same(record) holds, or null.
    template <class Same>
    const Record *find(const char *place, Same same) const {
        if (!records_) return nullptr;
        const Record *set = &records_[set_of(place) * kWays];
        for (size_t w = 0; w < kWays; ++w)
            if (set[w].used && same(set[w])) return &set[w];
        return nullptr;
    }

    // The record to fill for the place: the one same(record) already
    // holds, else an unused way, else the set's ways in turn.
    template <class Same>
    Record &slot_for(const char *place, Same same) {
        if (!records_) {
            records_.reset(new Record[kSets * kWays]);
            next_.reset(new uint8_t[kSets]());
        }
        const size_t s = set_of(place);
        Record *set = &records_[s * kWays];
        for (size_t w = 0; w < kWays; ++w)
            if (set[w].used && same(set[w])) return set[w];
        for (size_t w = 0; w < kWays; ++w)
            if (!set[w].used) return set[w];
        const size_t w = next_[s];
        next_[s] = static_cast<uint8_t>((w + 1) % kWays);
        return set[w];
    }

private:
    static size_t set_of(const char *place) { return reinterpret_cast<uintptr_t>(place) & (kSets - 1); }

    std::unique_ptr<Record[]> records_;
    std::unique_ptr<uint8_t[]> next_;
};
