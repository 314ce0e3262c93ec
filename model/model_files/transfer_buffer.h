// The buffer the whole-file readers and writers of model files move their
// kModelTransferBytes through, placed where the system copies to and from
// it at full speed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "model/model_files/model_file_format.h"

// Starts half a page past a page boundary. The file's pages in the page
// cache start on a boundary; a buffer a few bytes past one (where a large
// allocation lands) puts the copy's loads at the place within a page of
// the stores just made, and the system's copy runs at a third of its
// speed: a 1 MB read of a cached file took 185-380 us there against 50-95 us
// half a page off.
class TransferBuffer {
public:
    TransferBuffer() : storage_(new unsigned char[kModelTransferBytes + 2 * kPage]) {}
    unsigned char *get() const {
        const uintptr_t at = reinterpret_cast<uintptr_t>(storage_.get());
        return storage_.get() + ((at + kPage - 1) / kPage * kPage - at) + kPage / 2;
    }

private:
    static constexpr uintptr_t kPage = 4096;
    std::unique_ptr<unsigned char[]> storage_;
};
