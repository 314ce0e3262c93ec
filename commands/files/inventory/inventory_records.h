// The records of a submodel inventory, held in a growable kernel array of
// 32-bit words that grows by 50 words: the name length, the blank-padded
// name four characters a word (the first in the lowest byte), the three
// scale factors, then for a count list (QUANTIFY) the instance count, for
// an instance list (ITEMISE) the position, the rotation angle, the length
// of the attribute text and the text (at most 66 characters).
#pragma once

#include <string>
#include <vector>

// One record as the listing reads it.
struct InventoryRecord {
    std::string name;                // blank-padded to whole words of four characters
    double scale[3] = {1, 1, 1};
    int count = 0;                   // count list
    double position[3] = {0, 0, 0};  // instance list
    double angle = 0;
    std::string attributes;
};

class InventoryRecords {
public:
    // kind 1 a count list, 2 an instance list. ok() is false when the
    // array cannot be made.
    explicit InventoryRecords(int kind);
    ~InventoryRecords();
    InventoryRecords(const InventoryRecords &) = delete;
    InventoryRecords &operator=(const InventoryRecords &) = delete;

    bool ok() const { return handle_ != 0; }
    // Appends a record; false when the array cannot grow (nothing stored).
    bool append(const InventoryRecord &record);
    int size() const { return int(offsets_.size()); }
    // Record k (0-based) read back from the array.
    InventoryRecord at(int k) const;
    // The count of record k of a count list.
    void set_count(int k, int count);

private:
    int kind_;
    int handle_ = 0;
    int used_ = 0;                // words in use
    std::vector<int> offsets_;    // first word of each record (0-based)
};
