// Writing the label of a model file: the header is read through the
// word-file layer, the place of the description record checked, and the
// eight label bytes written back over the ones read.
#include "model/model_label.h"

#include <cstdint>
#include <cstring>

#include "kernel/file_units.h"
#include "kernel/word_files.h"
#include "model/model_file_format.h"
#include "model/model_memory.h"

namespace {

// The header read: up to 256 words, the bytes that were there.
constexpr int kHeaderReadBytes = 1024;
// The description record follows the point-record count; its label field
// begins 12 bytes into the record.
constexpr size_t kDescriptionAt = kHeaderCountAt + 4;
constexpr size_t kLabelAt = kDescriptionAt + 12;
constexpr size_t kLabelBytes = 8;

constexpr int kNoModelFile = -10;
constexpr int kNoLabelPlace = -11;

int32_t header_word(const unsigned char *bytes, size_t at, int swap) {
    int32_t word;
    std::memcpy(&word, bytes + at, 4);
    return swap ? swap_word(word) : word;
}

// Where the label goes in a header of n bytes: its byte position, or a
// negative reason. Only the newest layout (both of its marks) places the
// description record at a known spot; the older layouts are refused rather
// than written at a guessed place.
long label_position(const unsigned char *header, int n) {
    if (n < 4) return kNoModelFile;
    int32_t mark;
    std::memcpy(&mark, header, 4);
    int layout = 0, swap = 0;
    if (!model_mark_layout(mark, &layout, &swap)) return kNoModelFile;
    if (layout < 11) {
        model_message(16, 261);
        return kNoLabelPlace;
    }
    if (size_t(n) < kDescriptionAt) return kNoModelFile;
    // A file without the description record has its first point record or
    // item there: the label would overwrite it.
    const bool has_record = header_word(header, kHeaderCountAt, swap) >= 1 && size_t(n) >= kLabelAt + kLabelBytes &&
                            header_word(header, kDescriptionAt, swap) == kDescriptionNumber;
    if (!has_record) {
        model_message(16, 262);
        return kNoLabelPlace;
    }
    return long(kLabelAt);
}

}  // namespace

extern "C" int write_model_label(const char *file_name, const char label[8]) {
    int unit = 0, status = 0, text = 0;
    mf_open_rw(file_name, &text, &unit, &status);
    if (status || !unit) return status ? status : 1;
    unsigned char header[kHeaderReadBytes];
    const int want = kHeaderReadBytes;
    const int n = mf_read_bytes(&unit, header, &want);
    const long at = label_position(header, n);
    int result = 0;
    if (at < 0) {
        result = int(at);
    } else {
        // Back over the bytes read up to the label, then the label itself.
        const int back = n - int(at);
        const int count = int(kLabelBytes);
        mf_step_back(&unit, &back, &status);
        if (!status) mf_write_bytes(&unit, label, &count, &status);
        if (!status) mf_flush(&unit, &status);
        result = status;
    }
    int close_status = 0;
    mfclo(&unit, &close_status);
    return result ? result : close_status;
}
