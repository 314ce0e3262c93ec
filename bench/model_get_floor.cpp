// The least a whole GET process can cost on this machine: read a model file
// in 1 MB blocks and, for every record of the given size (at most 4 KB),
// write as many bytes of fresh memory as the loaded model keeps per item, in
// an arena taken as the model's own is (reserved address space on huge
// pages). No decoding, no records linked, no program start-up beyond this
// one's.
// Usage: model_get_floor FILE RECORD_BYTES KEPT_BYTES; prints the bytes kept.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char **argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: model_get_floor FILE RECORD_BYTES KEPT_BYTES\n");
        return 2;
    }
    const size_t record = std::strtoul(argv[2], nullptr, 10), kept = std::strtoul(argv[3], nullptr, 10);
    const int fd = open(argv[1], O_RDONLY);
    if (fd < 0 || record == 0 || record > 4096 || kept < record) {
        std::perror(argv[1]);
        return 1;
    }
    const size_t huge = size_t(2) << 20, room = size_t(1) << 34;
    void *at = mmap(nullptr, room + huge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (at == MAP_FAILED) return 1;
    unsigned char *arena = reinterpret_cast<unsigned char *>((reinterpret_cast<uintptr_t>(at) + huge - 1) / huge * huge);
    madvise(arena, room, MADV_HUGEPAGE);
    // The block buffer where the system copies into it fastest: half a page
    // off a page boundary (model/model_files/transfer_buffer.h), the carried bytes
    // before it.
    const size_t block = size_t(1) << 20, page = 4096;
    std::vector<unsigned char> storage(block + 3 * page);
    const uintptr_t base = reinterpret_cast<uintptr_t>(storage.data());
    unsigned char *buffer = storage.data() + ((base + page - 1) / page * page - base) + page + page / 2;
    size_t used = 0, carry = 0;
    for (ssize_t n; (n = read(fd, buffer, block)) > 0;) {
        unsigned char *from = buffer - carry;
        const size_t have = carry + size_t(n);
        size_t k = 0;
        for (; k + record <= have; k += record) {
            std::memcpy(arena + used, from + k, record);
            std::memset(arena + used + record, 0x5A, kept - record);
            used += kept;
        }
        carry = have - k;
        // The part record waits before the next block.
        std::memmove(buffer - carry, from + k, carry);
    }
    std::printf("%zu\n", used);
    return 0;
}
