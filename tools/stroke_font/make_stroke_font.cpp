// Writes the program's own stroke font (data/fonts/velko.fnt) from the
// glyph drawings below: a file of little-endian 32-bit words, the magic
// number 4711, the count n of stroke-data words, the grid size 14, the 256
// glyph index words (1-based byte positions in the stroke data, 0 for a
// code without a glyph) and the 4n bytes of stroke data.
//
// A drawing is a list of grid points "xy" in hexadecimal (x 0..A, y 0..E on
// a 14 x 14 cell); "|" lifts the pen, "!" switches to negated y for the rest
// of the glyph (strokes below the base line). Lower-case letters stand on
// the base line with an x-height of 9, ascenders to 14 and descenders to
// -4.
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

const int kGrid = 14;

const std::map<int, const char *> &drawings() {
    static const std::map<int, const char *> d = {
        {'A', "00 5E A0 | 26 86"},
        {'B', "00 0E 7E AC AA 77 07 | 77 A4 A2 70 00"},
        {'C', "AC 8E 2E 0C 02 20 80 A2"},
        {'D', "00 0E 6E AA A4 60 00"},
        {'E', "A0 00 0E AE | 07 77"},
        {'F', "00 0E AE | 07 77"},
        {'G', "AC 8E 2E 0C 02 20 80 A2 A6 66"},
        {'H', "00 0E | A0 AE | 07 A7"},
        {'I', "30 70 | 50 5E | 3E 7E"},
        {'J', "02 20 60 82 8E | 5E AE"},
        {'K', "00 0E | AE 06 | 39 A0"},
        {'L', "0E 00 A0"},
        {'M', "00 0E 56 AE A0"},
        {'N', "00 0E A0 AE"},
        {'O', "20 02 0C 2E 8E AC A2 80 20"},
        {'P', "00 0E 8E AC A8 86 06"},
        {'Q', "20 02 0C 2E 8E AC A2 80 20 | 64 A0"},
        {'R', "00 0E 8E AC A8 86 06 | 56 A0"},
        {'S', "02 20 80 A2 A5 87 27 09 0C 2E 8E AC"},
        {'T', "0E AE | 5E 50"},
        {'U', "0E 02 20 80 A2 AE"},
        {'V', "0E 50 AE"},
        {'W', "0E 20 57 80 AE"},
        {'X', "00 AE | 0E A0"},
        {'Y', "0E 57 AE | 57 50"},
        {'Z', "0E AE 00 A0"},
        {'a', "89 80 | 87 69 29 07 02 20 60 82"},
        {'b', "0E 00 | 02 20 60 82 87 69 29 07"},
        {'c', "87 69 29 07 02 20 60 82"},
        {'d', "8E 80 | 87 69 29 07 02 20 60 82"},
        {'e', "05 85 87 69 29 07 02 20 60 82"},
        {'f', "7D 5E 4E 2C 20 | 09 69"},
        {'g', "87 69 29 07 04 22 62 84 | 89 80 ! 82 64 24 02"},
        {'h', "0E 00 | 07 29 69 87 80"},
        {'i', "4B 4C | 49 40"},
        {'j', "6B 6C | 69 60 ! 62 44 24 02"},
        {'k', "0E 00 | 03 79 | 25 80"},
        {'l', "4E 42 60"},
        {'m', "09 00 | 07 29 39 57 50 | 57 79 89 A7 A0"},
        {'n', "09 00 | 07 29 69 87 80"},
        {'o', "29 07 02 20 60 82 87 69 29"},
        {'p', "02 20 60 82 87 69 29 07 | 09 00 ! 04"},
        {'q', "87 69 29 07 02 20 60 82 | 89 80 ! 84"},
        {'r', "09 00 | 06 39 69 87"},
        {'s', "87 69 29 07 25 64 82 60 20 02"},
        {'t', "4D 42 60 | 19 79"},
        {'u', "09 02 20 60 82 | 89 80"},
        {'v', "09 40 89"},
        {'w', "09 20 56 80 A9"},
        {'x', "09 80 | 89 00"},
        {'y', "09 52 | 89 40 ! 24 04"},
        {'z', "09 89 00 80"},
        {'0', "20 02 0C 2E 8E AC A2 80 20 | 02 AC"},
        {'1', "2B 5E 50 | 20 80"},
        {'2', "0C 2E 8E AC A9 00 A0"},
        {'3', "0C 2E 8E AC AA 87 47 | 87 A4 A2 80 20 02"},
        {'4', "80 8E 04 A4"},
        {'5', "AE 0E 08 78 A6 A2 80 20 02"},
        {'6', "AC 8E 2E 0C 02 20 80 A2 A5 87 27 05"},
        {'7', "0E AE 30"},
        {'8', "27 09 0C 2E 8E AC A9 87 27 05 02 20 80 A2 A5 87"},
        {'9', "02 20 80 A2 AC 8E 2E 0C 09 27 87 A9"},
        {'.', "40 50 51 41 40"},
        {',', "51 50 ! 32"},
        {'-', "27 87"},
        {'+', "27 87 | 54 5A"},
        {'=', "25 85 | 29 89"},
        {'/', "00 AE"},
        {'(', "6E 3B 33 60"},
        {')', "4E 7B 73 40"},
        {':', "51 52 | 58 59"},
        {';', "58 59 | 52 51 ! 33"},
        {'\'', "5E 4B"},
        {'"', "3E 3B | 7E 7B"},
        {'*', "27 87 | 54 5A | 34 7A | 3A 74"},
        {'#', "30 6E | 60 9E | 14 A4 | 0A 9A"},
        {'%', "00 AE | 1D 2D 2C 1C 1D | 82 92 91 81 82"},
        {'?', "0C 2E 8E AC A9 55 53 | 51 50"},
        {'!', "5E 54 | 51 50"},
        {'_', "00 A0"},
        {'<', "AC 07 A2"},
        {'>', "0C A7 02"},
        {'[', "6E 3E 30 60"},
        {']', "4E 7E 70 40"},
        {'$', "AC 8E 2E 0C 09 27 87 A5 A2 80 20 02 | 5E 50"},
        {'@', "20 02 0C 2E 8E AC A2 80 20 | 00 AE"},  // diameter sign
        {1, "4E 6E 7D 7C 6B 4B 3C 3D 4E"},             // degree sign
        {2, "5E 4B"},                                   // minute mark
        {3, "4E 3B | 7E 6B"},                           // second mark
        {4, "55 5B | 28 88 | 22 82"},                   // plus-minus sign
    };
    return d;
}

int hex(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }

// The stroke bytes of one drawing, ended by the end code.
std::vector<uint8_t> encode(const std::string &drawing) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i < drawing.size(); ++i) {
        const char c = drawing[i];
        if (c == ' ') continue;
        if (c == '|') {
            out.push_back(0xF0);
        } else if (c == '!') {
            out.push_back(0xF2);
        } else {
            out.push_back(uint8_t(hex(c) << 4 | hex(drawing[i + 1])));
            ++i;
        }
    }
    out.push_back(0xFF);
    return out;
}

void put_word(FILE *f, uint32_t w) {
    const uint8_t b[4] = {uint8_t(w), uint8_t(w >> 8), uint8_t(w >> 16), uint8_t(w >> 24)};
    std::fwrite(b, 1, 4, f);
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_stroke_font OUTPUT.fnt\n");
        return 2;
    }
    std::vector<uint8_t> strokes;
    uint32_t index[256] = {};
    for (const auto &glyph : drawings()) {
        index[glyph.first] = uint32_t(strokes.size() + 1);
        const std::vector<uint8_t> bytes = encode(glyph.second);
        strokes.insert(strokes.end(), bytes.begin(), bytes.end());
    }
    while (strokes.size() % 4) strokes.push_back(0xFF);
    FILE *f = std::fopen(argv[1], "wb");
    if (!f) {
        std::perror(argv[1]);
        return 1;
    }
    put_word(f, 4711);
    put_word(f, uint32_t(strokes.size() / 4));
    put_word(f, kGrid);
    for (uint32_t w : index) put_word(f, w);
    std::fwrite(strokes.data(), 1, strokes.size(), f);
    return std::fclose(f) == 0 ? 0 : 1;
}
