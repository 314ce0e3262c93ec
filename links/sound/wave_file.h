// RIFF WAVE files: the "fmt " block as stored and the samples of the "data"
// chunk. Only uncompressed PCM is played.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace velko {

enum WaveCode {
    kWaveOk = 0,
    kWaveOutOfMemory = 0xE000,
    kWaveCannotOpen = 0xE100,
    kWaveNotWave = 0xE101,
    kWaveCannotRead = 0xE102,
    kWaveCorrupt = 0xE103,
    // A chunk that is not there at all (no first chunk, no "fmt ", no
    // "data").
    kWaveChunkNotFound = 265,
};

struct WaveFormat {
    uint16_t tag = 0;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint32_t bytes_per_second = 0;
    uint16_t block_align = 0;
    uint16_t bits = 0;
    std::string extra;  // the extra bytes of a format other than PCM
};

// Reads the format; with samples also the "data" chunk. A result code of
// the table above.
int wave_read(const std::string &path, WaveFormat *format, std::vector<uint8_t> *samples);
// 1 when the file opens and its format tag is 1 (PCM).
int wave_is_pcm(const std::string &path);

}  // namespace velko
