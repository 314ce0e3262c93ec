// The table both scanner caches keep their records in: records are filed
// by their place in a level text, in sets of a few ways. The set is the
// low bits of the place's address, so the places of one stretch of text
// (a loop's body) fall into different sets and cannot push each other out;
// the ways hold the other states met at the same place (a character handed
// back, another word state) and the rare place that shares a set.
// The sets hold only small numbers of records; the records themselves are
// taken in order from a pool, so the memory a program touches is one dense
// run that grows with the text it reads: a start-up that reads a few lines
// touches a few pages, not a page for every set it happened to use. The
// pool is taken from memory the system hands out untouched.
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
    static_assert(kSets * kWays < 0x10000, "a record's number fits a way");
    static_assert(kWays < 0x100, "a set's next way fits a byte");
    static_assert(std::is_trivially_destructible<Record>::value, "records are let go without their destructor");
    static_assert(alignof(Record) <= alignof(std::max_align_t), "the pool's memory is aligned for any record");

public:
    // The record at the place for which same(record) holds, or null.
    template <class Same>
    const Record *find(const char *place, Same same) const {
        if (!sets_) return nullptr;
        const Set &set = sets_.get()[set_of(place)];
        for (size_t w = 0; w < kWays; ++w) {
            const uint16_t n = set.way[w];
            if (n == 0) return nullptr;  // a set's ways are filled in order
            const Record &r = pool_.get()[n - 1];
            if (same(r)) return &r;
        }
        return nullptr;
    }

    // The record to fill for the place: the one same(record) already
    // holds, else a new record in an unused way, else the set's ways in
    // turn.
    template <class Same>
    Record &slot_for(const char *place, Same same) {
        if (!sets_) make();
        Set &set = sets_.get()[set_of(place)];
        Record *pool = pool_.get();
        for (size_t w = 0; w < kWays; ++w) {
            const uint16_t n = set.way[w];
            if (n == 0) {
                Record *r = new (&pool[taken_]) Record();
                set.way[w] = static_cast<uint16_t>(++taken_);
                return *r;
            }
            if (same(pool[n - 1])) return pool[n - 1];
        }
        // The ways of a full set are taken in turn.
        const size_t w = set.next;
        set.next = static_cast<uint8_t>((w + 1) % kWays);
        return pool[set.way[w] - 1];
    }

private:
    struct Set {
        uint16_t way[kWays];  // a record's number in the pool from 1; 0 is a way not used yet
        uint8_t next;         // the way a full set gives up next
    };
    struct Free {
        void operator()(void *p) const { std::free(p); }
    };
    static size_t set_of(const char *place) { return reinterpret_cast<uintptr_t>(place) & (kSets - 1); }

    void make() {
        Set *sets = static_cast<Set *>(std::calloc(kSets, sizeof(Set)));
        Record *pool = static_cast<Record *>(std::calloc(kSets * kWays, sizeof(Record)));
        if (!sets || !pool) {
            std::free(sets);
            std::free(pool);
            throw std::bad_alloc();
        }
        sets_.reset(sets);
        pool_.reset(pool);
    }

    std::unique_ptr<Set, Free> sets_;
    std::unique_ptr<Record, Free> pool_;
    size_t taken_ = 0;  // records taken from the pool
};
