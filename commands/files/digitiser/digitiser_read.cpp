// The bytes of a digitiser file, read whole through the file layer.
#include <string>

#include "commands/files/digitiser/digitiser_workers.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/messages/messages.h"
#include "kernel/file_layer/word_files.h"

int digitiser_read_file(const std::string &name, std::string *bytes) {
    const int open_mode = 0, text = 0;
    int unit = 0, status = 0;
    mfopen(name.c_str(), &open_mode, &text, &unit, &status);
    if (status != 0) {
        report_error_code(name.c_str(), int(name.size()), status, 2);
        return status;
    }
    // A set-up file is a little under 16 KB; reading stops well past that.
    const size_t most = size_t(kDigitiserFileWords) * 4 + 4096;
    unsigned char block[4096];
    const int want = int(sizeof block);
    while (bytes->size() < most) {
        const int got = mf_read_bytes(unit, block, want);
        if (got <= 0) break;
        bytes->append(reinterpret_cast<const char *>(block), size_t(got));
    }
    int closed = 0;
    mf_close(unit, &closed);
    return 0;
}
