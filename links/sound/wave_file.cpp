// The RIFF WAVE reader: chunks walked by their little-endian sizes, every
// size checked against what the file holds.
#include "links/sound/wave_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

namespace velko {
namespace {

uint32_t le32(const unsigned char *p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t le16(const unsigned char *p) { return uint16_t(p[0] | p[1] << 8); }

struct File {
    FILE *fp = nullptr;
    ~File() {
        if (fp) std::fclose(fp);
    }
};

// Finds the chunk id from the current position up to end; leaves the file
// at its contents and gives its size. false when it is not there.
bool find_chunk(FILE *fp, long end, const char *id, uint32_t *size) {
    unsigned char head[8];
    for (;;) {
        const long at = std::ftell(fp);
        if (at < 0 || at + 8 > end || std::fread(head, 1, 8, fp) != 8) return false;
        const uint32_t n = le32(head + 4);
        if (std::memcmp(head, id, 4) == 0) {
            *size = n;
            return true;
        }
        const long next = at + 8 + long(n) + long(n & 1);
        if (next <= at || std::fseek(fp, next, SEEK_SET) != 0) return false;
    }
}

}  // namespace

int wave_read(const std::string &path, WaveFormat *format, std::vector<uint8_t> *samples) {
    File f;
    f.fp = std::fopen(path.c_str(), "rb");
    if (!f.fp) return kWaveCannotOpen;
    std::fseek(f.fp, 0, SEEK_END);
    const long file_end = std::ftell(f.fp);
    std::fseek(f.fp, 0, SEEK_SET);
    unsigned char riff[12];
    if (std::fread(riff, 1, 12, f.fp) != 12) return kWaveChunkNotFound;
    if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) return kWaveNotWave;
    const long riff_end = std::min<long>(file_end, 8 + long(le32(riff + 4)));
    uint32_t size = 0;
    if (!find_chunk(f.fp, riff_end, "fmt ", &size)) return kWaveChunkNotFound;
    if (size < 16) return kWaveNotWave;
    unsigned char pcm[16];
    if (std::fread(pcm, 1, 16, f.fp) != 16) return kWaveCannotRead;
    WaveFormat w;
    w.tag = le16(pcm);
    w.channels = le16(pcm + 2);
    w.rate = le32(pcm + 4);
    w.bytes_per_second = le32(pcm + 8);
    w.block_align = le16(pcm + 12);
    w.bits = le16(pcm + 14);
    if (w.tag != 1) {
        unsigned char extra_size[2];
        if (size < 18 || std::fread(extra_size, 1, 2, f.fp) != 2) return kWaveNotWave;
        const uint16_t n = le16(extra_size);
        if (18u + n > size) return kWaveNotWave;
        w.extra.resize(n);
        if (n && std::fread(&w.extra[0], 1, n, f.fp) != n) return kWaveNotWave;
    }
    *format = w;
    if (!samples) return kWaveOk;
    if (std::fseek(f.fp, 12, SEEK_SET) != 0) return kWaveCannotRead;
    if (!find_chunk(f.fp, riff_end, "data", &size)) return kWaveChunkNotFound;
    const long at = std::ftell(f.fp);
    // A size field past the end of the file: the data ends early.
    if (at < 0 || long(size) > file_end - at) return kWaveCorrupt;
    try {
        samples->assign(size, 0);
    } catch (const std::bad_alloc &) {
        return kWaveOutOfMemory;
    }
    if (size && std::fread(samples->data(), 1, size, f.fp) != size) return kWaveCorrupt;
    return kWaveOk;
}

int wave_is_pcm(const std::string &path) {
    WaveFormat w;
    return wave_read(path, &w, nullptr) == kWaveOk && w.tag == 1 ? 1 : 0;
}

}  // namespace velko
