// A plot file read whole into its words, as stored.
#include "commands/files/plot_records.h"

#include "kernel/file_layer/file_units.h"
#include "kernel/file_layer/word_files.h"

// Reads the file in blocks of up to 256 words and appends them to the caller's vector without
// swapping bytes. It returns 0, or the open's status, with 6 when no unit came back.
int plot_file_words(const std::string &host_name, std::vector<int32_t> *words) {
    int unit = 0, status = 0;
    const int zero = 0;
    mfopen(host_name.c_str(), &zero, &zero, &unit, &status);
    if (status || !unit) return status ? status : 6;
    int32_t block[256];
    for (;;) {
        int count = 256;
        const int n = mfread(unit, block, count);
        if (n <= 0) break;
        words->insert(words->end(), block, block + n);
    }
    int close_status = 0;
    mf_close(unit, &close_status);
    return 0;
}
