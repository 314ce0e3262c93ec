// The node routine: lists the defining points of the first partition item
// and moves the current point onto them.
#include "commands/model/housekeeping/item_nodes.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "cmdlang/coordinates/coordinate_input.h"
#include "cmdlang/messages/message_lines.h"
#include "cmdlang/variables/variable_exports.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "model/store/item_access.h"
#include "model/store/model_stack.h"
#include "model/index/partitions.h"
#include "model/api/api_inquiry.h"
#include "model/public/velko_api.h"

namespace {

int g_last_node = 0;

struct Node {
    double p[3];
};

ItemRecord *node_item() {
    ItemRecord *item = active_stack()->partitions_on && active_stack()->index_table ? first_partition_item() : nullptr;
    if (!item) {
        print_message_by_value(13, 13);
        cmd_set_iferr_failed();
    }
    return item;
}

// The item's defining points (all of them), or its reference point alone.
std::vector<Node> item_points(const ItemRecord *item, bool all) {
    // Room for every vertex of a polygon item and for the fixed points of
    // the other types.
    const int room = std::max(item_vertex_count(item), 0) + 16;
    std::vector<double> buffer(3 * static_cast<size_t>(room), 0.0);
    int count = 0, second = 0, error = 0;
    if (!inquire_vertex_points(-item->id, 1, all ? 1 : 0, buffer.data(), &count, &second, &error) || error) return {};
    std::vector<Node> nodes(static_cast<size_t>(std::clamp(count, 0, room)));
    for (size_t k = 0; k < nodes.size(); ++k)
        for (int c = 0; c < 3; ++c) nodes[k].p[c] = buffer[3 * k + static_cast<size_t>(c)];
    return nodes;
}

void no_such_node(int node) {
    char text[200] = "";
    get_message_text_by_value(1, 59, text);
    const std::string line = std::string(text) + " " + std::to_string(node);
    cmd_report_line(line.c_str(), kSeverityError, 0, 0, 1, 0);
}

int show(const ItemRecord *item) {
    const std::vector<Node> nodes = item_points(item, true);
    vel_printf("Nodes of item %d\n", item->id);
    for (size_t k = 0; k < nodes.size(); ++k)
        vel_printf("Node %d: (%g,%g,%g)\n", static_cast<int>(k + 1), nodes[k].p[0], nodes[k].p[1], nodes[k].p[2]);
    return 1;
}

int nearest(const ItemRecord *item, const std::string &target) {
    const std::vector<Node> nodes = item_points(item, true);
    if (nodes.empty()) {
        no_such_node(1);
        return 0;
    }
    double current[3];
    smt_vec_get_cc(current);
    size_t best = 0;
    double best_d = -1;
    for (size_t k = 0; k < nodes.size(); ++k) {
        double d = 0;
        for (int c = 0; c < 3; ++c) d += (nodes[k].p[c] - current[c]) * (nodes[k].p[c] - current[c]);
        if (best_d < 0 || d < best_d) best_d = d, best = k;
    }
    smt_vec_set_cc(nodes[best].p);
    g_last_node = static_cast<int>(best + 1);
    if (!target.empty()) {
        const double number = g_last_node;
        const int length = static_cast<int>(target.size());
        int status = 0;
        modnva(target.c_str(), length, number, &status);
        if (status != 0) {
            cmd_report_line("The node number cannot be stored in its variable", kSeverityError, 0, 0, 1, 0);
            return 0;
        }
    }
    return 1;
}

int go_to(const ItemRecord *item, int node) {
    const std::vector<Node> nodes = item_points(item, node != 0);
    if (node < 0 || (node == 0 && nodes.empty()) || static_cast<size_t>(node) > nodes.size()) {
        no_such_node(node);
        return 0;
    }
    smt_vec_set_cc(nodes[node == 0 ? 0 : static_cast<size_t>(node - 1)].p);
    g_last_node = node;
    return 1;
}

int store_current(const std::string &target) {
    double current[3];
    smt_vec_get_cc(current);
    const int length = static_cast<int>(target.size());
    int status = 1;
    if (!target.empty()) modpva(target.c_str(), &length, current, &status);
    if (status != 0) {
        cmd_report_line("The current point cannot be stored in its variable", kSeverityError, 0, 0, 1, 0);
        return 0;
    }
    return 1;
}

}  // namespace

NodeRequest &item_node_request() {
    static NodeRequest request;
    return request;
}

int item_node(const NodeRequest &request) {
    if (request.mode == 5) return store_current(request.point_target);
    if (request.mode < 1 || request.mode > 4) return 0;
    const ItemRecord *item = node_item();
    if (!item) return 0;
    switch (request.mode) {
        case 1: return show(item);
        case 2: return nearest(item, std::string());
        case 3: return nearest(item, request.number_target);
        default: return go_to(item, request.node);
    }
}
