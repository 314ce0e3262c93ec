// kiroLib: the reader and writer of ribbon and toolbar description files
// ("Kiro" descriptions, XML read through libxml2). A description is read
// into a tree of reference-counted elements, checked against the elements,
// attributes and value types the builders know, and written back whole
// through the kernel's replace-when-whole file routine. Everything read is
// kept (attributes in their order, element texts, comments), so a file
// written back after an edit differs only where it was edited.
//
// One exception: the text of an edit field's Password attribute is never
// written into a file; the field is written with an empty Password.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class KiroElement;
using KiroPtr = std::shared_ptr<KiroElement>;

// Raised by list access past the end of a collection.
class KiroError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class KiroElement {
public:
    explicit KiroElement(std::string name, int line = 0) : name_(std::move(name)), line_(line) {}
    // A free element, or the empty root named "Kiro".
    static KiroPtr make(const std::string &name) { return std::make_shared<KiroElement>(name); }
    static KiroPtr make_root() { return make("Kiro"); }

    const std::string &name() const { return name_; }
    // The line of the file the element began on (0 for a new one).
    int line() const { return line_; }
    bool is_comment() const { return name_ == "#comment"; }

    // --- attributes ---
    bool has(const std::string &attribute) const;
    std::string get(const std::string &attribute, const std::string &fallback = std::string()) const;
    // The value read with atoi (fallback when absent).
    int get_int(const std::string &attribute, int fallback = 0) const;
    // "true", "1", "yes" (any case) are set; fallback when absent.
    bool get_bool(const std::string &attribute, bool fallback = false) const;
    void set(const std::string &attribute, const std::string &value);
    void set_int(const std::string &attribute, long value) { set(attribute, std::to_string(value)); }
    const std::vector<std::pair<std::string, std::string>> &attributes() const { return attributes_; }

    // --- the element's own text ---
    const std::string &text() const { return text_; }
    void set_text(const std::string &text) { text_ = text; }

    // --- children ---
    // Every child in document order (comments too).
    const std::vector<KiroPtr> &children() const { return children_; }
    // The first child of that name, null when none.
    KiroPtr first(const std::string &name) const;
    // The children of that name in document order.
    std::vector<KiroPtr> all(const std::string &name) const;
    int count(const std::string &name) const;
    // The child of that name at the 0-based index; past the end raises
    // KiroError("No More Elements in the Collection").
    KiroPtr item(const std::string &name, int index) const;
    void append(const KiroPtr &child) { children_.push_back(child); }
    // Inserts before the index-th child of the child's name; an index equal
    // to their count puts it after the last of them (at the end when there
    // are none). An index outside 0..count raises KiroError.
    void insert(int index, const KiroPtr &child);
    // Removes that child (nothing when it is not a child of this element).
    void remove(const KiroPtr &child);

private:
    std::string name_;
    int line_;
    std::vector<std::pair<std::string, std::string>> attributes_;
    std::string text_;
    std::vector<KiroPtr> children_;
};

// Loads libxml2 on first use (xml_entry_points.cpp); false, with the
// reason in *error when given, when it cannot be loaded. The readers and
// the writer ask it first; kiro_text_of is only reached once it loaded.
bool xml_available(std::string *error);
// Frees memory libxml2 handed out (its xmlFree, read from the library).
void xml_free(void *memory);
// Reads the host file into *root and checks it: the root element must be
// "Kiro"; an element, attribute or value the builders do not know is an
// error. On an error *message gets "FILE, line N: what is wrong" and the
// result is false (*root is then left empty).
bool kiro_read_file(const std::string &host_path, KiroPtr *root, std::string *message);
// The bytes a root is written as.
std::string kiro_text_of(const KiroElement &root);
// Writes the root over the host file, whole or not at all; on an error
// *message says why and the result is false.
bool kiro_write_file(const KiroElement &root, const std::string &host_path, std::string *message);
