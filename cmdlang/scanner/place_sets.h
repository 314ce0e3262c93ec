// The table both scanner caches keep their records in: records are filed
// by their place in a level text, in sets of a few ways. The set is the
// low bits of the place's address, so the places of one stretch of text
// (a loop's body) fall into different sets and cannot push each other out;
// the ways hold the other states met at the same place (a character handed
// back, another word state) and the rare place that shares a set. A set's
// records are made when the set is first filled: the table is taken from
// memory the system hands out untouched, so a program that reads little
// text (its start-up) keeps only the pages of the sets it used.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <type_traits>

template <class Record, size_t kSets, size_t kWays>
class PlaceSets {
    static_assert((kSets & (kSets - 1)) == 0, "the set count is a power of two");
    static_assert(std::is_trivially_destructible<Record>::value, "records are let go without their destructor");
    static_assert(alignof(Record) <= alignof(std::max_align_t), "the table's memory is aligned for any record");

public:
    // The record at the place for which same(record) holds, or null.
    template <class Same>
    const Record *find(const char *place, Same same) const {
        if (!records_) return nullptr;
        const size_t s = set_of(place);
        if (!(state_.get()[s] & kMade)) return nullptr;
        const Record *set = &records_.get()[s * kWays];
        for (size_t w = 0; w < kWays; ++w)
            if (set[w].used && same(set[w])) return &set[w];
        return nullptr;
    }

    // The record to fill for the place: the one same(record) already
    // holds, else an unused way, else the set's ways in turn.
    template <class Same>
    Record &slot_for(const char *place, Same same) {
        if (!records_) {
            Record *table = static_cast<Record *>(std::calloc(kSets * kWays, sizeof(Record)));
            uint8_t *state = static_cast<uint8_t *>(std::calloc(kSets, 1));
            if (!table || !state) {
                std::free(table);
                std::free(state);
                throw std::bad_alloc();
            }
            records_.reset(table);
            state_.reset(state);
        }
        const size_t s = set_of(place);
        Record *set = &records_.get()[s * kWays];
        if (!(state_.get()[s] & kMade)) {
            for (size_t w = 0; w < kWays; ++w) new (&set[w]) Record();
            state_.get()[s] = kMade;
        }
        for (size_t w = 0; w < kWays; ++w)
            if (set[w].used && same(set[w])) return set[w];
        for (size_t w = 0; w < kWays; ++w)
            if (!set[w].used) return set[w];
        // The ways of a full set are taken in turn.
        const size_t w = state_.get()[s] & kNextWay;
        state_.get()[s] = static_cast<uint8_t>(kMade | ((w + 1) % kWays));
        return set[w];
    }

private:
    static_assert(kWays <= 64, "a set's next way fits beside its made flag");
    static constexpr uint8_t kMade = 0x80, kNextWay = 0x7F;
    struct Free {
        void operator()(void *p) const { std::free(p); }
    };
    static size_t set_of(const char *place) { return reinterpret_cast<uintptr_t>(place) & (kSets - 1); }

    std::unique_ptr<Record, Free> records_;
    std::unique_ptr<uint8_t, Free> state_;
};
