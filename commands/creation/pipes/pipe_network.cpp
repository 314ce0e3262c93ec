// The network analysis of a pipe route (commands/creation/pipes/pipe_network.h).
#include "commands/creation/pipes/pipe_network.h"

#include <cmath>

#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/geometry/vectors.h"

namespace {

// Freeing the end takes it out of the later search for nodes, so it is not reported there again.
void add_problem(PipeNetwork &net, int code, int element, int end) {
    net.problems.push_back({code, pipe_end_reference(element, end)});
    net.word[element][end] = kPipeFree;
}

// A junction for the run (direction, radius); its number, 0 when the list
// is full (message (1,15), IF-error 3).
int add_junction(PipeNetwork &net, const double direction[3], double radius) {
    if (net.junction_count >= kPipeJunctionMax) {
        print_message_by_value(1, 15);
        set_iferr(3);
        return 0;
    }
    PipeJunction &j = net.junctions[net.junction_count++];
    vec_copy(j.direction, direction);
    j.radius = radius;
    // The count after the insertion is the junction number, so numbers start at 1 and 0 can mean a
    // full list.
    return net.junction_count;
}

// Branches landing on the side of the plain runs become junctions.
void find_branches(PipeNetwork &net) {
    // Each plain element is taken in turn as a run and the undecided ends of all other elements
    // are tested against it. An end that is decided once is skipped later, so the first run in
    // route order that it lands on takes it.
    PipeRoute &r = net.route;
    for (int run = 1; run <= r.count; ++run) {
        if (!pipe_element_live(net, run) || r.e[run].kind != kPipePlain) continue;
        const PipeElement &n = r.e[run];
        double direction[3];
        ros3d(n.p1, n.p2, direction);
        const double run_radius = n.d / 2;
        for (int j = 1; j <= r.count; ++j) {
            if (j == run || !pipe_element_live(net, j)) continue;
            PipeElement &e = r.e[j];
            for (int end = 0; end < 2; ++end) {
                if (net.word[j][end] != kPipeUndecided) continue;
                // Only the start of a stub can land on a run.
                if (end == 1 && e.kind == kPipeStub) continue;
                // Not const, because the test may move the end exactly onto an end of the run.
                double *point = end ? e.p2 : e.p1;
                const double *other = end ? e.p1 : e.p2;
                const int result = pipe_point_on_run(n.p1, n.p2, direction, run_radius, point, other, e.d / 2);
                // Not on the side of this run: the end stays undecided for the next run or for the
                // nodes.
                if (result < 0) continue;
                if (result > 0) {
                    add_problem(net, result, j, end);
                } else if (e.kind != kPipePlain) {
                    add_problem(net, 9, j, end);
                } else if (e.d / 2 > run_radius) {
                    add_problem(net, 2, j, end);
                } else {
                    const int number = add_junction(net, direction, run_radius);
                    net.word[j][end] = number ? kPipeJunctionBase + number : kPipeFree;
                }
            }
        }
    }
}

// end is 0 for the start of the element and 1 for its end.
struct EndRef {
    int element, end;
};

// The first undecided end (elements in order, the start before the end);
// false when none is left.
bool first_undecided(const PipeNetwork &net, EndRef *out) {
    for (int j = 1; j <= net.route.count; ++j) {
        if (!pipe_element_live(net, j)) continue;
        for (int end = 0; end < 2; ++end)
            if (net.word[j][end] == kPipeUndecided) {
                *out = {j, end};
                return true;
            }
    }
    return false;
}

// Groups the undecided ends that meet at one point: two ends are joined,
// three or more (plain ones when there are more than two) make a node, a
// single end is free.
std::vector<std::vector<EndRef>> find_nodes(PipeNetwork &net) {
    // Nodes are only collected here and resolved afterwards, since resolving moves end points and
    // would upset the search for ends that meet. Every round decides at least one end, so the loop
    // comes to a stop.
    std::vector<std::vector<EndRef>> nodes;
    EndRef first{};
    while (first_undecided(net, &first)) {
        const double *at = pipe_end_point(net, first.element, first.end);
        std::vector<EndRef> group;
        for (int j = 1; j <= net.route.count; ++j) {
            if (!pipe_element_live(net, j)) continue;
            for (int end = 0; end < 2; ++end)
                if (net.word[j][end] == kPipeUndecided && vec_equal(pipe_end_point(net, j, end), at))
                    group.push_back({j, end});
        }
        // Runs from the back so that the remaining indices stay valid, and stops at two ends. With
        // two plain ends and a reducer the reducer is dropped, the plain ends are joined, and the
        // reducer comes up again in a later round.
        for (size_t k = group.size(); group.size() > 2 && k-- > 0;)
            if (net.route.e[group[k].element].kind != kPipePlain) group.erase(group.begin() + long(k));
        if (group.size() >= 3) {
            if (group.size() > size_t(kPipeNodeEndsMax)) {
                // Problem 1 is reported once for the whole node, at its first end; the ends over
                // the limit become free.
                net.problems.push_back({1, pipe_end_reference(group[0].element, group[0].end)});
                for (size_t k = kPipeNodeEndsMax; k < group.size(); ++k)
                    net.word[group[k].element][group[k].end] = kPipeFree;
                group.resize(kPipeNodeEndsMax);
            }
            for (const EndRef &e : group) net.word[e.element][e.end] = kPipeNodeMark;
            nodes.push_back(group);
        } else if (group.size() == 2) {
            // Each end names the other: when the end of element 2 meets the start of element 3,
            // they get the words 103 and 2.
            net.word[group[0].element][group[0].end] = pipe_end_reference(group[1].element, group[1].end);
            net.word[group[1].element][group[1].end] = pipe_end_reference(group[0].element, group[0].end);
        } else {
            net.word[first.element][first.end] = kPipeFree;
        }
    }
    return nodes;
}

// An end of a node as it stands now: an element joined into another hands
// its far end to that element.
struct NodeEnd {
    EndRef at;
    double direction[3];  // away from the node
    double radius;
    double length;
};

// Follows merges until it reaches an element that still stands. After element 3 was merged into
// the end of element 2, a later node that lists the end of 3 works on the end of 2. Length and
// direction are those of the element as merged so far.
NodeEnd node_end(const PipeNetwork &net, EndRef e) {
    while (net.merged_into[e.element] > 0) {
        const int into = net.merged_into[e.element];
        e = {into, net.merged_end[e.element]};
    }
    const PipeElement &el = net.route.e[e.element];
    NodeEnd n{e, {0, 0, 0}, el.d / 2, dist3d(el.p1, el.p2)};
    if (e.end == 0) ros3d(el.p1, el.p2, n.direction);
    else ros3d(el.p2, el.p1, n.direction);
    return n;
}

// Every reference to the end from becomes one to the end to.
void redirect_references(PipeNetwork &net, int from, int to) {
    for (int j = 1; j <= net.route.count; ++j)
        for (int end = 0; end < 2; ++end)
            if (net.word[j][end] == from) net.word[j][end] = to;
}

// A node: the opposite pair of equal radius is the run, every other end a
// branch on a junction, and the run's two elements become one.
void resolve_node(PipeNetwork &net, const std::vector<EndRef> &group) {
    // Read afresh for this node, because an earlier node may have lengthened or absorbed its
    // elements.
    std::vector<NodeEnd> ends;
    for (const EndRef &e : group) ends.push_back(node_end(net, e));
    const auto free_all = [&]() {
        for (const NodeEnd &e : ends) net.word[e.at.element][e.at.end] = kPipeFree;
    };
    int k = -1, l = -1;
    // The directions point away from the node, so the two halves of a straight run have a dot
    // product near -1. The first such pair in route order is taken.
    for (size_t a = 0; a < ends.size() && k < 0; ++a)
        for (size_t b = a + 1; b < ends.size(); ++b)
            if (vec_dot(ends[a].direction, ends[b].direction) <= -0.999 &&
                std::fabs(ends[a].radius - ends[b].radius) <= 1e-5) {
                k = int(a);
                l = int(b);
                break;
            }
    // Without a straight pair there is no run to branch from: problem 3, and the whole node is
    // left open.
    if (k < 0) {
        net.problems.push_back({3, pipe_end_reference(ends[0].at.element, ends[0].at.end)});
        free_all();
        return;
    }
    const NodeEnd &run = ends[size_t(k)], &other = ends[size_t(l)];
    bool passed = true;
    double largest = 0;
    // All branches are checked before anything is changed, so each bad one is reported and a
    // refused node leaves the route as it was. The codes mean: 4 nearly along the run, 2 thicker
    // than the run, 5 too short to reach out of it.
    for (size_t m = 0; m < ends.size(); ++m) {
        if (int(m) == k || int(m) == l) continue;
        const NodeEnd &b = ends[m];
        int code = 0;
        if (std::fabs(vec_dot(b.direction, run.direction)) > 0.985) code = 4;
        else if (b.radius > run.radius) code = 2;
        else if (b.length < run.radius) code = 5;
        if (code) {
            net.problems.push_back({code, pipe_end_reference(b.at.element, b.at.end)});
            passed = false;
        }
        largest = std::fmax(largest, b.radius);
    }
    // The thickest branch must fit on both halves of the run, otherwise problem 6.
    if (passed && (largest > run.length || largest > other.length)) {
        net.problems.push_back({6, pipe_end_reference(run.at.element, run.at.end)});
        passed = false;
    }
    if (!passed) {
        free_all();
        return;
    }
    for (size_t m = 0; m < ends.size(); ++m) {
        if (int(m) == k || int(m) == l) continue;
        // Each branch gets a junction of its own, even when several meet the same run.
        const int number = add_junction(net, run.direction, run.radius);
        net.word[ends[m].at.element][ends[m].at.end] = number ? kPipeJunctionBase + number : kPipeFree;
    }
    // The far end of the other run element becomes the node end of the run
    // element, with its connection.
    const EndRef far{other.at.element, 1 - other.at.end};
    // Say the end of 2 meets the start of 3, whose end is joined to the start of 4. Element 2 then
    // ends at the end point of 3 and takes over its word 104, 3 is marked as merged into 2, and
    // the word 3 held by element 4 becomes 2.
    vec_copy(pipe_end_point(net, run.at.element, run.at.end), pipe_end_point(net, far.element, far.end));
    const int far_word = net.word[far.element][far.end];
    net.word[run.at.element][run.at.end] = far_word;
    net.word[other.at.element][0] = net.word[other.at.element][1] = kPipeFree;
    net.merged_into[other.at.element] = run.at.element;
    net.merged_end[other.at.element] = run.at.end;
    redirect_references(net, pipe_end_reference(far.element, far.end), pipe_end_reference(run.at.element, run.at.end));
}

}  // namespace

// Element 3 gives 103 for its start and 3 for its end. The two ranges stay apart only while
// element numbers run from 1 to 100.
int pipe_end_reference(int element, int end) { return end == 0 ? element + 100 : element; }

void pipe_end_decode(int reference, int *element, int *end) {
    if (reference > 100) {
        *element = reference - 100;
        *end = 0;
    } else {
        *element = reference;
        *end = 1;
    }
}

// The pointer leads into the network's own route, so writing through it moves the end.
double *pipe_end_point(PipeNetwork &net, int element, int end) {
    PipeElement &e = net.route.e[element];
    return end == 0 ? e.p1 : e.p2;
}

bool pipe_element_live(const PipeNetwork &net, int element) {
    return net.route.e[element].kind != kPipeContinuation && net.merged_into[element] == 0;
}

// Negative: the point is not on the side of the run. 0: it is a good branch. Positive: the problem
// code of a branch that lies on the run but cannot be joined.
int pipe_point_on_run(const double a[3], const double b[3], const double direction[3], double run_radius,
                      double point[3], const double other[3], double branch_radius) {
    // A point at an end of the run belongs to a joint or node, not to a branch. It is set exactly
    // onto that end so that the later grouping finds them equal.
    for (const double *end : {a, b})
        if (dist3d(point, end) <= 1e-5) {
            vec_copy(point, end);
            return -1;
        }
    double from_a[3] = {point[0] - a[0], point[1] - a[1], point[2] - a[2]};
    // t is the distance along the run from a; the point must lie within 0.001 of the axis in each
    // coordinate.
    const double t = vec_dot(from_a, direction);
    for (int k = 0; k < 3; ++k)
        if (std::fabs(point[k] - (a[k] + t * direction[k])) > 0.001) return -1;
    const double to_b[3] = {b[0] - point[0], b[1] - point[1], b[2] - point[2]};
    // Between a and b both vectors point the same way; beyond either end one of them turns round
    // and the product is negative.
    if (vec_dot(from_a, to_b) < 0) return -1;
    // The branch must not stick out past an end of the run: radius 40 at a distance of 30 from a
    // gives 6.
    if (branch_radius > dist3d(point, a) || branch_radius > dist3d(point, b)) return 6;
    double branch[3];
    ros3d(point, other, branch);
    if (std::fabs(vec_dot(branch, direction)) > 0.985) return 4;
    // A branch shorter than the run's radius would end inside the run.
    if (run_radius > dist3d(point, other)) return 5;
    return 0;
}

// Side branches come first, so that their ends are already decided when the meeting ends are
// grouped. The network may be used again, as its words, merges, junctions and problems are all
// reset here.
void pipe_network_analyse(const PipeRoute &route, PipeNetwork &net) {
    net.route = route;
    net.junction_count = 0;
    net.problems.clear();
    for (int j = 0; j <= kPipeRouteMax; ++j) {
        net.word[j][0] = net.word[j][1] = kPipeUndecided;
        net.merged_into[j] = net.merged_end[j] = 0;
    }
    find_branches(net);
    // The search has finished before the first node is resolved, because the loop runs over its
    // complete result.
    for (const std::vector<EndRef> &node : find_nodes(net)) resolve_node(net, node);
    for (int j = 1; j <= net.route.count; ++j)
        for (int end = 0; end < 2; ++end)
            if (net.word[j][end] == kPipeNodeMark) net.word[j][end] = kPipeFree;
}
