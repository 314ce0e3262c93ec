// DIGITIZE and PRESERVE: the set-up loaded from a ".dig" file (and, asked
// for, carried over to the digitiser's new position), digitising switched
// on and off, and the set-up saved with a new registration.
#include <cstring>
#include <string>

#include "cmdlang/input/input_levels.h"
#include "cmdlang/input/input_state.h"
#include "commands/files/digitiser/digitiser_workers.h"
#include "graphics/picking/point_input.h"
#include "gwin/terminal_services.h"
#include "kernel/file_layer/file_openers.h"
#include "kernel/file_layer/file_units.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/file_layer/word_files.h"

namespace {

void say(int group, int number) {
    if (!messages_are_suppressed()) print_message_by_value(group, number);
}

void refuse(int group, int number) {
    print_message_by_value(group, number);
    set_iferr(3);
}

// The name as the file layer takes it: ended by its comma.
std::string unit_name(const char *name, int length) { return std::string(name, size_t(length)) + ","; }

void switch_off() {
    DigitiserState &d = digitiser_state();
    if (!d.digitising) return;
    d.digitising = 0;
    say(12, 16);
    GIF2_set_digit_timer(0);
}

void switch_on() {
    DigitiserState &d = digitiser_state();
    if (d.setup.pad.width == 0 || d.setup.pad.height == 0) print_message_by_value(12, 17);
    say(12, 50);
    if (d.digitising) return;
    d.digitising = 1;
    say(12, 15);
    GIF2_set_digit_timer(1);
}

// The set-up carried over to the digitiser's new position: every pad,
// table and area point and axis turned and scaled from the stored
// registration into the new one (which is not stored).
void carry_over(DigitiserSetup &s, const DigitiserRegistration &old_frame, const DigitiserRegistration &new_frame) {
    const double ratios[2] = {new_frame.x_length / old_frame.x_length, new_frame.y_length / old_frame.y_length};
    auto move = [&](DigitiserRect &r) {
        transform_digitiser_point(&r.x, &r.y, old_frame, new_frame, ratios);
        rotate_digitiser_axis(&r.c, &r.s, old_frame, new_frame);
        r.width *= ratios[0];
        r.height *= ratios[1];
    };
    if (s.pad.width != 0 || s.pad.height != 0) move(s.pad);
    for (int k = 0; k < s.table_count; ++k) move(s.tables[k].rect);
    for (int k = 0; k < s.area_count; ++k) move(s.areas[k].rect);
}

// A new registration for the loaded set-up. A try whose points were given
// but span too little is asked again; a cancel or no answer ends it.
void reregister() {
    DigitiserState &d = digitiser_state();
    if (!registration_is_set(d.registration) || d.registration.x_length <= 0 || d.registration.y_length <= 0) {
        print_message_by_value(12, 49);
        refuse(12, 51);
        return;
    }
    for (;;) {
        DigitiserRegistration fresh;
        const int failed = digitise_registration(&fresh);
        if (!failed) {
            carry_over(d.setup, d.registration, fresh);
            return;
        }
        print_message_by_value(12, 9);
        if (failed == 1) break;
    }
    set_iferr(3);
}

void load(const char *name, int length, int again) {
    const std::string file = unit_name(name, length);
    std::string bytes;
    if (digitiser_read_file(file, &bytes) != 0) return;
    DigitiserSetup setup;
    DigitiserRegistration registration;
    std::string why;
    if (!digitiser_decode(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size(), &setup,
                          &registration, &why)) {
        print_message_by_value(12, 31);
        message_text_out_separated(name, length);
        message_text_out_separated(("(" + why + ")").c_str(), -1);
        message_flush();
        set_iferr(3);
        return;
    }
    DigitiserState &d = digitiser_state();
    d.setup = setup;
    d.registration = registration;
    if (again) reregister();
}

void save(const char *name, int length) {
    DigitiserState &d = digitiser_state();
    DigitiserRegistration registration;
    if (digitise_registration(&registration) != 0) {
        refuse(12, 9);
        return;
    }
    d.registration = registration;
    const std::string file = unit_name(name, length);
    const int file_length = int(file.size()), replace_whole = 3, size = 16 * 256, text = 0;
    const int ask = cmd_get_exec_mode() == kLevelKeyboard;
    int unit = 0, status = 0;
    if (!open_output_file(file.c_str(), &file_length, &replace_whole, &size, &ask, &text, &unit, &status)) return;
    const std::string words = digitiser_encode(d.setup, &d.registration);
    const int count = int(words.size() / 4);
    mf_write_words(unit, words.data(), count, &status);
    if (status == 0) mf_flush(&unit, &status);
    int closed = 0;
    if (status == 0) {
        mf_commit_close(&unit, &closed);
        status = closed;
    } else {
        mf_close(unit, &closed);
    }
    if (status != 0) {
        report_error_code(file.c_str(), file_length, status, 3);
        set_iferr(3);
        return;
    }
    message_text_out(name, length);
    print_message_cont_by_value(10, 13);
    message_flush();
}

}  // namespace

extern "C" void digitiser_setup_file(int operation, int reregister_flag, int on_off, const char *name, int length) {
    if (!locator_present()) {
        refuse(12, 1);
        return;
    }
    if (operation == 2) {
        if (length > 0) save(name, length);
    } else if (on_off < 0) {
        switch_off();
    } else if (on_off > 0) {
        switch_on();
    } else if (length > 0) {
        load(name, length, reregister_flag);
    }
    digitiser_publish();
}
