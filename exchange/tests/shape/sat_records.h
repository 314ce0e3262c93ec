// A reader of ACIS text for the tests: the records counted by type, and
// every reference checked: it resolves to a record, and the fields whose
// kind is fixed refer to a record of that kind (a face to its loop, shell
// and surface (a null reference allowed but in coedges), a coedge to its neighbours, partner, edge and loop, an edge
// to its vertices, coedge and curve, a vertex to its edge and point); a
// coedge's partner ring comes back to it, and its neighbours point back.
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

struct SatRecords {
    std::vector<std::string> types;
    std::vector<std::vector<std::string>> fields;  // the words after the type, without "#"
    std::map<std::string, int> counts;
    std::string error;  // empty when the text is sound
};

inline bool sat_kind_is(const SatRecords &r, int index, const std::string &kind) {
    if (index < 0 || index >= int(r.types.size())) return false;
    const std::string &t = r.types[size_t(index)];
    if (kind == "-surface" || kind == "-curve")
        return t.size() > kind.size() && t.compare(t.size() - kind.size(), kind.size(), kind) == 0;
    return t == kind;
}

inline int sat_ref(const std::string &word) { return word.size() > 1 && word[0] == '$' ? std::stoi(word.substr(1)) : -2; }

inline SatRecords parse_sat(const std::string &text) {
    SatRecords r;
    std::istringstream in(text);
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(in, line)) lines.push_back(line);
    if (lines.size() < 4 || lines[0].rfind("700 ", 0) != 0) {
        r.error = "no version 7.0 header";
        return r;
    }
    if (lines.back() != "End-of-ACIS-data") {
        r.error = "no end line";
        return r;
    }
    for (size_t k = 3; k + 1 < lines.size(); ++k) {
        std::istringstream words(lines[k]);
        std::string type, word;
        words >> type;
        std::vector<std::string> f;
        while (words >> word) f.push_back(word);
        if (f.empty() || f.back() != "#") {
            r.error = "record " + std::to_string(k - 3) + " does not end with #";
            return r;
        }
        f.pop_back();
        r.types.push_back(type);
        r.fields.push_back(f);
        ++r.counts[type];
    }
    const int n = int(r.types.size());
    // Every reference resolves.
    for (int k = 0; k < n && r.error.empty(); ++k)
        for (const std::string &w : r.fields[size_t(k)])
            if (w[0] == '$' && (sat_ref(w) < -1 || sat_ref(w) >= n)) r.error = "record " + std::to_string(k) + " refers to " + w;
    if (!r.error.empty()) return r;
    // Fields of fixed kind, by position after the three header words.
    const std::map<std::string, std::vector<std::pair<int, std::string>>> kinds = {
        {"body", {{3, "lump"}}},
        {"lump", {{4, "shell"}, {5, "body"}}},
        {"shell", {{5, "face"}, {7, "lump"}}},
        {"face", {{4, "loop"}, {5, "shell"}, {7, "-surface"}}},
        {"loop", {{4, "coedge"}, {5, "face"}}},
        {"coedge", {{3, "coedge"}, {4, "coedge"}, {6, "edge"}, {8, "loop"}}},
        {"edge", {{3, "vertex"}, {5, "vertex"}, {7, "coedge"}, {8, "-curve"}}},
        {"vertex", {{3, "edge"}, {4, "point"}}},
    };
    for (int k = 0; k < n && r.error.empty(); ++k) {
        auto found = kinds.find(r.types[size_t(k)]);
        if (found == kinds.end()) continue;
        const std::vector<std::string> &f = r.fields[size_t(k)];
        for (const auto &[at, kind] : found->second) {
            if (at < int(f.size()) && sat_ref(f[size_t(at)]) == -1 && r.types[size_t(k)] != "coedge") continue;
            if (at >= int(f.size()) || !sat_kind_is(r, sat_ref(f[size_t(at)]), kind))
                r.error = r.types[size_t(k)] + " " + std::to_string(k) + " field " + std::to_string(at) +
                          " is no " + kind;
        }
        if (r.types[size_t(k)] == "coedge" && r.error.empty()) {
            // next's prev and prev's next are this coedge; the partner ring
            // (when there is one) comes back here through coedges of the
            // same edge.
            const int next = sat_ref(f[3]), prev = sat_ref(f[4]);
            if (sat_ref(r.fields[size_t(next)][4]) != k || sat_ref(r.fields[size_t(prev)][3]) != k)
                r.error = "coedge " + std::to_string(k) + " is not in a ring";
            // The partner ring holds every coedge of the edge, once.
            int of_edge = 0;
            for (int j = 0; j < n; ++j)
                if (r.types[size_t(j)] == "coedge" && r.fields[size_t(j)][6] == f[6]) ++of_edge;
            int partner = sat_ref(f[5]), steps = 1;
            for (; partner >= 0 && partner != k && steps <= of_edge; ++steps) {
                if (!sat_kind_is(r, partner, "coedge") || r.fields[size_t(partner)][6] != f[6]) break;
                partner = sat_ref(r.fields[size_t(partner)][5]);
            }
            const bool ring = of_edge == 1 ? partner == -1 : partner == k && steps == of_edge;
            if (!ring) r.error = "coedge " + std::to_string(k) + " is not in its edge's partner ring";
        }
    }
    return r;
}
