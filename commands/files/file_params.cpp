// The file-command parameter block, its range-checked setters and the load
// actions of GET, UPDATE and ETCH.
#include "commands/files/file_params.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cmdlang/messages/message_lines.h"
#include "commands/files/file_retrieve.h"
#include "commands/files/action_names.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

namespace {

// Gathers the parameters of one file statement in a single static block, which the load actions
// complete and pass on to retrieval or plot reading. Layer, pen and count words are stored shifted
// upwards so that 0 can mean "not given", and a refused value leaves the earlier one in place. The
// load actions do not clear the block, so a reset has to come before the setters of the next
// statement.
void range_error() { cmd_report_line("parameter out of range", kSeverityError, 1, 1, 1, 0); }

void copy_text(char *out, size_t size, const char *text) {
    std::strncpy(out, text, size - 1);
    // strncpy writes no terminator when the text fills the space, so the last byte is set by hand;
    // longer text is cut.
    out[size - 1] = 0;
}

}  // namespace

FileCommandParams &file_params() {
    static FileCommandParams block;
    return block;
}

extern "C" {

void file_params_reset(void) { file_params() = FileCommandParams(); }

void file_params_set_name(const char *text, int mode) {
    FileCommandParams &p = file_params();
    p.insert_mode = mode;
    if (!file_name_length_ok(text)) return;
    copy_text(p.name, sizeof p.name, text);
}

void file_params_set_range(int index, int value) {
    static const int kLow[4] = {1, 0, 1, 1};
    static const int kHigh[4] = {256, 256, 256, 255};
    // The index is tested first, which keeps the two four-entry tables from being read out of
    // bounds. Words 4 and 5 of the pen group cannot be set here.
    if (index < 0 || index > 3 || value < kLow[index] || value > kHigh[index]) {
        range_error();
        return;
    }
    // A dash of 0 is stored as 1 and so stays distinct from a word never given.
    file_params().pen_group[index] = value + 1;
}

void file_params_set_count(int which, int value) {
    if (value < 0) {
        range_error();
        return;
    }
    if (which == 1) file_params().count_i = value + 2;
    else if (which == 2) file_params().count_o = value + 2;
}

void file_params_set_layer(int value) {
    if (!check_range_message(value, 0, 256)) return;
    file_params().layer = value + 1;
}

void file_params_set_scale(int index, double value) {
    FileCommandParams &p = file_params();
    if (index >= 0 && index < 3) p.scale[index] = value;
    else if (index == 3) p.overall = value;
    else return;
    // Reached only for index 0 to 3; another index returns without marking a scale as given.
    p.scale_given = 1;
}

void file_params_set_angle(double value) { file_params().angle = value; }

void file_params_set_rotation(double value) { file_params().rotation = value; }

void file_params_set_direction(const double first[3], const double second[3]) {
    FileCommandParams &p = file_params();
    if (!first) return;
    std::memcpy(p.direction1, first, sizeof p.direction1);
    // With one point direction2 keeps its earlier contents, so the kind tells a reader whether the
    // second direction counts.
    p.orientation_kind = 1;
    if (second) {
        std::memcpy(p.direction2, second, sizeof p.direction2);
        p.orientation_kind = 2;
    }
}

void file_params_set_position_flag(void) { file_params().position_kind = 1; }

void file_params_set_position_ref(const char *text, int number, int second) {
    FileCommandParams &p = file_params();
    // A non-zero number wins over the text. With number 0, "P12" gives point 12 (kind 2), while
    // "PA", "P0" and a lone "P" all leave number at 0 and are kept as point names (kind 3).
    if (number == 0 && text && (text[0] == 'P' || text[0] == 'p')) {
        const char *digits = text + 1;
        // Starts false for a lone letter, which the loop below would otherwise let pass as all
        // digits.
        bool all_digits = *digits != 0;
        for (const char *c = digits; *c; ++c)
            if (!std::isdigit(static_cast<unsigned char>(*c))) all_digits = false;
        number = all_digits ? std::atoi(digits) : 0;
        if (number == 0) {
            p.position_kind = 3;
            copy_text(p.point_name, sizeof p.point_name, text);
            p.point_number = 0;
            p.second_value = second;
            return;
        }
    }
    p.point_number = number;
    p.position_kind = 2;
    p.second_value = second;
}

void file_params_set_reference(void) { file_params().reference_flag = 1; }

void file_params_set_tr(void) { file_params().tr_flag = 1; }

void file_params_set_second_name(const char *text) {
    std::string name = file_name_with_extension(text, ".mod") + ",";
    copy_text(file_params().second_name, sizeof file_params().second_name, name.c_str());
}

void file_params_set_hatch(void) { file_params().hatch_flag = 1; }

void file_load_model_named(int flag) {
    // Tested before the completion, so that without a name the scale factors are not multiplied
    // either.
    if (!file_params().name[0]) return;
    file_params_complete(".mod");
    if (flag == 0) file_retrieve(kRetrieveGet);
}

void file_update_model(void) {
    file_params_complete(".mod");
    file_retrieve(kRetrieveUpdate);
}

void file_update_off(void) { retrieve_state_clear_update(); }

void file_etch_plot(void) {
    file_params_complete(".plo");
    if (file_params().hatch_flag) print_text_line("retrieve hatch defintions");
    plot_file_etch(kRetrieveEtch);
}

}  // extern "C"

void file_params_complete(const char *extension) {
    FileCommandParams &p = file_params();
    // Built in a separate string because p.name is both source and target, and strncpy must not
    // copy between overlapping buffers.
    std::string name = file_name_with_extension(p.name, extension);
    copy_text(p.name, sizeof p.name, name.c_str());
    // The overall factor itself stays: factors 2, 1, 1 with overall 3 become 6, 3, 3, and a second
    // call would make them 18, 9, 9.
    for (double &factor : p.scale) factor *= p.overall;
}
