// The device configuration file (DCF): the file named by the setting
// driverconfigfile describes the plotters of a site, one entry each
// ("*NAME = destination", then CLA, MOD, VER and TYP, then labelled
// sections). dcf_read picks the entry of the plotter named (or the first of
// class PLO and the family's type when none is named) and copies what it
// says into the plot settings: destination and output mode, serial line,
// user paper sizes, command defaults, pen colours, colour and pen-type
// names; PLOTOPTIONS goes to the reader of the driver family.
#pragma once

// status 0 on success (also when no file is configured: the model set-up
// then finds no model), -1 when the file cannot be used for this plotter.
void dcf_read(const char *entry_name, int entry_name_length, char *version_letter, const char *expected_type,
              int expected_type_length, int *status);

// The label and keyword tables (16-character fields), for tests.
extern const char kDcfLabels[];
constexpr int kDcfLabelCount = 7;

// Sets the destination and output mode from a header value (length as the
// reader counts it; 0 when the header has none).
void dcf_set_destination(const char *value, int value_length);
