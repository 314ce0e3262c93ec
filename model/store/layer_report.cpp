// Layers in use and the layer status report (model/store/layer_report.h).
#include "model/store/layer_report.h"

#include <cstring>
#include <string>

#include "kernel/containers/bits.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "model/index/traversal.h"

namespace {

const int kLayerBits = 256;
const char kAllLayersWord[] = "ALL ";

// Marks the stored layer of every item of kind 9 (negative layers: bit 0
// when mark_negative is set, otherwise left out).
void mark_layers(unsigned char *bitmap, int bits, bool mark_negative) {
    int more = 0, error = 0;
    if (!traversal_start_slot(6, 9, 0, 0, nullptr, 0, &more, &error)) return;
    while (more) {
        int id, type, layer, joined, continues, named;
        ItemRecord *item;
        if (!traversal_next_in_slot(6, &id, &item, &type, &layer, &joined, &continues, &named, &more, &error)) break;
        if (layer < 0 && mark_negative) layer = 0;
        if (layer >= 0 && layer < bits) mapset(bitmap, layer);
    }
}

bool all_set(const unsigned char *set) {
    for (int k = 0; k < kLayerBits / 8; ++k)
        if (set[k] != 0xff) return false;
    return true;
}

// The runs of consecutive set bits, each as "n1" or "n1\n2".
std::vector<std::string> layer_runs(const unsigned char *set) {
    std::vector<std::string> runs;
    for (int n = 0; n < kLayerBits;) {
        if (!ibtest(set, n)) {
            ++n;
            continue;
        }
        int last = n;
        for (int next = n + 1; next < kLayerBits && ibtest(set, next); ++next) last = next;
        runs.push_back(last == n ? std::to_string(n) : std::to_string(n) + "\\" + std::to_string(last));
        n = last + 1;
    }
    return runs;
}

void display_runs(const std::vector<std::string> &runs) {
    std::string line;
    for (const std::string &run : runs) {
        line += run + " ";
        if (line.size() > 50) {
            print_text_line(line.c_str());
            line.clear();
        }
    }
    if (!line.empty()) print_text_line(line.c_str());
}

}  // namespace

extern "C" {

void layers_in_use(unsigned char bitmap[64]) {
    std::memset(bitmap, 0, 64);
    mark_layers(bitmap, 512, false);
}

void layer_status_report(const unsigned char set1[32], const unsigned char set2[32], int *display,
                         const int *text_flag, char texts[3][kLayerReportTextBytes], int lengths[3]) {
    *display = !(kernel_flags().quiet_switch && *text_flag);
    unsigned char sets[3][32];
    std::memcpy(sets[0], set1, 32);
    std::memcpy(sets[1], set2, 32);
    std::memset(sets[2], 0, 32);
    mark_layers(sets[2], kLayerBits, true);
    for (int k = 0; k < 3; ++k) {
        std::string text;
        if (k < 2 && all_set(sets[k])) {
            if (*display) {
                print_message_by_value(8, 6);
                print_message_cont_by_value(8, 80 + k);
                message_flush();
            }
            text = kAllLayersWord;
        } else {
            const std::vector<std::string> runs = layer_runs(sets[k]);
            if (*display) {
                print_message_by_value(8, 7);
                print_message_cont_by_value(8, 80 + k);
                if (k < 2) print_message_cont_by_value(8, 82);
                message_flush();
                display_runs(runs);
            }
            for (size_t r = 0; r < runs.size(); ++r) text += (r ? "," : "") + runs[r];
        }
        if (text.size() > kLayerReportTextBytes - 1) {
            print_message_by_value(8, 85);
            message_flush();
            text.resize(kLayerReportTextBytes - 1);
        }
        lengths[k] = int(text.size());
        if (*text_flag) {
            std::memcpy(texts[k], text.data(), text.size());
            texts[k][text.size()] = '\0';
        }
    }
}
}
