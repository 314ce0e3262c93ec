// Name patterns for copying files between folder trees: a name split into
// folder, base name and extension, a path walked component by component,
// one part rebuilt from a source and a target pattern with wildcards, and a
// whole path mapped through both patterns.
#include <cstring>
#include <vector>
#include <string>

#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "model/text/name_services.h"

namespace {

const size_t kResultMax = 132;
const size_t kRunMax = 40;
const int kCapturesPerKind = 5;

// The text of a comma-ended name without its comma (a missing comma is
// tolerated).
std::string without_comma(const char *text, int length) {
    // Only one comma is removed, so a name that itself ends with a comma keeps it when the closing
    // one is present.
    if (!text || length <= 0) return "";
    std::string s(text, size_t(length));
    if (!s.empty() && s.back() == ',') s.pop_back();
    return s;
}

// The comma is counted and the zero byte is not: "AB" is written as "AB," with length 3.
void put(char *out, int *out_length, const std::string &s) {
    std::memcpy(out, s.data(), s.size());
    out[s.size()] = ',';
    out[s.size() + 1] = 0;
    *out_length = int(s.size()) + 1;
}

// The result indexes the captured and used arrays of substitute. "*" gives -1 because its run is
// handled separately.
int wildcard_kind(char c) { return c == '#' ? 0 : c == '?' ? 1 : c == '~' ? 2 : -1; }

// One part rebuilt; false on a mismatch.
bool substitute(const std::string &actual, const std::string &target, const std::string &source,
                std::string *result) {
    // Source "REP*#", target "NEW*_#" and actual "REPORT7": the star stands at 3, the run has 7 +
    // 1 - 5 = 3 characters, "ORT", and "#" captures "7". The result is "NEWORT_7".
    size_t star = source.find_last_of('*');
    std::string run;
    size_t run_length = 0;
    if (star != std::string::npos) {
        // The star may match nothing, so actual can be one character shorter than source. Anything
        // shorter must be refused before the unsigned subtraction, which would wrap around.
        if (actual.size() + 1 < source.size()) return false;
        run_length = actual.size() + 1 - source.size();
        if (run_length > kRunMax) return false;
        run = actual.substr(star, run_length);
    }
    std::string captured[3];
    size_t a = 0;
    for (size_t s = 0; s < source.size(); ++s) {
        // Without a star in source, star is npos and this branch is not entered.
        if (s == star) {
            a += run_length;
            continue;
        }
        if (a >= actual.size()) return false;
        int kind = wildcard_kind(source[s]);
        if (kind >= 0) {
            if (captured[kind].size() >= size_t(kCapturesPerKind)) return false;
            captured[kind].push_back(actual[a]);
        }
        ++a;
    }
    size_t used[3] = {0, 0, 0};
    result->clear();
    for (char c : target) {
        int kind = wildcard_kind(c);
        // Each "*" of the target inserts the whole run again; when source had no star the run is
        // empty and nothing is added.
        if (c == '*') {
            *result += run;
        } else if (kind >= 0) {
            // The target may use fewer wildcards of a kind than were captured, but asking for one
            // more is a mismatch. Each kind is handed out in its own order, independent of the
            // others.
            if (used[kind] >= captured[kind].size()) return false;
            result->push_back(captured[kind][used[kind]++]);
        } else {
            result->push_back(c);
        }
    }
    return result->size() <= kResultMax;
}

// The parts of a name without commas.
struct NameParts {
    // folder keeps its final "/", while extension is stored without its dot.
    std::string folder, base, extension;
};

NameParts split(const std::string &name) {
    NameParts p;
    size_t slash = name.find_last_of('/');
    size_t base_at = slash == std::string::npos ? 0 : slash + 1;
    p.folder = name.substr(0, base_at);
    std::string rest = name.substr(base_at);
    // The dot is searched only after the last slash, so "a.b/c" has no extension. "x.tar.gz"
    // splits into "x.tar" and "gz", and "x." looks the same as "x" afterwards.
    size_t dot = rest.find_last_of('.');
    if (dot == std::string::npos) {
        p.base = rest;
    } else {
        p.base = rest.substr(0, dot);
        p.extension = rest.substr(dot + 1);
    }
    return p;
}

// The folder components of a folder part ("a/b/" gives a and b; "/a/b/"
// gives /a and b).
std::vector<std::string> components(const std::string &folder) {
    std::vector<std::string> out;
    int position = 1;
    // An empty folder must not enter the loop, as it would add one empty component.
    // path_next_component ends the loop by setting position to 0.
    while (position > 0 && !folder.empty()) {
        char component[kResultMax + 2];
        int length = 0;
        path_next_component(&position, folder.c_str(), int(folder.size()), '/', component, &length);
        out.emplace_back(component, size_t(length));
    }
    return out;
}

}  // namespace

extern "C" {

void name_parts_split(const char *name, int length, char *folder, int *folder_length, char *base,
                      int *base_length, char *extension, int *extension_length) {
    NameParts p = split(without_comma(name, length).substr(0, kResultMax));
    put(folder, folder_length, p.folder);
    put(base, base_length, p.base);
    put(extension, extension_length, p.extension);
}

void path_next_component(int *position, const char *text, int text_length, char separator, char *component,
                         int *component_length) {
    *component_length = 0;
    int start = *position;
    // A position outside the text ends the walk; component is left unwritten, so callers must go
    // by the length.
    if (start < 1 || start > text_length) {
        *position = 0;
        return;
    }
    int end = start;  // 1-based index of the separator that ends the component
    // Stepping over a leading separator keeps it with its component. "/a/b/" gives "/a" and
    // position 4, then "b" and position 0, so the trailing separator yields no empty component.
    if (text[start - 1] == separator && start == 1) ++end;
    while (end <= text_length && text[end - 1] != separator) ++end;
    int n = end - start;
    // A long component is cut to fit, but the next position still comes from end, so the walk
    // continues behind the whole component.
    if (n > int(kResultMax)) n = int(kResultMax);
    std::memcpy(component, text + start - 1, size_t(n));
    component[n] = 0;
    *component_length = n;
    *position = end < text_length ? end + 1 : 0;
}

void name_pattern_substitute(char *result, int *result_length, const char *actual, int actual_length,
                             const char *target, int target_length, const char *source, int source_length) {
    std::string out;
    if (!substitute(without_comma(actual, actual_length), without_comma(target, target_length),
                    without_comma(source, source_length), &out)) {
        print_message_cont_by_value(15, 42);
        result[0] = 0;
        *result_length = 0;
        return;
    }
    put(result, result_length, out);
}

void path_map_by_patterns(char *result, int *result_length, const char *actual, int actual_length,
                          const char *target, int target_length, const char *source, int source_length) {
    // Cleared first so that every early return below leaves an empty result.
    result[0] = 0;
    *result_length = 0;
    NameParts a = split(without_comma(actual, actual_length));
    NameParts t = split(without_comma(target, target_length));
    NameParts s = split(without_comma(source, source_length));
    // Only the folder parts of the patterns take part. A pattern must end with "/" for its last
    // folder to count: in "a/b" the "b" is a base name and is ignored.
    std::vector<std::string> ac = components(a.folder), tc = components(t.folder), sc = components(s.folder);
    if (tc.empty()) return;
    std::string mapped;
    for (size_t k = 0; k < tc.size(); ++k) {
        std::string part = tc[k];
        if (k < sc.size()) {
            if (k >= ac.size() || !substitute(ac[k], tc[k], sc[k], &part)) {
                print_message_cont_by_value(15, 42);
                return;
            }
        }
        if (k) mapped.push_back('/');
        mapped += part;
    }
    mapped += "/" + a.base;
    if (!a.extension.empty()) mapped += "." + a.extension;
    // At most 131 characters pass; the comma makes 132 and the zero byte fills the 133 bytes of
    // the result.
    if (mapped.size() + 1 > kResultMax) {
        print_message_by_value(15, 44);
        return;
    }
    put(result, result_length, mapped);
}
}
