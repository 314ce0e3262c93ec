// Numbered growable kernel arrays: the table of array nodes and the
// maallc family. A freed node keeps its buffer for the next maallc that
// reuses its handle; mafree with a negative handle releases everything.
#include "kernel/containers/arrays.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"

namespace {

struct ArrayNode {
    unsigned char *data = nullptr;  // capacity * element bytes, malloc'ed
    size_t element = 0;             // element size in bytes
    size_t count = 0;               // elements in use
    size_t capacity = 0;            // elements the buffer holds
    bool in_use = false;
};

// Node k holds the array of handle k + 1. The table frees the buffers it
// still holds (freed nodes keep theirs for reuse) when the program ends.
struct NodeTable : std::vector<ArrayNode> {
    ~NodeTable() {
        for (ArrayNode &n : *this) std::free(n.data);
    }
};
NodeTable g_nodes;

ArrayNode *node_of(const int *handle) {
    if (!handle || *handle < 1 || size_t(*handle) > g_nodes.size()) return nullptr;
    ArrayNode &n = g_nodes[size_t(*handle) - 1];
    return n.in_use ? &n : nullptr;
}

// Makes the buffer hold at least want elements; false when memory is
// exhausted (the node is then unchanged).
bool reserve(ArrayNode &n, size_t want) {
    if (want <= n.capacity) return true;
    void *p = std::realloc(n.data, want * n.element);
    if (!p) return false;
    n.data = static_cast<unsigned char *>(p);
    n.capacity = want;
    return true;
}

// True when elements first .. first + count - 1 lie in the array; otherwise
// prints the range message with the allowed element numbers.
bool range_ok(const ArrayNode &n, int first, int count) {
    long long last = (long long)first + count - 1;
    if (first >= 1 && last <= (long long)n.count) return true;
    int bad = first < 1 ? first : (last > 2147483647LL ? 2147483647 : int(last));
    check_range_message(bad, 1, int(n.count));
    return false;
}

// The range message for a handle that names no array.
void report_unknown_handle(int handle) {
    int highest = 0;
    for (size_t k = 0; k < g_nodes.size(); ++k)
        if (g_nodes[k].in_use) highest = int(k + 1);
    check_range_message(handle, 1, highest);
}

void report_too_small() { vel_printf("\nError - the allocated array is too small\n"); }

// Where count elements from element first on are stored, and their size in
// bytes; null (after the message) when they do not fit or nothing is to be
// stored.
unsigned char *store_target(const int *handle, const int *first, const int *count, size_t *bytes) {
    if (*count <= 0) return nullptr;
    ArrayNode *n = node_of(handle);
    long long last = (long long)*first + *count - 1;
    if (!n || *first < 1 || last > (long long)n->count) {
        report_too_small();
        return nullptr;
    }
    *bytes = size_t(*count) * n->element;
    return n->data + size_t(*first - 1) * n->element;
}

// Where count elements from element first on are read, and their size in
// bytes (0 when the handle names no array or nothing is to be read); null
// when they cannot be read, after the range message when they lie outside
// the array (the caller then gives zeros).
const unsigned char *retrieve_source(const int *handle, const int *first, const int *count, size_t *bytes) {
    *bytes = 0;
    if (*count <= 0) return nullptr;
    ArrayNode *n = node_of(handle);
    if (!n) {
        report_unknown_handle(*handle);
        return nullptr;
    }
    *bytes = size_t(*count) * n->element;
    if (!range_ok(*n, *first, *count)) return nullptr;
    return n->data + size_t(*first - 1) * n->element;
}

}  // namespace

void kernel_array_alloc(int element_size, int count, int *handle, int *status) {
    *handle = 0;
    *status = 1;
    if (element_size < 1 || count < 0) {
        vel_printf("\nNot enough memory available (in MAALLC)\n");
        return;
    }
    size_t slot = 0;
    while (slot < g_nodes.size() && g_nodes[slot].in_use) ++slot;
    if (slot == g_nodes.size()) g_nodes.emplace_back();
    ArrayNode &n = g_nodes[slot];
    if (n.element != size_t(element_size)) {  // a kept buffer of other elements
        n.capacity = n.capacity * n.element / size_t(element_size);
        n.element = size_t(element_size);
    }
    if (!reserve(n, size_t(count))) {
        vel_printf("\nNot enough memory available (in MAALLC)\n");
        return;
    }
    if (n.capacity > 0) std::memset(n.data, 0, n.capacity * n.element);
    n.count = size_t(count);
    n.in_use = true;
    *handle = int(slot + 1);
    *status = 0;
}

void kernel_array_free(int handle) {
    if (handle == 0) return;
    if (handle < 0) {
        for (ArrayNode &n : g_nodes) std::free(n.data);
        g_nodes.clear();
        return;
    }
    if (ArrayNode *n = node_of(&handle)) {
        n->in_use = false;
        n->count = 0;
    }
}

void kernel_array_store(int handle, int first, int count, const void *data) {
    size_t bytes;
    if (unsigned char *to = store_target(&handle, &first, &count, &bytes)) std::memcpy(to, data, bytes);
}

void kernel_array_fetch(int handle, int first, int count, void *data) {
    size_t bytes;
    const unsigned char *from = retrieve_source(&handle, &first, &count, &bytes);
    if (from)
        std::memcpy(data, from, bytes);
    else if (bytes)
        std::memset(data, 0, bytes);
}

void kernel_array_grow(int handle, int n_more, int *status) {
    *status = 1;
    ArrayNode *n = node_of(&handle);
    if (!n || n_more < 0) return;
    size_t want = n->count + size_t(n_more);
    if (want > n->capacity) {
        size_t doubled = 2 * n->capacity;
        // Grow geometrically, but fall back to the exact size when the
        // doubled buffer cannot be had.
        if (!(doubled > want && reserve(*n, doubled)) && !reserve(*n, want)) return;
    }
    if (n_more > 0) std::memset(n->data + n->count * n->element, 0, size_t(n_more) * n->element);
    n->count = want;
    *status = 0;
}

int kernel_array_count(int handle) {
    ArrayNode *n = node_of(&handle);
    return n ? int(n->count) : 0;
}

int kernel_array_element_size(int handle) {
    ArrayNode *n = node_of(&handle);
    return n ? int(n->element) : 0;
}

extern "C" {

void maallc(const int *element_size, const int *count, int *handle, int *status) {
    kernel_array_alloc(*element_size, *count, handle, status);
}

void mafree(const int *handle) { kernel_array_free(*handle); }

void mastor(const int *handle, const int *first, const int *count, const void *data) {
    kernel_array_store(*handle, *first, *count, data);
}

void maretr(const int *handle, const int *first, const int *count, void *data) {
    kernel_array_fetch(*handle, *first, *count, data);
}

void mastor_bytes(const int *handle, const int *first, const int *count, const int *codes) {
    size_t bytes;
    if (unsigned char *to = store_target(handle, first, count, &bytes))
        for (size_t k = 0; k < bytes; ++k) to[k] = static_cast<unsigned char>(codes[k] & 0xFF);
}

void maretr_bytes(const int *handle, const int *first, const int *count, int *codes) {
    size_t bytes;
    const unsigned char *from = retrieve_source(handle, first, count, &bytes);
    for (size_t k = 0; k < bytes; ++k) codes[k] = from ? from[k] : 0;
}

void mamove(int handle, int from, int to, int count) {
    if (count <= 0) return;
    ArrayNode *n = node_of(&handle);
    if (!n) {
        report_unknown_handle(handle);
        return;
    }
    if (!range_ok(*n, from, count) || !range_ok(*n, to, count)) return;
    std::memmove(n->data + size_t(to - 1) * n->element, n->data + size_t(from - 1) * n->element,
                 size_t(count) * n->element);
}

void magrow(const int *handle, const int *n_more, int *status) { kernel_array_grow(*handle, *n_more, status); }

}  // extern "C"
