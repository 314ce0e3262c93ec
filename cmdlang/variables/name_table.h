// The name tables of the command language: the six variable tables, the
// alias, trace and parameter tables and the number tables are all hash
// tables of 101 buckets with separate chaining, new entries at the head of
// their bucket, and one iteration cursor each. The bucket of a name comes
// from var_hash, so the order of every listing (bucket 0 to 100, newest
// first within a bucket) is fixed by the hash.
#pragma once

#include <memory>
#include <string>

#include "cmdlang/scanner/classify_state.h"

extern "C" {
// The bucket of a name: h = h * 31 + c over its characters taken as signed
// bytes, in 32-bit arithmetic, read unsigned modulo 101.
int var_hash(const char *name);
// Variable-name normalisation: walks at most length characters of text
// (stopping at a zero byte), drops every blank (the space only) and
// upper-cases the rest into out, which must hold length + 1 bytes. Returns
// the length of the result when its first character is a letter, else 0
// (the name is invalid).
int var_normalize_name(char *out, const char *text, int length);
}

// The same normalisation into a string; false when the name is invalid.
bool var_normalized(const char *text, int length, std::string &out);

// Copies a name or text of a table out to a caller's buffer (which holds
// it and its zero byte) and gives its length.
void table_text_out(const std::string &from, char *to, int *length);

constexpr int kNameBuckets = 101;

// A table of nodes of type Node, which must have the members
// `std::unique_ptr<Node> next` and `std::string name` (the key). Keys are
// compared whole and exactly. The table owns its nodes; a node never moves
// while it is in the table.
template <class Node>
class NameTable {
public:
    NameTable() = default;
    NameTable(const NameTable &) = delete;
    NameTable &operator=(const NameTable &) = delete;
    ~NameTable() { clear(); }

    Node *find(const std::string &key) const {
        for (Node *n = heads_[bucket(key)].get(); n; n = n->next.get())
            if (n->name == key) return n;
        return nullptr;
    }

    // Puts the node at the head of the bucket of its name; returns it.
    // Every change of a table counts as a change of what words mean.
    Node *add(std::unique_ptr<Node> node) {
        classify_tables_changed();
        std::unique_ptr<Node> &head = heads_[bucket(node->name)];
        node->next = std::move(head);
        head = std::move(node);
        return head.get();
    }

    // The node of that key, made (value-initialised) when there is none.
    Node *find_or_add(const std::string &key) {
        if (Node *n = find(key)) return n;
        auto fresh = std::make_unique<Node>();
        fresh->name = key;
        return add(std::move(fresh));
    }

    // Unlinks and frees the node of that key; false when there is none.
    bool remove(const std::string &key) {
        std::unique_ptr<Node> *link = &heads_[bucket(key)];
        while (*link && (*link)->name != key) link = &(*link)->next;
        if (!*link) return false;
        classify_tables_changed();
        // A cursor standing on the node would dangle: it goes back to the
        // head of the bucket instead (callers rewind after deleting anyway).
        if (current_ == link->get()) {
            current_ = nullptr;
            restart_ = true;
        }
        std::unique_ptr<Node> gone = std::move(*link);
        *link = std::move(gone->next);
        return true;
    }

    void clear() {
        classify_tables_changed();
        for (auto &head : heads_)
            while (head) head = std::move(head->next);  // iterative: no deep recursion
        rewind();
    }

    // Cursor: bucket 0 with the restart flag set.
    void rewind() {
        bucket_ = 0;
        current_ = nullptr;
        restart_ = true;
    }

    // The next node of the walk (bucket 0 to 100, chain order within a
    // bucket), or null once past bucket 100 until the next rewind.
    Node *next() {
        while (bucket_ < kNameBuckets) {
            Node *n = restart_ ? heads_[bucket_].get() : (current_ ? current_->next.get() : nullptr);
            if (n) {
                restart_ = false;
                current_ = n;
                return n;
            }
            ++bucket_;
            current_ = nullptr;
            restart_ = true;
        }
        return nullptr;
    }

    bool empty() const {
        for (const auto &head : heads_)
            if (head) return false;
        return true;
    }

private:
    static int bucket(const std::string &key) { return var_hash(key.c_str()); }

    std::unique_ptr<Node> heads_[kNameBuckets];
    int bucket_ = 0;
    Node *current_ = nullptr;
    bool restart_ = true;
};
