// The PLOTOPTIONS readers of the DARO, DUZ and HP families.
#include <cstdlib>
#include <cstring>
#include <string>

#include "plotutil/device/device_model.h"
#include "plotutil/device/device_ops.h"
#include "plotutil/device/keyword_records.h"
#include "plotutil/plot_messages.h"
#include "plotutil/words.h"

namespace {

// Turns the PLOTOPTIONS items of a device configuration into settings, with one reader for DARO,
// one for DUZ and one for both HP families. Each reader loops on Pair::next until the record
// reader meets a header, a label or the end of the file. lookup turns the keyword into its place
// in the family's key table, and the switch acts on that number. Results go mainly into the shared
// DeviceModel, which the plot start and end use later. The record reader must already be open and
// past the label, and the readers return 0 whatever the items hold.
const char kDaroKeys[] =
    "INITIALISE      \0EOBSEQUENCE     \0SYNSEQUENCE     \0TRAILER         \0PENPERFORM      \0"
    "CHECKSUM        \0TURRETS         \0PREAMBLE        \0POSTAMBLE       \0HANDSHAKE       \0"
    "PENWIDTH        \0STEPS           \0FILLSTEP        ";
// The switch cases follow the order of these names, HANDSHAKE being 1 and EBCDIC 9. Inserting or
// moving a name shifts the cases behind it, and the count given to lookup has to match. Each name
// is padded with blanks to 16 characters.
const char kDuzKeys[] =
    "HANDSHAKE       \0INITIALISE      \0EOLSEQUENCE     \0STEPS           \0PREAMBLE        \0"
    "POSTAMBLE       \0FILLSTEP        \0NPENS           \0EBCDIC          ";
// The same key has another number in each table: FILLSTEP is 16 here, 13 for DARO and 7 for DUZ.
// Case bodies therefore cannot be copied between readers without renumbering.
const char kHpKeys[] =
    "HANDSHAKE       \0INITIALISE      \0EOLSEQUENCE     \0RESET           \0PAPERWIDTH      \0"
    "PREAMBLE        \0POSTAMBLE       \0STEPS           \0DPI             \0NEGMOTION       \0"
    "COLOR           \0HARDCLIP        \0ORIGIN          \0VERBOSE         \0NPENS           \0"
    "FILLSTEP        \0LONGAXIS        ";

// One keyword item; the buffers are reused by each next call. text may be cut to the family's
// limit, while value_length still belongs to the whole value and counts one position more than its
// characters.
struct Pair {
    char key[kRecordKeyword + 1] = {};
    int key_length = 0;
    char value[kRecordValue + 2] = {};
    int value_length = 0;
    std::string text;  // at most the family's value length
    bool next(size_t limit) {
        if (rr_next_item(key, &key_length, value, &value_length) != 1) return false;
        text = value_length > 0 ? std::string(value).substr(0, limit) : std::string();
        return true;
    }
    // True for "KEY =" with nothing after it as well, so text can be empty even when this holds.
    bool has_value() const { return value_length > 0; }
};

std::string upper(std::string s) {
    text_upper_n(&s[0], int(s.size()));
    return s;
}

// Decodes a "~" value into a sequence of capacity bytes, blank-filled
// first; the decoder's result (0 or less on an error).
int decode(const std::string &text, ControlSequence *sequence, int capacity) {
    std::string buffer(size_t(capacity) + 1, ' ');
    const std::string source = text + " ";  // the decoder ignores the last position
    const int n = tilde_decode(source.c_str(), &buffer[0]);
    // Only the bytes are filled here; the count is left to the callers, who set it from the
    // returned length.
    std::memset(sequence->bytes, ' ', size_t(capacity));
    if (n > 0) std::memcpy(sequence->bytes, buffer.data(), size_t(n));
    return n;
}

bool real_of(const std::string &text, float *value) {
    std::string copy = text;
    return !copy.empty() && read_real(&copy[0], value) == 1;
}

void scale_fill_widths(float factor) {
    // A factor of 0 or less is ignored, since it would wipe out the widths. Factors multiply up:
    // FILLSTEP 2 followed by FILLSTEP 3 scales pens 1 to 16 by 6.
    if (factor <= 0) return;
    for (int pen = 1; pen <= 16; ++pen) device_model().pen_width[pen] *= factor;
}

// The sequence readers that warn on a bad or missing value.
void ambles(const Pair &p, ControlSequence *sequence, const char *warning) {
    const int n = decode(p.text, sequence, 80);
    if (n <= 0)
        plot_print(" \n WARNING - error in the %s string\n \n", warning);
    else
        sequence->count = n;
}

// Looks the key up; false (after the family's message) when unknown or
// ambiguous.
int lookup(const char *table, int count, const Pair &p, bool duz) {
    const int code = keyword_lookup(table, count, p.key);
    // 0 means unknown and a negative code ambiguous. Both are reported and come back as 0, which
    // falls to the default case, so reading goes on with the next item.
    if (code > 0) return code;
    const char *what = code == 0 ? "Unknown" : "Ambiguous";
    if (duz)
        plot_print(" LABEL PLOTOPTIONS:\n %s keyword in the DCF - ignored %s \n", what, p.key);
    else
        plot_print(" LABEL PLOTOPTIONS:\n %s keyword in the DCF - ignored %s  no entries processed for this keyword\n", what,
                   p.key);
    return 0;
}

}  // namespace

int dcf_plotoptions_daro(int) {
    // Unlike the other two readers, this one sets no defaults of its own. Settings that no item
    // names keep what they had, such as the checksum of 1 from driver_banner_reset, so that call
    // has to come first.
    DeviceModel &m = device_model();
    Pair p;
    // Values are cut to 32 characters before any decoding, so a "~" sequence written with 40
    // characters loses its last 8. The HP reader allows 80.
    while (p.next(32)) {
        const int code = lookup(kDaroKeys, 13, p, false);
        const std::string u = upper(p.text);
        float real = 0;
        switch (code) {
        case 1: {
            if (!p.has_value()) break;
            const int n = decode(p.text, &m.initialise, 80);
            m.initialise.count = n;
            break;
        }
        case 2:
        case 3: {
            ControlSequence &s = code == 2 ? m.eob : m.syn;
            if (!p.has_value()) {
                plot_print(" \n %s DCF Keyword has no value - will use default\n", code == 2 ? "EOBSEQUENCE" : "SYNSEQUENCE");
                break;
            }
            // EOBSEQUENCE may fill 5 bytes and SYNSEQUENCE 3; when decoding fails the earlier
            // count stays.
            const int n = decode(p.text, &s, code == 2 ? 5 : 3);
            if (n > 0) s.count = n;
            break;
        }
        case 4: {
            const int n = decode(p.text, &m.trailer, 80);
            if (n > 0) m.trailer.count = n;
            break;
        }
        case 6:
            // Only the start of the value is compared: OFF, NO and also NONE switch the checksum
            // off, and any other value switches it on. A bare keyword changes nothing.
            if (p.has_value()) m.daro_checksum = (u.compare(0, 3, "OFF") == 0 || u.compare(0, 2, "NO") == 0) ? 0 : 1;
            break;
        case 7: {
            int values[64];
            // A bare keyword gives -1 and so ends in the same message as a first number outside 1
            // to 16.
            const int n = p.has_value() ? read_int_list((p.text + " ").c_str(), values) : -1;
            if (n < 1 || values[0] < 1 || values[0] > 16) {
                plot_print(" ERROR - number of turrets should be in the range [1..16]\n");
                break;
            }
            device_state().current_pen = values[0];
            // The second number counts from 1: 9 gives offset 8, and pen 1 plus that offset is 9
            // again.
            if (n >= 2) device_state().turret_offset = values[1] - 1;
            break;
        }
        case 8: ambles(p, &m.preamble, "preamble"); break;
        // A bare POSTAMBLE is passed over without a word, whereas PREAMBLE is decoded even without
        // a value.
        case 9:
            if (p.has_value()) ambles(p, &m.postamble, "postamble");
            break;
        case 10: {
            const std::string three = u.substr(0, 3);
            if (three == "ENQ" || three == "ACK")
                m.daro_handshake = 0;
            else if (three == "XON")
                m.daro_handshake = 1;
            else if (three == "DIR")
                m.daro_handshake = 2;
            else
                plot_print(" ERROR : Unrecognised handshake value%s \n", p.text.c_str());
            break;
        }
        case 11:
            if (!p.has_value())
                m.daro_pen_width = 0;
            else if (real_of(p.text, &real))
                m.daro_pen_width = real;
            else
                plot_print(" DCF - Invalid PENWIDTH Specification \"%s \" ignored.\n", p.text.c_str());
            break;
        case 12:
            // A bare STEPS stands for 800. The number goes into every entry of daro_steps and into
            // duz_resolution as well.
            if (!p.has_value()) real = 800;
            if (!p.has_value() || real_of(p.text, &real)) {
                for (float &s : m.daro_steps) s = real;
                m.duz_resolution = real;
            } else {
                plot_print(" DCF - Invalid STEPS Specification \"%s \" ignored.\n", p.text.c_str());
            }
            break;
        case 13:
            if (!p.has_value()) break;
            if (real_of(p.text, &real))
                scale_fill_widths(real);
            else
                plot_print(" DCF - Invalid FILLSTEP Specification \"%s \" ignored.\n", p.text.c_str());
            break;
        default: break;
        }
    }
    return 0;
}

int dcf_plotoptions_duz(int) {
    DeviceModel &m = device_model();
    // Set before the first item, so that a section without NPENS still leaves the full pen count;
    // npens_given records whether the count came from the file.
    m.npens = kPenCount;
    m.npens_given = false;
    m.duz_ebcdic = 0;
    Pair p;
    while (p.next(32)) {
        const int code = lookup(kDuzKeys, 9, p, true);
        float real = 0;
        int whole = 0;
        switch (code) {
        case 3:
            // Copied as written, with the reader's extra position as a blank.
            std::memset(m.eol.bytes, ' ', 32);
            std::memcpy(m.eol.bytes, p.text.data(), p.text.size() < 32 ? p.text.size() : 32);
            // The extra position is counted in: "AB" gives count 3, the two letters and a blank. A
            // bare keyword gives 0 and so no end of line. The text is not decoded, unlike in the
            // HP reader.
            m.eol.count = p.value_length < 32 ? p.value_length : 32;
            break;
        case 4:
            if (!real_of(p.text, &real)) {
                plot_print("%s \n ERROR - DCF label PLOTOPTIONS:    STEPS must be a numeric value", p.text.c_str());
                break;
            }
            // Only a warning: 300 is reported and still stored. 0, 25 and 50 pass silently
            // although the message does not list them.
            if (real != 100 && real != 200 && real != 400 && real != 800 && real != 0 && real != 25 && real != 50)
                plot_print(" WARNING - Number of STEPS expected is : 100,200,400 or 800\n");
            m.duz_resolution = real;
            break;
        case 5: ambles(p, &m.preamble, "preamble"); break;
        case 6: ambles(p, &m.postamble, "postamble"); break;
        case 7:
            if (real_of(p.text, &real)) scale_fill_widths(real);
            break;
        case 8:
            if (p.has_value() && read_int(p.text.c_str(), &whole) == 1 && whole != 0) {
                // The sign is dropped, so -8 gives 8 pens; 0 or an unreadable number keeps the
                // default.
                const int n = std::abs(whole);
                m.npens = n < kPenCount ? n : kPenCount;
                m.npens_given = true;
            }
            break;
        case 9: m.duz_ebcdic = (p.has_value() && (p.text[0] == 'Y' || p.text[0] == 'y')) ? 1 : 0; break;
        default: break;
        }
    }
    return 0;
}

int dcf_plotoptions_hpgl(int) {
    DeviceModel &m = device_model();
    m.hp_negmotion = m.hp_colour = m.hp_verbose = m.long_axis = 0;
    m.hp_hardclip = 1;
    m.npens = kPenCount;
    m.npens_given = false;
    // One reader serves both HP families, so driver_family must be set before it runs; only the
    // length limit on INITIALISE depends on it.
    const bool hpgl = plot_settings().driver_family == kFamilyHpgl;
    Pair p;
    while (p.next(80)) {
        const int code = lookup(kHpKeys, 17, p, false);
        const std::string u = upper(p.text);
        // A value with a comma is two reals; else it is read as a real and
        // as an integer.
        float first = 0, second = 0;
        int whole = 0;
        bool is_real = false, is_int = false, pair = false;
        if (const size_t comma = p.text.find(','); comma != std::string::npos) {
            // If either half is not a number, pair stays false along with is_real and is_int, and
            // the item counts as holding no number. Without a comma, "400" sets both is_real and
            // is_int.
            pair = real_of(p.text.substr(0, comma), &first) && real_of(p.text.substr(comma + 1), &second);
        } else {
            is_real = real_of(p.text, &first);
            is_int = p.has_value() && read_int(p.text.c_str(), &whole) == 1;
        }
        switch (code) {
        case 1:
            if (is_int) {
                m.hp_handshake = whole;
            } else if (u.compare(0, 3, "XON") == 0) {
                m.hp_handshake = 0;
            } else if (u.compare(0, 3, "ENQ") == 0) {
                m.hp_handshake = 1;
            } else if (u.compare(0, 4, "HPIB") == 0) {
                m.hp_handshake = 2;
            } else if (u.compare(0, 4, "NONE") == 0) {
                m.hp_handshake = 3;
            } else if (u.compare(0, 4, "HARD") == 0) {
                m.hp_handshake = 4;
            } else {
                plot_print(" ERROR handshake value\n");
            }
            break;
        case 2: {
            const int n = decode(p.text, &m.initialise, 80);
            if (n <= 0) {
                plot_print(" \n WARNING - error in the initialization string %d \n \n", n);
                break;
            }
            m.initialise.count = n;
            // A decoded string also sets the handshake to 3, the code for NONE. The order of the
            // items therefore matters: a HANDSHAKE item after this one wins, and one before it is
            // overwritten.
            m.hp_handshake = 3;
            // For HP-GL, 75 decoded bytes are cut to the first 70; HP-GL/2 keeps them all.
            if (hpgl && n > 70) {
                plot_print("WARNING - The max lenght of the  initialization string must be %d \n", 70);
                m.initialise.count = 70;
            }
            break;
        }
        case 3:
            // A bare keyword removes the carriage return set by driver_banner_reset, while a value
            // that fails to decode leaves the count alone.
            if (!p.has_value()) {
                m.eol.count = 0;
                break;
            }
            if (const int n = decode(p.text, &m.eol, 32); n > 0) m.eol.count = n;
            break;
        case 4:
            // Anything starting with DF gives 1, but NONE has to match in full to give -1; other
            // values leave the setting unchanged.
            if (u.compare(0, 2, "DF") == 0)
                m.hp_reset = 1;
            else if (u == "NONE")
                m.hp_reset = -1;
            break;
        case 5:
            if (is_int && (whole == 91 || whole == 61 || whole == 28))
                m.hp_paper_width = whole;
            else
                plot_print(" Paperwidth should be 91, 61, or 28\n");
            break;
        case 6: ambles(p, &m.preamble, "preamble"); break;
        case 7: ambles(p, &m.postamble, "postamble"); break;
        case 8:
            if (!is_int) break;
            if (whole != 400 && whole != 402)
                plot_print(" A non-standard step size has been entered - STEP SIZE = %d \n", whole);
            // An unusual step size is reported but still used: 1000 gives 1000 units per cm, which
            // hp_device_origin then multiplies by.
            m.hp_units_per_cm = float(whole);
            break;
        case 9:
            if (is_int) m.device_dpi = whole;
            break;
        case 10: m.hp_negmotion = !u.empty() && u[0] == 'Y'; break;
        case 11: m.hp_colour = !u.empty() && u[0] == 'Y'; break;
        // The reverse of the neighbouring switches: clipping stays on unless the value starts with
        // N, so a bare keyword leaves it on.
        case 12: m.hp_hardclip = !(!u.empty() && u[0] == 'N'); break;
        case 13:
            if (pair) {
                m.hp_origin[0] = first;
                m.hp_origin[1] = second;
                // Makes dev_begin_plot_page keep this origin for HP-GL instead of computing one
                // from the paper size and margins.
                m.hp_origin_given = true;
            }
            break;
        case 14: m.hp_verbose = !u.empty() && u[0] == 'Y'; break;
        case 15:
            // The pen tables hold 256 pens: a larger count is kept at 256.
            if (is_int && whole != 0) {
                const int n = std::abs(whole);
                m.npens = n < kPenCount ? n : kPenCount;
                m.npens_given = true;
            }
            break;
        case 16:
            if (is_real) scale_fill_widths(first);
            break;
        case 17:
            // Only ON counts, and no value switches it off again. When it is set,
            // dev_begin_plot_page does not select a pen.
            if (u == "ON") m.long_axis = 1;
            break;
        default: break;
        }
    }
    return 0;
}
