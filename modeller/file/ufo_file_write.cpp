// Writing solid-object files and their text dumps. The bytes are built in
// memory and go to the file through the whole-file replacement, so a failed
// write leaves any earlier file of that name as it was.
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "kernel/file_layer/file_names.h"
#include "kernel/file_layer/file_replace.h"
#include "kernel/file_layer/file_status.h"
#include "kernel/messages/output.h"
#include "kernel/state/startup.h"
#include "modeller/file/ufo_file.h"
#include "modeller/file/ufo_file_layout.h"
#include "modeller/ufo_instances.h"

using namespace ufo_layout;

namespace {

const char *const kNoInstance = "\nError - failed to find instance to be output\n";
const char *const kOpenFailed = "\nError - failed to open file for ufo\n";

// The host path of a solid file name (environment references rewritten);
// empty when it does not fit.
std::string host_name(const char *name) {
    // The expanded name may point into this buffer, which ends with the function, so it is
    // returned as a string of its own.
    char buffer[kFullPathBuffer];
    const char *path = envchar_expand_path(name, buffer);
    return path ? std::string(path) : std::string();
}

// Writes the bytes to the path as one replacement; the message of the step
// that failed.
int replace_with(const std::string &path, const void *data, size_t size) {
    velko::FileReplacement r;
    // An empty path is what host_name gives for a name that does not fit; it is reported like a
    // file that cannot be opened.
    if (path.empty() || velko::replacement_open(path, &r) != kFileDone) {
        vel_printf("%s", kOpenFailed);
        return 0;
    }
    // A short count from fwrite is treated as a full disk. The replacement is then abandoned
    // instead of committed, so the incomplete bytes never take the place of the earlier file.
    const int write_status = std::fwrite(data, 1, size, r.fp) == size ? 0 : kFileNoSpace;
    if (write_status) {
        velko::replacement_abandon(&r);
        vel_printf("\nError - failed to write to the file\n");
        return 0;
    }
    // The new contents take the file's name only here, which is why success is not reported before
    // the commit has succeeded.
    if (velko::replacement_commit(&r, 0) != kFileDone) {
        vel_printf("\nError - failed to close the file\n");
        return 0;
    }
    return 1;
}

// The attribute lets the compiler check the arguments against the format, as it does for printf;
// the counting starts at text, so the format is argument 2.
void append(std::string &text, const char *format, ...) __attribute__((format(printf, 2, 3)));
void append(std::string &text, const char *format, ...) {
    // Holds one dump line; vsnprintf cuts whatever goes beyond 511 characters, so a longer line
    // has to be split over several calls.
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    text += line;
}

// The dump lines of one record of a kind (w its words, xyz its doubles).
void dump_record(std::string &text, int kind, const int32_t *w, const double *xyz) {
    switch (kind) {
        case kShellKind:
            append(text, "%d %d %d %d %d\n", w[0], w[1], w[2], w[3], w[4]);
            append(text, "%d %d %d %d\n", w[5], w[6], w[7], w[8]);
            append(text, "%d %d %d\n", w[9], w[10], w[11]);
            break;
        case kFaceKind:
            // Twelve words in three lines: i takes 0, 4 and 8, and the last line prints words 8 to
            // 11.
            for (int i = 0; i < 12; i += 4) append(text, "%d %d %d %d\n", w[i], w[i + 1], w[i + 2], w[i + 3]);
            break;
        case kLoopKind:
            append(text, "%d %d %d %d\n", w[0], w[1], w[2], w[3]);
            append(text, "%d %d %d\n", w[4], w[5], w[6]);
            append(text, "%d %d\n", w[7], w[7]);
            break;
        case kEdgeKind:
            append(text, "%d %d %d\n", w[0], w[1], w[2]);
            append(text, "%d %d %d\n", w[3], w[4], w[5]);
            append(text, "%d %d %d %d\n", w[6], w[7], w[8], w[9]);
            append(text, "%d %d %d %d\n", w[10], w[11], w[12], w[13]);
            append(text, "%d %d %d\n", w[14], w[15], w[15]);
            break;
        case kVertexKind:
            append(text, "%d %d %d\n", w[0], w[1], w[2]);
            append(text, "%d %d %d\n", w[3], w[4], w[5]);
            append(text, "%d %d %d %d\n", w[6], w[7], w[8], w[9]);
            break;
        // Geometry records come here, the one kind that prints xyz. %lf gives six decimals, so
        // 0.12345678 appears as 0.123457 and the dump cannot restore the exact value.
        default:
            append(text, "%d %d\n", w[0], w[1]);
            append(text, "%lf %lf %lf\n", xyz[0], xyz[1], xyz[2]);
    }
}

}  // namespace

int ufo_file_write_text(const char *name, int32_t id) {
    UfoInstance *inst = nullptr;
    if (!ufo_find_instance(id, &inst) || !inst) {
        vel_printf("%s", kNoInstance);
        return 0;
    }
    unsigned char header[kUfoHeaderBytes];
    // The dump goes through the same header bytes as the solid file, so both show the same counts
    // and list heads.
    fill_header(inst, header);
    std::string text;
    int32_t h[20];
    for (int i = 0; i < 20; ++i) h[i] = header_word(header, i);
    append(text, "%d %d %d %d %d\n", h[0], h[1], h[2], h[3], h[4]);
    append(text, "%d %d %d %d %d %d %d %d\n", h[5], h[6], h[7], h[8], h[9], h[10], h[11], h[12]);
    append(text, "%d %d %d %d %d %d %d\n", h[13], h[14], h[15], h[16], h[17], h[18], h[19]);
    // The placement is stored row by row; r = 1 starts at element 4. The normal matrix below has
    // rows of three.
    for (int r = 0; r < 4; ++r) {
        const double *m = inst->placement + 4 * r;
        append(text, "%lf %lf %lf %lf\n", m[0], m[1], m[2], m[3]);
    }
    for (int r = 0; r < 3; ++r) {
        const double *m = inst->normal_matrix + 3 * r;
        append(text, "%lf %lf %lf\n", m[0], m[1], m[2]);
    }
    // Prints each slot of each block, free ones included, so a record's place in the dump follows
    // from its kind and id alone.
    for (int kind = 0; kind < kBrepKindCount; ++kind)
        for (const RecordBlockLinks *b = inst->def->first_block[kind]; b; b = b->next)
            for (int slot = 0; slot < kRecordsPerBlock[kind]; ++slot) {
                // Sixteen words are enough for the edge, the kind whose lines reach word 15. xyz
                // starts at zero so that it is defined for kinds without doubles.
                int32_t w[16];
                double xyz[3] = {0, 0, 0};
                slot_words(kind, b, slot, w, xyz);
                dump_record(text, kind, w, xyz);
            }
    // An unusable name is found only here, after the text has been built; nothing has been written
    // by then.
    return replace_with(host_name(name), text.data(), text.size());
}

int ufo_file_write(const char *name, int32_t id) {
    UfoInstance *inst = nullptr;
    if (!ufo_find_instance(id, &inst) || !inst) {
        vel_printf("%s", kNoInstance);
        return 0;
    }
    // The text dump is a side product: its result is ignored, and the solid file is still written
    // if the dump fails or no twin name can be made. ufo_file_write_text expands the name itself,
    // so it gets the name as given.
    if (kernel_switches().export_ascii_ufo) {
        const std::string dump = ufo_file_twin_name(name, "asc");
        if (!dump.empty()) ufo_file_write_text(dump.c_str(), id);
    }
    const SolidDefinition *def = inst->def;
    // The size is summed first and the buffer allocated once. It must use the same block counts
    // and block sizes as the filling loop below, or encode_blocks would run past the end.
    size_t size = kUfoHeaderBytes;
    for (int kind = 0; kind < kBrepKindCount; ++kind)
        size += size_t(def->block_count[kind]) * size_t(block_bytes(kind));
    std::vector<unsigned char> bytes(size);
    fill_header(inst, bytes.data());
    size_t at = kUfoHeaderBytes;
    for (int kind = 0; kind < kBrepKindCount; ++kind) {
        // Each kind starts where the previous one ended. With two shell blocks of 100 bytes, the
        // next kind begins 200 bytes after the header. The reader expects exactly this order,
        // without gaps.
        encode_blocks(def, kind, bytes.data() + at);
        at += size_t(def->block_count[kind]) * size_t(block_bytes(kind));
    }
    if (!replace_with(host_name(name), bytes.data(), bytes.size())) return 0;
    // Follows the commit, as it works on the finished file. The first argument 1 compresses, where
    // the reader passes 0 to uncompress. The result is not looked at: a file left uncompressed
    // still counts as written, and the reader accepts both forms.
    ufo_file_compress(1, host_name(name).c_str());
    return 1;
}

// By-reference entry: turns the 1 or 0 of ufo_file_write into the opposite error flag.
extern "C" void cowrit(const char *name, const int32_t *id, int32_t *err) {
    *err = 0;
    if (!ufo_file_write(name, *id)) *err = 1;
}
