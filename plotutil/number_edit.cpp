// intedit and fpedit. Digits are produced from the rounded value one at a
// time, without further rounding, so the fields are exact to the rule.
#include "plotutil/number_edit.h"

#include <cmath>
#include <cstring>
#include <string>

#include "plotutil/rt_errors.h"

namespace {

// Writes numbers as fixed-width text for the FORMAT interpreter. Integers are converted digit by
// digit; reals are rounded once by adding half a unit of the last place, after which the digits
// are cut off, not rounded again. The real edits share one layout step that shares out the spare
// columns, and a value that does not fit turns the field into asterisks.
void asterisks(int w, char *field) {
    std::memset(field, '*', size_t(w > 0 ? w : 0));
    field[w > 0 ? w : 0] = 0;
}

void put(const std::string &text, char *field) {
    std::memcpy(field, text.data(), text.size());
    field[text.size()] = 0;
}

// Digits of the integer part of x (x >= 0): 0 for x < 1.
int integer_digits(double x) {
    int n = 0;
    // 123.4 passes through 123, 12 and 1, so the count is 3.
    for (double ip = std::floor(x); ip >= 1; ip = std::floor(ip / 10)) ++n;
    return n;
}

// The n digits of floor(x), most significant first.
std::string whole_digits(double x, int n) {
    std::string out;
    double ip = std::floor(x);
    for (int i = n - 1; i >= 0; --i) {
        const double place = std::pow(10.0, i);
        int digit = int(std::floor(ip / place));
        // The division by a power of ten is inexact and could reach 10; the limits keep the result
        // a single decimal character.
        if (digit > 9) digit = 9;
        if (digit < 0) digit = 0;
        out += char('0' + digit);
        ip -= digit * place;
    }
    return out;
}

// d digits of the fraction of x: multiply by 10, take the integer part.
std::string fraction_digits(double x, int d) {
    std::string out;
    double f = x - std::floor(x);
    for (int i = 0; i < d; ++i) {
        f *= 10;
        int digit = int(f);
        if (digit > 9) digit = 9;
        out += char('0' + digit);
        f -= digit;
    }
    return out;
}

// Blanks, sign, the optional leading "0", the number and its exponent,
// in a field of width w; false when it does not fit.
bool lay_out(int w, bool negative, bool plus_signs, const std::string &before, int d, const std::string &after,
             const std::string &exponent, std::string *out) {
    // The 1 is the decimal point. What is left over goes first to the sign, then to the optional
    // "0", then to blanks.
    int blanks = w - int(before.size()) - 1 - d - int(exponent.size());
    std::string sign;
    if (negative) {
        sign = "-";
        // A minus sign is required and can make the field overflow; a plus sign is left out when
        // there is no column for it.
        --blanks;
    } else if (plus_signs && blanks >= 1) {
        sign = "+";
        --blanks;
    }
    std::string lead = before;
    if (blanks >= 1 && before.empty()) {
        lead = "0";
        --blanks;
    }
    if (blanks < 0) return false;
    *out = std::string(size_t(blanks), ' ') + sign + lead + "." + after + exponent;
    return true;
}

bool edit_f(double x, bool negative, int w, int d, bool plus_signs, std::string *out) {
    // 2.718 with d = 2 becomes 2.723 and is cut to "2.72". Values under 1e-14 are not rounded up.
    if (x >= 1e-14) x += 0.5 * std::pow(10.0, -d);
    const int n = integer_digits(x);
    if (w - n - 1 - d < 0) return false;
    return lay_out(w, negative, plus_signs, whole_digits(x, n), d, fraction_digits(x, d), "", out);
}

// Brings x into 0.1 <= x < 1 with its exponent, rounds, then moves the point by k. 1234 with d =
// 3, e = 2 and k = 1 goes from 0.1234 and exponent 4 to "1.234E+03".
bool edit_e(double x, bool negative, char letter, int w, int d, int e, int k, bool plus_signs, std::string *out) {
    // A positive k puts k digits before the point and takes k - 1 from those after it, d + 1 in
    // total.
    if (k > 0 && k < d + 2) d = d - k + 1;
    if (e + 2 > 7) fcio_error("fpedit: str size");
    int exponent = integer_digits(x);
    // 0.00123 gives exponent -2, leaving 0.123.
    if (x > 0 && x < 1)
        for (double y = x * 10; y < 1; y *= 10) --exponent;
    if (x > 0) x /= std::pow(10.0, exponent);
    if (x >= 1e-14) x += 0.5 * std::pow(10.0, -(d + k));
    // Rounding can carry: 0.9996 at three digits becomes 1.0001, so it is scaled back and the
    // exponent raised.
    if (x >= 1) {
        x *= 0.1;
        ++exponent;
    }
    x *= std::pow(10.0, k);
    exponent -= k;
    const int before_count = k >= 1 ? k : 0;
    const std::string before = whole_digits(x, before_count);
    const std::string after = fraction_digits(x, d);
    const int magnitude = exponent < 0 ? -exponent : exponent;
    std::string digits = std::to_string(magnitude);
    // An exponent with more digits than e does not fit.
    if (int(digits.size()) > e) return false;
    digits = std::string(size_t(e) - digits.size(), '0') + digits;
    const std::string exponent_text = std::string(1, letter) + (exponent < 0 ? "-" : "+") + digits;
    return lay_out(w, negative, plus_signs, before, d, after, exponent_text, out);
}

}  // namespace

void intedit(long long value, char letter, int w, int m, bool plus_signs, char *field) {
    const int base = letter == 'I' ? 10 : letter == 'O' ? 8 : letter == 'Z' ? 16 : 0;
    if (base == 0) fcio_error("unknown integer edit (intedit)");
    static const char kDigits[] = "0123456789abcdef";
    // Negating as unsigned also covers the most negative value, which has no positive signed
    // counterpart.
    unsigned long long magnitude = value < 0 ? 0ULL - (unsigned long long)value : (unsigned long long)value;
    std::string digits;
    // The body runs at least once, so zero yields "0".
    do {
        digits.insert(digits.begin(), kDigits[magnitude % unsigned(base)]);
        magnitude /= unsigned(base);
    } while (magnitude);
    const std::string sign = value < 0 ? "-" : (plus_signs && value > 0 ? "+" : "");
    // 42 with w = 6 and m = 4 gives "  0042".
    if (m > 0 && int(digits.size()) < m) digits = std::string(size_t(m) - digits.size(), '0') + digits;
    const int blanks = w - int(digits.size()) - int(sign.size());
    if (blanks < 0) return asterisks(w, field);
    // A minimum of 0 digits prints the value zero as blanks.
    if (m == 0 && value == 0) {
        std::memset(field, ' ', size_t(w));
        field[w] = 0;
        return;
    }
    put(std::string(size_t(blanks), ' ') + sign + digits, field);
}

void fpedit(double value, const EditDescriptor &descriptor, int k, bool plus_signs, char *field) {
    const char letter = descriptor.letter;
    const int w = descriptor.width > 127 ? 127 : descriptor.width;
    const int d = descriptor.digits < 0 ? 3 : descriptor.digits;
    const int e = descriptor.exponent < 1 ? 2 : descriptor.exponent;
    if (!(d <= 0 || (-d < k && k <= d + 2))) {
        fcio_warning("scale factor out of range");
        return asterisks(w, field);
    }
    const bool negative = value < 0;
    const double x = negative ? -value : value;
    std::string out;
    bool fits = false;
    if (letter == 'G') {
        if (e + 2 > 7) fcio_error("fpedit: str size");
        int chosen = -1;
        // G picks F editing when x suits d significant digits; i is then the number of decimals.
        // With d = 4, 12.5 lies between 10 and 100, so i = 2 gives "12.50". Zero matches no range
        // and goes to E editing.
        for (int i = 0; i <= d; ++i)
            if (std::pow(10.0, d - i - 1) <= x && x < std::pow(10.0, d - i)) {
                chosen = i;
                break;
            }
        if (chosen >= 0) {
            fits = edit_f(x, negative, w - (e + 2), chosen, plus_signs, &out);
            // Blanks stand in the columns the exponent would have taken.
            out += std::string(size_t(e + 2), ' ');
        } else {
            fits = edit_e(x, negative, 'E', w, d, e, k, plus_signs, &out);
        }
    } else if (letter == 'F') {
        // Under F the scale factor multiplies the printed value by 10 to the k.
        fits = edit_f(k != 0 ? x * std::pow(10.0, k) : x, negative, w, d, plus_signs, &out);
    } else {
        fits = edit_e(x, negative, letter == 'D' ? 'D' : 'E', w, d, e, k, plus_signs, &out);
    }
    if (!fits || int(out.size()) > w) return asterisks(w, field);
    put(out, field);
}
