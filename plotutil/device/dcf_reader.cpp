// The DCF reader and its section readers.
#include "plotutil/device/dcf_reader.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "kernel/state/settings.h"
#include "plotutil/console.h"
#include "plotutil/device/device_model.h"
#include "plotutil/device/keyword_records.h"
#include "plotutil/format_engine.h"
#include "plotutil/plot_messages.h"
#include "plotutil/plot_settings.h"
#include "plotutil/text_temps.h"
#include "plotutil/words.h"

// Reads one plotter's entry from the configuration file into the shared plot settings. dcf_read
// takes the file name from a setting, walks the entries until one fits the wanted name, class and
// type, then hands its labelled sections to small readers that pull their items from the same
// record reader. That reader is called without a handle, so the position in the file is shared,
// and a section is read to its end, used or not, before the next label is asked for. A bad item is
// passed over, while a missing or mismatched entry ends the read with status -1.
const char kDcfLabels[] =
    "SET             \0PAPERSIZES      \0COMMANDOPTIONS  \0PENPLOTCOL      \0PENCOLOURS      \0"
    "PENTYPES        \0PLOTOPTIONS     ";

namespace {

// The position in this list, counted from 1, is the code set_section branches on, so PROTOCOL is
// 5. Moving or inserting a key means changing those numbers and the count passed to
// keyword_lookup.
const char kSetKeys[] = "SPEED           \0PARITY          \0BITS            \0STOPBITS        \0PROTOCOL        ";
// commandoptions_section switches on the same kind of position, from BESTFIT as 1 to DEFERRED as
// 7.
const char kCommandOptionKeys[] =
    "BESTFIT         \0QUIET           \0ROUNDING        \0OPTIONS         \0CONTINUOUS      \0"
    "MASK-TURRET     \0DEFERRED        ";
const char kPaperKeys[] = "S1\0S2\0S3\0S4\0S5\0S6\0S7";

// plot_say is given the number of a record here together with a plain text and a format for the
// values, so the values must suit all three. The row with number 0 closes the table.
const FormatEntry kFormats[] = {
    // The console build's records: one position of carriage control first.
    {10, "(1x,' Type expected   : /',a,'/'//1x,' Type in the DCF : /',a,'/ ')"},
    {20, "(1x,' Unable to get an entry for a plotter ','from the DCF')"},
    {30, "(1x,' Unable to read setting ',a,' = ',a,' should be an integer')"},
    {40, "(1x,' Unable to read setting ',a,' = ',a,' ')"},
    {50, "(1x,' Incorrectly defined paper code ',a,' ')"},
    {60, "(1x,' Incorrectly defined paper size ',a/1x,' at character position : ',i4/)"},
    {70, "(1x,' Invalid DCF entry ',a,' = ',a,' ')"},
    {0, nullptr},
};

// One key and value pair, refilled in place by next(), so whatever is kept from it must be copied
// before the next call. value_length counts one position more than the text: the value ABC has
// length 4, and 0 means that no value was given.
struct Item {
    char key[kRecordKeyword + 1] = {};
    int key_length = 0;
    char value[kRecordValue + 2] = {};
    int value_length = 0;
    bool next() { return rr_next_item(key, &key_length, value, &value_length) == 1; }
    bool has_value() const { return value_length > 0; }
    // The value's characters (without the extra position).
    std::string text() const { return value_length > 0 ? std::string(value) : std::string(); }
};

std::string upper(std::string s) {
    // &s[0] is valid for an empty string too, so an empty value needs no test of its own. s is a
    // copy, and the caller's text keeps its case.
    text_upper_n(&s[0], int(s.size()));
    return s;
}

void skip_items() {
    Item item;
    while (item.next()) {
    }
}

// 1 on, 0 off, -1 neither (first two letters ON or OF).
int on_off(const std::string &value) {
    // OFF and OF both give 0, while a single O or an empty value gives -1.
    const std::string two = upper(value.substr(0, 2));
    if (two == "ON") return 1;
    if (two == "OF") return 0;
    return -1;
}

void set_section() {
    PlotSettings &ps = plot_settings();
    Item item;
    while (item.next()) {
        std::string value = upper(item.text());
        int number = 0;
        // Worked out before the key is known, but not held against PARITY and PROTOCOL, whose
        // values are words.
        const bool is_int = item.has_value() && read_int(value.c_str(), &number) == 1;
        const int code = keyword_lookup(kSetKeys, 5, item.key);
        if (code == 0) {
            plot_print(" Label SET:\n Unknown command - ignored %s \n", item.key);
            continue;
        }
        if (code < 0) {
            plot_print(" Label SET:\n Ambiguous command  - ignored %s \n", item.key);
            continue;
        }
        if (code == 2 || code == 5) {
            const char first = value.empty() ? 0 : value[0];
            // Parity keeps the first letter, so EVEN is stored as E. Another letter, or no value,
            // leaves the earlier parity in place and goes on to the message below.
            if (code == 2 && (first == 'O' || first == 'E' || first == 'N')) {
                ps.serial_parity = first;
                continue;
            }
            if (code == 5) {
                const std::string three = value.substr(0, 3);
                // HARDWARE is cut to HAR and stored as 2, XON as 1. Other text sets the protocol
                // to 0 and also reaches the message.
                if (three == "XON" || three == "HAR") {
                    ps.serial_protocol = three == "XON" ? 1 : 2;
                    continue;
                }
                ps.serial_protocol = 0;
            }
            plot_print(" \n");
            plot_say(kFormats, 40, " Unable to read setting %s = %s \n", "%s %s \n", item.key, value.c_str());
            continue;
        }
        if (!is_int) {
            plot_print(" \n");
            plot_say(kFormats, 30, " Unable to read setting %s = %s \n", "%s %s \n", item.key, value.c_str());
            continue;
        }
        if (code == 1) ps.serial_speed = number;
        if (code == 3) ps.serial_data_bits = number;
        if (code == 4) ps.serial_stop_bits = number;
    }
}

void papersizes_section() {
    PlotSettings &ps = plot_settings();
    Item item;
    int taken = 0;
    while (item.next()) {
        // Reading goes on past the limit so that the section is used up. Refused items count
        // towards taken as well.
        if (taken >= kUserPaperSizes) continue;
        taken += 1;
        // The length test turns away abbreviations such as a lone S before the lookup sees them,
        // and code 0 then leads to the message.
        const int code = std::strlen(item.key) == 2 ? keyword_lookup(kPaperKeys, kUserPaperSizes, item.key) : 0;
        if (code <= 0) {
            plot_say(kFormats, 50, " Incorrectly defined paper code %s \n", "%s \n", item.key);
            continue;
        }
        float values[64];
        const int n = read_real_list(item.text().c_str(), values);
        // A negative result carries the position of the bad character: -7 is reported as position
        // 7.
        if (n < 0) {
            plot_say(kFormats, 60, " Incorrectly defined paper size %s at character position : %d \n", "%s %d \n",
                     item.text().c_str(), -n);
            continue;
        }
        // The table holds six values a size; further values are not kept.
        for (int k = 0; k < n && k < 6; ++k) ps.user_paper_sizes[code - 1][k] = values[k];
    }
}

void mask_turret(PlotSettings &ps, int position) {
    ps.turret_masked[position] = true;
    // With first_turret at 1, masking 1 and then 2 moves it to 2 and then to 3.
    if (position == ps.first_turret) ps.first_turret += 1;
}

void commandoptions_section() {
    PlotSettings &ps = plot_settings();
    Item item;
    while (item.next()) {
        const int code = keyword_lookup(kCommandOptionKeys, 7, item.key);
        if (code < 0) {
            plot_print(" Ambiguous command in DCF - ignored %s \n", item.key);
            continue;
        }
        // Unlike in SET, an unknown key is dropped here without a message.
        if (code == 0) continue;
        // OPTIONS keeps its upper and lower case because the text is stored as given; the other
        // values are only compared or converted.
        const std::string value = code == 4 ? item.text() : upper(item.text());
        auto invalid = [&] { plot_say(kFormats, 70, " Invalid DCF entry %s = %s \n", "%s %s \n", item.key, value.c_str()); };
        switch (code) {
        case 1: case 3: case 5: case 7: {
            const int on = on_off(value);
            if (on < 0) {
                invalid();
                break;
            }
            // BESTFIT and DEFERRED set their default field together with the current one, so a
            // later return to the default keeps the site's choice.
            if (code == 1) ps.bestfit = ps.bestfit_default = on;
            if (code == 3) ps.rounding = on;
            if (code == 5) ps.continuous = on;
            if (code == 7) ps.deferred = ps.deferred_default = on;
            break;
        }
        case 2:
            // QUIET is answered with Y or N rather than ON or OFF; YES and NO work through their
            // first letter.
            if (!value.empty() && (value[0] == 'Y' || value[0] == 'N'))
                ps.quiet = value[0] == 'Y';
            else
                invalid();
            break;
        case 4:
            // A blank, then the first 32 positions of the value.
            ps.spool_options = " " + value.substr(0, 32);
            ps.spool_options_length = ps.spool_options_length_default = item.value_length + 1;
            break;
        case 6: {
            int n = 0;
            // Turret positions run from 1 to 16. The value 17 gets the turret message and masks
            // nothing, while a missing or non-integer value gets the general one.
            if (!item.has_value() || read_int(value.c_str(), &n) != 1) {
                invalid();
            } else if (n < 1 || n > 16) {
                plot_print(" Invalid Turret number\n");
            } else {
                mask_turret(ps, n);
            }
            break;
        }
        }
    }
}

void penplotcol_section() {
    PlotSettings &ps = plot_settings();
    Item item;
    int taken = 0;
    while (item.next()) {
        // At most 15 items are looked at, refused ones included; later ones are read and dropped.
        if (taken >= 15) continue;
        taken += 1;
        int pen = 0, colour = 0;
        // The key itself is the pen number: 3 = 5 gives pen 3 the colour 5. A pair that is not two
        // integers is skipped without a message.
        if (!item.has_value() || read_int(item.key, &pen) != 1 || read_int(item.value, &colour) != 1) continue;
        // The pen table holds pens 1..256: other numbers are refused.
        if (pen < 1 || pen > kPenCount) {
            plot_say(kFormats, 70, " Invalid DCF entry %s = %s \n", "%s %s \n", item.key, item.value);
            continue;
        }
        ps.pen_plot_colour[pen] = colour;
    }
}

void names_section(std::vector<std::string> *names, size_t limit) {
    Item item;
    // The names are gathered apart first, so an empty section leaves the earlier list alone.
    std::vector<std::string> read;
    while (item.next()) {
        if (read.size() >= limit) continue;
        // A line without a value supplies its key as the name.
        std::string name = upper(item.has_value() ? item.text() : std::string(item.key));
        read.push_back(name.substr(0, 16));
    }
    if (read.empty()) return;
    for (size_t k = 0; k < read.size(); ++k) {
        if (k < names->size())
            (*names)[k] = read[k];
        else
            names->push_back(read[k]);
    }
    // The list ends up as long as the names read: with 8 names before and 3 read, the last 5 go.
    names->resize(read.size());
}

void plotoptions_section() {
    // The driver family must be in the settings before the file is read, since it decides who
    // reads these items.
    switch (plot_settings().driver_family) {
    case kFamilyDuz: dcf_plotoptions_duz(0); break;
    case kFamilyDaro: dcf_plotoptions_daro(0); break;
    case kFamilyHpgl:
    case kFamilyHpgl2: dcf_plotoptions_hpgl(0); break;
    default: skip_items(); break;
    }
}

}  // namespace

void dcf_set_destination(const char *value, int value_length) {
    PlotSettings &ps = plot_settings();
    std::string d = value_length > 0 ? std::string(value) : std::string();
    // The cut to 80 characters comes before the search for brackets, so a bracket further on is
    // not seen.
    d = d.substr(0, 80);
    const size_t open = d.find('('), close = d.find(')');
    if (value_length <= 0 || d.find_first_not_of(' ') == std::string::npos) {
        ps.output_mode = 0;
        ps.output_destination.clear();
    } else if (open == std::string::npos) {
        ps.output_mode = 1;
        ps.output_destination = d;
    } else {
        ps.output_mode = 2;
        // In PLOT(LP1) the brackets stand at 4 and 8, and substr(5, 3) gives LP1. Without a
        // closing bracket the rest of the text is taken.
        ps.output_destination = d.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    }
}

void dcf_read(const char *entry_name, int entry_name_length, char *version_letter, const char *expected_type,
              int expected_type_length, int *status) {
    PlotSettings &ps = plot_settings();
    *status = 0;
    char *setting = vel_getenv("driverconfigfile");
    const std::string configured = setting ? setting : "";
    // The string from vel_getenv is released here, after it was copied into configured; free
    // accepts the null of a missing setting.
    std::free(setting);
    if (configured.find_first_not_of(' ') == std::string::npos) {
        plot_print(" CONFIG file error : DCF record not found.\n");
        return;
    }
    // Text behind the first comma is not part of the file name: plot.dcf,2 opens plot.dcf.
    std::string file_name = configured.substr(0, configured.find(','));
    const size_t last = file_name.find_last_not_of(' ');
    file_name = last == std::string::npos ? std::string() : file_name.substr(file_name.find_first_not_of(' '), last + 1);
    if (file_name.empty()) {
        plot_print(" CONFIG file error : DCF filename not found .\n File format error \"%s \"\n", configured.c_str());
        return;
    }
    int open_status = 0;
    rr_open(file_name.c_str(), &open_status);
    if (open_status != 0) {
        *status = -1;
        return;
    }
    // Both sides of the name comparison are brought to 16 positions, so a shorter name matches
    // whatever blanks follow it.
    const std::string wanted = padded_field(std::string(entry_name, size_t(entry_name_length > 0 ? entry_name_length : 0)), 16);
    const size_t type_length = size_t(expected_type_length < 10 ? expected_type_length : 10);
    const std::string expected = upper(std::string(expected_type, type_length));
    char name[kRecordKeyword + 1];
    int name_length = 0;
    char header[kRecordValue + 2];
    int header_length = 0;
    for (;;) {
        // Clearing the type for each entry keeps the type of a skipped entry from satisfying the
        // check further down.
        ps.device_type.clear();
        if (rr_next_entry(name, &name_length, header, &header_length) != 1) {
            if (con_window_active())
                plot_print(" Unable to get an entry for a plotter from the DCF \n");
            else
                plot_say(kFormats, 20, "", "\n");
            ps.device_type.clear();
            *status = -1;
            return;
        }
        if (entry_name_length > 0 && padded_field(name, 16) != wanted) continue;
        std::string destination = header_length > 0 ? std::string(header) : std::string();
        bool passed = false;
        // Four rounds cover CLA, MOD, VER and TYP, which may come in any order because the first
        // three letters of the key decide. Setting passed ends the loop early and moves on to the
        // next entry.
        for (int round = 0; round < 4 && !passed; ++round) {
            Item item;
            if (!item.next()) break;
            // A key that starts with a closing bracket completes the destination from the header.
            // The next item is read within the same round, so none of the four rounds is lost.
            if (item.key[0] == ')') {
                destination += ")";
                if (!item.next()) break;
            }
            const std::string value = upper(item.text());
            const std::string key = std::string(item.key).substr(0, 3);
            if (key == "CLA") {
                if (value.compare(0, 3, "PLO") != 0) passed = true;
            } else if (key == "MOD") {
                ps.device_model = value.substr(0, 16);
                ps.device_model_length = item.value_length;
            } else if (key == "VER") {
                *version_letter = value.empty() ? ' ' : value[0];
                ps.version_letter = *version_letter;
            } else if (key == "TYP") {
                ps.device_type = value.substr(0, 10);
                // Only the first type_length characters count, so a longer type in the file that
                // begins with the expected one also matches.
                if (ps.device_type.substr(0, type_length) != expected) {
                    // For a plotter asked for by name a wrong type is an error; a search without a
                    // name simply tries the next entry.
                    if (entry_name_length > 0) {
                        plot_print("\n TYPE entry in the DCF does not match the Type entry DARO expected\n");
                        plot_say(kFormats, 10, " Type expected   : /%s/ Type in the DCF : /%s/ \n", "%s %s \n",
                                 expected.c_str(), ps.device_type.c_str());
                        *status = -1;
                        return;
                    }
                    passed = true;
                }
            }
        }
        if (passed) continue;
        // Catches an entry without a TYP item, which the comparison inside the loop never sees.
        if (ps.device_type.substr(0, type_length) != expected || ps.device_type.empty()) {
            plot_print(" Unable to find a DCF entry of the correct  TYPE - expected type is %s  \n", expected.c_str());
            *status = -1;
            return;
        }
        char label[kRecordKeyword + 1];
        int label_length = 0;
        while (rr_next_label(label, &label_length) == 1) {
            const int code = keyword_lookup(kDcfLabels, kDcfLabelCount, label);
            if (code < 0) {
                plot_print(" Ambiguous label in the DCF - ignored %s  no entries processed for this label\n", label);
                skip_items();
                continue;
            }
            switch (code) {
            case 1: set_section(); break;
            case 2: papersizes_section(); break;
            case 3: commandoptions_section(); break;
            case 4: penplotcol_section(); break;
            case 5: names_section(&ps.colour_names, 32); break;
            case 6: names_section(&ps.pen_type_names, 256); break;
            case 7: plotoptions_section(); break;
            default:
                plot_print(" Unknown label in the DCF - ignored %s  no entries processed for this label\n", label);
                skip_items();
                break;
            }
        }
        // Applied last, so a refused entry leaves the output mode as it was. The added 1 follows
        // the reader's way of counting: ABC is passed as 4, an empty destination as 0.
        dcf_set_destination(destination.c_str(), destination.empty() ? 0 : int(destination.size()) + 1);
        return;
    }
}
