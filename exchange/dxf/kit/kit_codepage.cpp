// DWG code pages and text conversion.
#include "exchange/dxf/kit/kit_codepage.h"

#include <iconv.h>

#include <cerrno>
#include <strings.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

namespace kit {

namespace {

// Text passes here between the program's code page 1252 and a drawing's encoding. On the way out,
// signs_mapped replaces the stroke fonts' control bytes before the text is encoded for a code page
// or as UTF-8. On the way in, decoded yields code points, append_code_point turns each into a byte
// or an escape, and escapes_resolved replaces the escapes that code page 1252 can hold. Pure ASCII
// text skips iconv in both directions. The code-page table is indexed by number, so the order of
// its rows carries meaning.
struct CodePage {
    const char *name;     // in the file's header
    const char *charset;  // for iconv; null: bytes kept
};

// Indexed by the DWG code-page number.
const CodePage kCodePages[] = {
    {"UNDEFINED", nullptr},      {"ASCII", "ASCII"},          {"ISO8859-1", "ISO-8859-1"},
    {"ISO8859-2", "ISO-8859-2"}, {"ISO8859-3", "ISO-8859-3"}, {"ISO8859-4", "ISO-8859-4"},
    {"ISO8859-5", "ISO-8859-5"}, {"ISO8859-6", "ISO-8859-6"}, {"ISO8859-7", "ISO-8859-7"},
    {"ISO8859-8", "ISO-8859-8"}, {"ISO8859-9", "ISO-8859-9"}, {"DOS437", "CP437"},
    {"DOS850", "CP850"},         {"DOS852", "CP852"},         {"DOS855", "CP855"},
    {"DOS857", "CP857"},         {"DOS860", "CP860"},         {"DOS861", "CP861"},
    {"DOS863", "CP863"},         {"DOS864", "CP864"},         {"DOS865", "CP865"},
    {"DOS869", "CP869"},         {"DOS932", "CP932"},         {"MACINTOSH", "MACINTOSH"},
    {"BIG5", "BIG5"},            {"KSC5601", "CP949"},        {"JOHAB", "JOHAB"},
    {"DOS866", "CP866"},         {"ANSI_1250", "CP1250"},     {"ANSI_1251", "CP1251"},
    {"ANSI_1252", "CP1252"},     {"GB2312", "GB2312"},        {"ANSI_1253", "CP1253"},
    {"ANSI_1254", "CP1254"},     {"ANSI_1255", "CP1255"},     {"ANSI_1256", "CP1256"},
    {"ANSI_1257", "CP1257"},     {"ANSI_874", "CP874"},       {"ANSI_932", "CP932"},
    {"ANSI_936", "CP936"},       {"ANSI_949", "CP949"},       {"ANSI_950", "CP950"},
    {"ANSI_1361", "CP1361"},     {"ANSI_1200", nullptr},      {"ANSI_1258", "CP1258"},
};
constexpr int kCount = sizeof kCodePages / sizeof kCodePages[0];

// A number outside the table falls back to entry 0, whose null charset makes the conversions keep
// the bytes.
const CodePage &page(int n) { return kCodePages[n >= 0 && n < kCount ? n : 0]; }

// The characters of code page 1252 beyond ASCII by their code points, and
// back; the five bytes it leaves undefined have none.
struct Cp1252 {
    std::map<uint32_t, unsigned char> byte_of;
    // Every byte from 0x80 up is decoded alone and stored under its code point, for example 0x80
    // under U+20AC. If iconv has no such converter the map stays empty, and append_code_point then
    // writes every character beyond ASCII as an escape.
    Cp1252() {
        iconv_t cd = iconv_open("UTF-32LE", "CP1252");
        if (cd == reinterpret_cast<iconv_t>(-1)) return;
        for (int b = 0x80; b <= 0xFF; ++b) {
            char in = static_cast<char>(b);
            unsigned char out[4] = {};
            char *i = &in, *o = reinterpret_cast<char *>(out);
            size_t il = 1, ol = sizeof out;
            // A byte counts only if it filled all four output bytes, that is, gave exactly one
            // code point.
            if (iconv(cd, &i, &il, &o, &ol) != static_cast<size_t>(-1) && ol == 0)
                byte_of[uint32_t(out[0]) | uint32_t(out[1]) << 8 | uint32_t(out[2]) << 16 | uint32_t(out[3]) << 24] =
                    static_cast<unsigned char>(b);
            // The reset clears any state a failed byte left, so the next byte starts afresh.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
        iconv_close(cd);
    }
};

const Cp1252 &cp1252() {
    // Built on the first call and kept, so the 128 trial conversions run once.
    static const Cp1252 table;
    return table;
}

// A code point in code page 1252, or as the drawing's escape.
void append_code_point(std::string &out, uint32_t c) {
    // ASCII must be handled before the lookup, because the map starts at 0x80.
    if (c < 0x80) {
        out += static_cast<char>(c);
        return;
    }
    const auto at = cp1252().byte_of.find(c);
    if (at != cp1252().byte_of.end()) {
        out += static_cast<char>(at->second);
        return;
    }
    char escape[16];
    // The mask limits the number to six hex digits, so the escape takes at most nine characters
    // and a terminator in the buffer of 16.
    std::snprintf(escape, sizeof escape, "\\U+%04X", static_cast<unsigned>(c & 0x1FFFFF));
    out += escape;
}

// The code points of a text in a charset; a byte that does not decode
// gives "?" and decoding goes on after it.
std::vector<uint32_t> decoded(const std::string &text, const char *charset) {
    std::vector<uint32_t> points;
    iconv_t cd = iconv_open("UTF-32LE", charset);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        // Without a converter each byte becomes the code point of the same number.
        for (unsigned char c : text) points.push_back(c);
        return points;
    }
    char *in = const_cast<char *>(text.data());
    size_t in_left = text.size();
    unsigned char buffer[256];
    while (in_left > 0) {
        char *o = reinterpret_cast<char *>(buffer);
        size_t o_left = sizeof buffer;
        const size_t r = iconv(cd, &in, &in_left, &o, &o_left);
        // The output is four bytes a character, so one round yields at most 64 code points. They
        // are put together byte by byte, low byte first, which works on a host of either byte
        // order.
        const size_t got = (sizeof buffer - o_left) / 4;
        for (size_t k = 0; k < got; ++k)
            points.push_back(uint32_t(buffer[4 * k]) | uint32_t(buffer[4 * k + 1]) << 8 |
                             uint32_t(buffer[4 * k + 2]) << 16 | uint32_t(buffer[4 * k + 3]) << 24);
        // E2BIG only means that the buffer is full, and the loop goes on with an empty one. After
        // any other error iconv leaves the input at the offending byte, including a sequence cut
        // off at the end of the text. Stepping over one byte guarantees that the loop ends.
        if (r == static_cast<size_t>(-1) && errno != E2BIG) {
            points.push_back('?');
            ++in;
            --in_left;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return points;
}

// Reads exactly four hex digits of either case, so "20AC" gives 0x20AC. The value may be partly
// built when the result is false, so use it only after true.
bool hex4(const std::string &s, size_t at, uint32_t &value) {
    if (at + 4 > s.size()) return false;
    value = 0;
    for (size_t k = at; k < at + 4; ++k) {
        const char c = s[k];
        int d = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (d < 0) return false;
        value = value * 16 + static_cast<uint32_t>(d);
    }
    return true;
}

// "\U+XXXX" escapes of characters that code page 1252 holds, as those.
std::string escapes_resolved(const std::string &text) {
    if (text.find("\\U+") == std::string::npos && text.find("\\u+") == std::string::npos) return text;
    std::string out;
    for (size_t k = 0; k < text.size(); ++k) {
        uint32_t c = 0;
        // The tests run left to right: the length is checked before the characters are read, and c
        // is used only once hex4 has filled it. "\U+20AC" becomes the byte 0x80, while "\U+0416",
        // which code page 1252 lacks, is copied through unchanged.
        if (text[k] == '\\' && k + 2 < text.size() && (text[k + 1] == 'U' || text[k + 1] == 'u') && text[k + 2] == '+' &&
            hex4(text, k + 3, c) && (c < 0x80 || cp1252().byte_of.count(c))) {
            append_code_point(out, c);
            // Six here and one from the loop skip the seven characters of the escape.
            k += 6;
        } else {
            out += text[k];
        }
    }
    return out;
}

}  // namespace

const char *code_page_name(int n) { return page(n).name; }

namespace {

// The stroke fonts' signs as the drawing's control codes, their quotes as
// the code page 1252 characters they came from.
std::string signs_mapped(const std::string &text) {
    std::string mapped;
    for (char c : text) {
        if (c == '\x01') mapped += "%%d";
        else if (c == '\x04') mapped += "%%p";
        else if (c == '\x02') mapped += '\x92';
        else if (c == '\x03') mapped += '\x94';
        else mapped += c;
    }
    return mapped;
}

}  // namespace

std::string text_for_drawing(const std::string &text, int n) { return text_in_code_page(signs_mapped(text), n); }

std::string text_for_drawing_utf8(const std::string &text) {
    // The signs are mapped before the ASCII test, because bytes 2 and 3 become 0x92 and 0x94,
    // which do need encoding.
    const std::string mapped = signs_mapped(text);
    bool plain = true;
    for (unsigned char c : mapped) plain = plain && c < 0x80;
    if (plain) return mapped;
    std::string out;
    for (uint32_t c : decoded(mapped, "CP1252")) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // Two bytes carry 5 and 6 bits: U+00E9 gives C3 A9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            // Code page 1252 reaches no further than the basic plane.
            out += static_cast<char>(0xE0 | (c >> 12));
            // The three-byte form carries 4, 6 and 6 bits: U+20AC gives E2 82 AC.
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

int code_page_number(const std::string &name) {
    for (int n = 1; n < kCount; ++n)
        if (strcasecmp(name.c_str(), kCodePages[n].name) == 0) return n;
    return 0;
}

bool version_is_utf8(const std::string &acadver) {
    // "AC1021" and later; the releases before R13 have letters ("AC1009").
    if (acadver.size() != 6 || acadver.compare(0, 2, "AC") != 0) return false;
    // "AC1015" gives 1015 and false; letters after "AC" read as 0 and give false too.
    return std::atoi(acadver.c_str() + 2) >= 1021;
}

std::string text_from_drawing(const std::string &text, int n, bool utf8) {
    bool plain = true;
    for (unsigned char c : text) plain = plain && c < 0x80;
    const char *charset = utf8 ? "UTF-8" : page(n).charset;
    // Code page 1252 and an undefined one keep their bytes.
    if (plain || !charset || std::strcmp(charset, "CP1252") == 0) return escapes_resolved(text);
    std::string out;
    for (uint32_t c : decoded(text, charset)) append_code_point(out, c);
    return escapes_resolved(out);
}

std::string text_in_code_page(const std::string &text, int n) {
    const char *charset = page(n).charset;
    bool plain = true;
    for (unsigned char c : text) plain = plain && c < 0x80;
    if (!charset || plain) return text;
    // The conversion goes straight from code page 1252 to the target. If iconv does not know the
    // pair, the text is returned as it came.
    iconv_t cd = iconv_open(charset, "CP1252");
    if (cd == reinterpret_cast<iconv_t>(-1)) return text;
    std::string out;
    char buffer[256];
    char *in = const_cast<char *>(text.data());
    size_t in_left = text.size();
    while (in_left > 0) {
        char *o = buffer;
        size_t o_left = sizeof buffer;
        const size_t r = iconv(cd, &in, &in_left, &o, &o_left);
        out.append(buffer, o - buffer);
        // A full buffer is no error: its bytes are already appended and the loop continues. One
        // source byte is one character in code page 1252, so skipping a byte skips exactly one
        // character.
        if (r == static_cast<size_t>(-1) && errno != E2BIG) {
            // A character the code page lacks (or a byte code page 1252
            // leaves undefined): one "?" in its place.
            out += '?';
            ++in;
            --in_left;
        }
    }
    char *o = buffer;
    size_t o_left = sizeof buffer;
    // A call without input writes whatever closing sequence a charset with shift states needs; the
    // buffer is emptied first so that it has room.
    iconv(cd, nullptr, nullptr, &o, &o_left);
    out.append(buffer, o - buffer);
    iconv_close(cd);
    return out;
}

}  // namespace kit
