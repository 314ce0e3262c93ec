// Writing the label of a model file: the header is read through the
// word-file layer, the description record found where the description
// reader looks for it, and the eight label bytes written back over the
// ones read there.
#include "model/model_files/model_label.h"

#include <cstdint>
#include <cstring>

#include "kernel/file_layer/file_units.h"
#include "kernel/file_layer/word_files.h"
#include "model/model_files/model_file_format.h"
#include "model/store/model_memory.h"

namespace {

// The header read: up to 256 words, the bytes that were there.
constexpr int kHeaderReadBytes = 1024;
constexpr int kLabelBytes = 8;

constexpr int kNoModelFile = -10;
constexpr int kNoLabelPlace = -11;

// Where the label goes in a header of n bytes: its byte position, or a
// negative reason. The label is the description record's text, so it
// lands where the file's description is read from in every layout; a
// header without that record has its first point record or item there,
// which the label would overwrite.
long label_position(const unsigned char *header, int n) {
    int32_t mark = 0;
    int layout = 0, swap = 0;
    if (n >= 4) std::memcpy(&mark, header, 4);
    if (n < 4 || !model_mark_layout(mark, &layout, &swap)) return kNoModelFile;
    const unsigned char *field = model_description_field(header, n);
    if (!field) {
        model_message(16, 262);
        return kNoLabelPlace;
    }
    return long(field - header);
}

}  // namespace

extern "C" int write_model_label(const char *file_name, const char label[8]) {
    int unit = 0, status = 0, text = 0;
    mf_open_rw(file_name, &text, &unit, &status);
    if (status || !unit) return status ? status : 1;
    unsigned char header[kHeaderReadBytes];
    const int want = kHeaderReadBytes;
    const int n = mf_read_bytes(unit, header, want);
    const long at = label_position(header, n);
    int result = 0;
    if (at < 0) {
        result = int(at);
    } else {
        // Back over the bytes read up to the label, then the label itself.
        const int back = n - int(at);
        const int count = kLabelBytes;
        mf_step_back(unit, back, &status);
        if (!status) mf_write_bytes(unit, label, count, &status);
        if (!status) mf_flush(&unit, &status);
        result = status;
    }
    int close_status = 0;
    mf_close(unit, &close_status);
    return result ? result : close_status;
}
