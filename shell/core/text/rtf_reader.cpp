// The RTF reader.
#include "shell/core/text/rtf_reader.h"

#include <cctype>
#include <cstdlib>
#include <map>

namespace {

// Windows-1252 bytes 0x80-0x9F; the others of 0xA0-0xFF are Latin-1.
const uint16_t kCp1252High[32] = {0x20AC, 0x81,   0x201A, 0x192,  0x201E, 0x2026, 0x2020, 0x2021,
                                  0x2C6,  0x2030, 0x160,  0x2039, 0x152,  0x8D,   0x17D,  0x8F,
                                  0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x2DC,  0x2122, 0x161,  0x203A, 0x153,  0x9D,   0x17E,  0x178};

// Encodes one to three bytes, which covers values up to 0xFFFF: 0x20AC becomes E2 82 AC.
void append_utf8(std::string *out, uint32_t c) {
    if (c < 0x80) {
        out->push_back(char(c));
    } else if (c < 0x800) {
        out->push_back(char(0xC0 | (c >> 6)));
        out->push_back(char(0x80 | (c & 0x3F)));
    } else {
        out->push_back(char(0xE0 | (c >> 12)));
        out->push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out->push_back(char(0x80 | (c & 0x3F)));
    }
}

// What a group can change and must give back at its end: copied to the stack at "{" and restored
// at "}". The font and colour tables live in Reader instead, because they must outlast the group
// that defines them.
struct State {
    RtfStyle style;
    bool skip = false;         // a destination that is not shown
    int table = 0;             // 1 font table, 2 colour table
    int unicode_skip = 1;      // \uc: characters after \u that stand for it
};

// Reads in one pass with a single cursor, at_. Control words change state_, while characters go
// through text(), which sends them to the table being read or to the output runs. The RTF string
// is held by reference and must outlive the reader.
class Reader {
public:
    Reader(const std::string &rtf, std::vector<RtfRun> *runs) : rtf_(rtf), runs_(runs) {}

    void read() {
        while (at_ < rtf_.size()) {
            const char c = rtf_[at_];
            if (c == '{') {
                ++at_;
                stack_.push_back(state_);
            } else if (c == '}') {
                ++at_;
                end_group();
            } else if (c == '\\') {
                ++at_;
                control();
            } else if (c == '\r' || c == '\n') {
                // Bare line ends only wrap the source; paragraphs come from \par, \line or an
                // escaped line end.
                ++at_;
            } else {
                ++at_;
                text(static_cast<unsigned char>(c));
            }
        }
    }

private:
    void end_group() {
        // Has to run before the state is restored, since the outer state may no longer be inside
        // the font table.
        if (state_.table == 1 && !font_name_.empty()) {
            // A font entry ends with ";" inside its group, or with the group.
            fonts_[font_number_] = font_name_;
            font_name_.clear();
        }
        // A surplus "}" is ignored and the current state stays.
        if (stack_.empty()) return;
        state_ = stack_.back();
        stack_.pop_back();
    }

    void text(uint32_t c, bool unicode = false) {
        // Tested first, so that text of a hidden destination inside a table does not end up in a
        // font name either.
        if (state_.skip) return;
        if (state_.table == 1) {
            if (c == ';') {
                fonts_[font_number_] = font_name_;
                font_name_.clear();
            } else {
                font_name_.push_back(char(c));
            }
            return;
        }
        if (state_.table == 2) {
            if (c == ';') {
                // The marker for an entry without values cannot clash with a real colour, which
                // fills only the low 24 bits. A table that begins with ";" thus gets the marker as
                // entry 0.
                colours_.push_back(colour_given_ ? colour_ : 0xFFFFFFFFu);
                colour_ = 0;
                colour_given_ = false;
            }
            return;
        }
        std::string piece;
        if (!unicode && c >= 0x80 && c < 0xA0) c = kCp1252High[c - 0x80];
        append_utf8(&piece, c);
        emit(piece);
    }

    void emit(const std::string &piece) {
        // Text of an unchanged style joins the last run, so characters arriving one by one do not
        // each make a run.
        if (!runs_->empty() && runs_->back().style == state_.style) {
            runs_->back().text += piece;
            return;
        }
        RtfRun run;
        run.text = piece;
        run.style = state_.style;
        runs_->push_back(run);
    }

    void control() {
        if (at_ >= rtf_.size()) return;
        const char c = rtf_[at_];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++at_;
            symbol(c);
            return;
        }
        std::string word;
        while (at_ < rtf_.size() && std::isalpha(static_cast<unsigned char>(rtf_[at_]))) word += rtf_[at_++];
        bool has_value = false;
        long value = 0;
        // Remembers where the number starts, sign included. A "-" without digits counts as the
        // value 0.
        const size_t number_at = at_;
        if (at_ < rtf_.size() && (rtf_[at_] == '-' || std::isdigit(static_cast<unsigned char>(rtf_[at_])))) {
            ++at_;
            while (at_ < rtf_.size() && std::isdigit(static_cast<unsigned char>(rtf_[at_]))) ++at_;
            value = std::strtol(rtf_.substr(number_at, at_ - number_at).c_str(), nullptr, 10);
            has_value = true;
        }
        // Just one blank is swallowed; a second one is text.
        if (at_ < rtf_.size() && rtf_[at_] == ' ') ++at_;  // the delimiter belongs to the word
        apply(word, has_value, value);
    }

    void symbol(char c) {
        switch (c) {
        case '\\':
        case '{':
        case '}': text(static_cast<unsigned char>(c)); break;
        case '~': text(0xA0); break;
        // The mark lasts until the group closes, when the saved state comes back.
        case '*': state_.skip = true; break;  // an optional destination
        case '\'': {
            if (at_ + 2 > rtf_.size()) {
                at_ = rtf_.size();  // a cut escape ends the text
                return;
            }
            const std::string hex = rtf_.substr(at_, 2);
            at_ += 2;
            char *end = nullptr;
            const long byte = std::strtol(hex.c_str(), &end, 16);
            // Digits that do not parse to the end, as in \'zz, are dropped without output.
            if (end && *end == '\0') text(uint32_t(byte));
            break;
        }
        case '\r':
        // With "\r\n" after the backslash, the "\r" makes the paragraph and read() drops the "\n",
        // so only one break appears.
        case '\n': paragraph(); break;
        default: break;
        }
    }

    void paragraph() {
        if (!state_.skip && state_.table == 0) emit("\n");
    }

    void apply(const std::string &w, bool has_value, long value) {
        // A switch word without a number turns its style on and a 0 turns it off: \b and \b1 give
        // bold, \b0 ends it.
        const bool on = !has_value || value != 0;
        if (w == "b") state_.style.bold = on;
        else if (w == "i") state_.style.italic = on;
        else if (w == "ul") state_.style.underline = on;
        else if (w == "ulnone") state_.style.underline = false;
        else if (w == "plain") state_.style = RtfStyle();
        else if (w == "fs" && has_value && value > 0) state_.style.points = int(value / 2);
        else if (w == "par" || w == "line") paragraph();
        else if (w == "tab") {
            if (!state_.skip && state_.table == 0) emit("\t");
        } else if (w == "fonttbl") state_.table = 1;
        else if (w == "colortbl") {
            state_.table = 2;
            // Entries are numbered by position, so a second table must start again from 0.
            colours_.clear();
        } else if (w == "f" && has_value) {
            // Inside the font table \f names the entry being defined; elsewhere it selects a font,
            // and an unknown number falls back to the control's font.
            if (state_.table == 1) font_number_ = int(value);
            else {
                const auto it = fonts_.find(int(value));
                state_.style.font = it == fonts_.end() ? std::string() : it->second;
            }
        } else if (state_.table == 2 && (w == "red" || w == "green" || w == "blue") && has_value) {
            const int shift = w == "red" ? 16 : w == "green" ? 8 : 0;
            // Replaces one channel and leaves the other two: \red255\green128\blue0 builds
            // 0xFF8000 in any order of the words.
            colour_ = (colour_ & ~(0xFFu << shift)) | (uint32_t(value & 0xFF) << shift);
            // Tells an explicit black, \red0\green0\blue0, from an entry without values; colour_
            // is 0 in both cases.
            colour_given_ = true;
        } else if (w == "cf" && has_value) {
            // Entry 0 (or one without values) is the control's own colour.
            const bool known = value > 0 && size_t(value) < colours_.size() && colours_[size_t(value)] != 0xFFFFFFFFu;
            state_.style.coloured = known;
            // Reset to 0 when the entry is unknown, because RtfStyle compares rgb as well and a
            // leftover value would keep equal-looking runs apart.
            state_.style.rgb = known ? colours_[size_t(value)] : 0;
        } else if (w == "uc" && has_value) state_.unicode_skip = int(value);
        else if (w == "u" && has_value) {
            text(uint32_t(value < 0 ? value + 65536 : value), true);
            skip_fallback();
        } else if (w == "pict" || w == "stylesheet" || w == "info" || w == "header" || w == "footer" ||
                   w == "object" || w == "fldinst" || w == "themedata" || w == "colorschememapping" ||
                   w == "latentstyles" || w == "datastore" || w == "xmlnstbl" || w == "listtable" ||
                   w == "listoverridetable" || w == "rsidtbl" || w == "generator")
            state_.skip = true;
    }

    // The characters that stand for a \u character in readers without it.
    void skip_fallback() {
        for (int n = 0; n < state_.unicode_skip && at_ < rtf_.size(); ++n) {
            // An escaped byte such as \'80 is four characters long but counts as one. at_ may end
            // up past the end of a cut text, which the readers' "at_ < size" tests allow for.
            if (rtf_[at_] == '\\' && at_ + 1 < rtf_.size() && rtf_[at_ + 1] == '\'') at_ += 4;
            else if (rtf_[at_] == '{' || rtf_[at_] == '}' || rtf_[at_] == '\\') break;
            else ++at_;
        }
    }

    const std::string &rtf_;
    std::vector<RtfRun> *runs_;
    size_t at_ = 0;
    State state_;
    std::vector<State> stack_;
    std::map<int, std::string> fonts_;
    int font_number_ = 0;
    std::string font_name_;
    std::vector<uint32_t> colours_;
    uint32_t colour_ = 0;
    bool colour_given_ = false;
};

}  // namespace

// The vector is emptied before the test, so a refused text leaves no runs from an earlier call.
bool read_rtf(const std::string &rtf, std::vector<RtfRun> *runs) {
    runs->clear();
    if (rtf.compare(0, 5, "{\\rtf") != 0) return false;
    Reader(rtf, runs).read();
    return true;
}

bool names_rtf_file(const std::string &text) { return text.find(".rtf") != std::string::npos; }

std::string rich_text_appended(const std::string &old_text, const std::string &added) {
    return old_text + "\n" + added;
}
