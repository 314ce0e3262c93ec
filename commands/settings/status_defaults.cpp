// The creation defaults section of the status listing: what DEFAULT keeps
// for new items and retrievals, and the current pen word when it is not
// the plain pen.
#include "commands/settings/status_defaults.h"

#include "commands/files/listing/status_sections.h"
#include "commands/files/listing/word_records.h"
#include "commands/settings/run_settings.h"
#include "kernel/geometry/constants.h"
#include "kernel/state/current_attributes.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "kernel/state/pen_word.h"

namespace {

// A size: stored negative it is an actual size, shown by its amount with
// the mark of message (10,17).
void size(int number, double value) {
    status_value(4, number, value < 0 ? -value : value);
    if (value < 0) print_message_cont_by_value(10, 17);
}

}  // namespace

void status_creation_defaults() {
    const DefaultsBlock &d = defaults_block();
    status_heading(6, 50, 51);
    status_integer(4, 36, d.fragment);
    size(37, d.c);
    status_value(4, 38, d.angle * kDegreesPerRadian);
    status_value(4, 64, d.ratio);
    status_integer(4, 49, d.justification);
    status_on_off(4, 52, d.ab);
    status_on_off(4, 54, d.underline != 0);
    int occurrence = 0;
    get_default_occurrence(&occurrence);
    status_integer(4, 50, occurrence);
    status_integer(4, 55, d.approximation);
    size(57, d.d);
    size(58, d.pd);
    status_value(4, 59, d.br);
    size(60, d.grid);
    size(63, d.ps);
    status_integer(4, 61, d.input);
    print_integer(d.output);
    status_integer(4, 62, d.points[0]);
    print_integer(d.points[1]);
    int word = 0, pen = 0, dash = 0, thickness = 0;
    get_current_pen_word(&word);
    unpack_pen_word(word, &pen, &dash, &thickness);
    if (pen != 1 || dash != 0 || thickness != 0) {
        status_integer(4, 56, pen);
        print_integer(dash);
        print_integer(thickness + 1);
    }
    message_flush();
}

void attribute_records_list() {
    begin_paged_output(1);
    list_word_records(defaults_block().attribute, 10);
    begin_paged_output(0);
}
