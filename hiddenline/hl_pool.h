// HlPool: a pool of fixed-size records taken and returned many thousands of
// times per tile and freed all at once. Records are carved from blocks of a
// fixed count (obtained from the detached-item allocator, each block's bytes
// added to a request counter); a free record holds the link to the next free
// one in its first bytes. Nothing goes back to the allocator until free_all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "model/store/model_memory.h"

template <typename T, int kPerBlock>
class HlPool {
    static_assert(sizeof(T) >= sizeof(void *), "a free record holds a link");

public:
    // Bytes of one block: its records and the link to the next block.
    static constexpr size_t kBlockBytes = kPerBlock * sizeof(T) + sizeof(void *);

    // A free record, or null when the allocator refused a new block (it has
    // reported that already; nothing changes then). A new block's bytes are
    // added to *counter and its records threaded in address order. The
    // record's bytes are as its last user left them (zero in a new block);
    // the caller initialises it.
    T *take(uint32_t *counter) {
        if (!free_ && !grow(counter)) return nullptr;
        unsigned char *slot = free_;
        std::memcpy(&free_, slot, sizeof free_);
        ++outstanding_;
        return reinterpret_cast<T *>(slot);
    }

    // take() with the record value-initialised: the form every record's
    // constructor-like function uses, so that no field keeps an old user's
    // bytes.
    T *take_cleared(uint32_t *counter) {
        T *record = take(counter);
        if (record) *record = T{};
        return record;
    }

    // Puts a record back on the free list. Null does nothing.
    void push(T *record) {
        if (!record) return;
        unsigned char *slot = reinterpret_cast<unsigned char *>(record);
        std::memcpy(slot, &free_, sizeof free_);
        free_ = slot;
        --outstanding_;
    }

    // Frees every block; every record of the pool is invalid afterwards.
    // The request counter is left as it is.
    void free_all() {
        unsigned char *block = first_;
        while (block) {
            unsigned char *next;
            std::memcpy(&next, block + kPerBlock * sizeof(T), sizeof next);
            model_free_item(block, kBlockBytes);
            block = next;
        }
        first_ = last_ = free_ = nullptr;
        blocks_ = 0;
        outstanding_ = 0;
    }

    // Puts every record of every block back on the free list, in block
    // order and address order (the last record of a block links to the
    // first of the next); nothing is freed, every record is invalid after.
    void reset() {
        free_ = first_;
        for (unsigned char *block = first_; block;) {
            unsigned char *next_block;
            std::memcpy(&next_block, block + kPerBlock * sizeof(T), sizeof next_block);
            for (int i = 0; i < kPerBlock; ++i) {
                unsigned char *next = i + 1 < kPerBlock ? block + (i + 1) * sizeof(T) : next_block;
                std::memcpy(block + i * sizeof(T), &next, sizeof next);
            }
            block = next_block;
        }
        outstanding_ = 0;
    }

    // Records taken and not yet pushed back (for leak checks at a tile's end).
    long outstanding() const { return outstanding_; }
    // Blocks held now.
    int blocks() const { return blocks_; }

private:
    bool grow(uint32_t *counter) {
        auto *block = static_cast<unsigned char *>(model_malloc_item(kBlockBytes));
        if (!block) return false;
        std::memset(block, 0, kBlockBytes);
        if (last_) std::memcpy(last_ + kPerBlock * sizeof(T), &block, sizeof block);
        else first_ = block;
        last_ = block;
        ++blocks_;
        if (counter) *counter += static_cast<uint32_t>(kBlockBytes);
        for (int i = 0; i < kPerBlock; ++i) {
            unsigned char *next = i + 1 < kPerBlock ? block + (i + 1) * sizeof(T) : nullptr;
            std::memcpy(block + i * sizeof(T), &next, sizeof next);
        }
        free_ = block;
        return true;
    }

    unsigned char *first_ = nullptr, *last_ = nullptr, *free_ = nullptr;
    int blocks_ = 0;
    long outstanding_ = 0;
};
