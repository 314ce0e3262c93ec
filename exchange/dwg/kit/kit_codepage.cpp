// DWG code pages and text conversion.
#include "exchange/dwg/kit/kit_codepage.h"

#include <iconv.h>

#include <cerrno>

namespace kit {

namespace {

// A row's position is its code-page number, so rows must keep their order.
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
// Taken from the table, 45 rows at present, so the range check below follows when a row is added
// at the end.
constexpr int kCount = sizeof kCodePages / sizeof kCodePages[0];

// A number outside the table, such as -1 or 45, gives row 0, which has a name but no charset.
const CodePage &page(int n) { return kCodePages[n >= 0 && n < kCount ? n : 0]; }

}  // namespace

const char *code_page_name(int n) { return page(n).name; }

// Text of bytes below 0x80 alone is returned as it is, without opening a converter; so is text
// whose converter iconv cannot open.
std::string text_in_code_page(const std::string &text, int n) {
    const char *charset = page(n).charset;
    bool plain = true;
    for (unsigned char c : text) plain = plain && c < 0x80;
    if (!charset || plain) return text;
    iconv_t cd = iconv_open(charset, "CP1252");
    if (cd == reinterpret_cast<iconv_t>(-1)) return text;
    std::string out;
    char buffer[256];
    char *in = const_cast<char *>(text.data());
    size_t in_left = text.size();
    // Each pass empties the buffer into the result. A full buffer (E2BIG) is no failure: iconv has
    // moved the input pointer on, and the next pass resumes there. 600 characters of one output
    // byte each take three passes: 256, 256 and 88 bytes.
    while (in_left > 0) {
        char *o = buffer;
        size_t o_left = sizeof buffer;
        const size_t r = iconv(cd, &in, &in_left, &o, &o_left);
        out.append(buffer, o - buffer);
        if (r == static_cast<size_t>(-1) && errno != E2BIG) {
            // A character the code page lacks (or a byte code page 1252
            // leaves undefined): one "?" in its place.
            out += '?';
            // iconv stops at the byte it cannot convert, so stepping over it by hand keeps the
            // loop from meeting it for ever. "A", the euro sign (0x80) and "B" become "A?B" in
            // ISO-8859-1.
            ++in;
            --in_left;
        }
    }
    // A call without input makes iconv write whatever returns a stateful encoding to its initial
    // state; it must come before the converter is closed.
    char *o = buffer;
    size_t o_left = sizeof buffer;
    iconv(cd, nullptr, nullptr, &o, &o_left);
    out.append(buffer, o - buffer);
    iconv_close(cd);
    return out;
}

}  // namespace kit
