// A clean model for each test: the program's message file, messages on, the
// 16 workspaces reset, no pending attributes, no hooks, no injected failure;
// plus small helpers that write expected block images field by field.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "kernel/containers/arrays.h"
#include "kernel/state/current_attributes.h"
#include "kernel/state/flags.h"
#include "kernel/messages/messages.h"
#include "kernel/messages/output.h"
#include "model/build/item_builders.h"
#include "model/store/model_memory.h"
#include "model/store/model_stack.h"
#include "model/build/pending_attrs.h"
#include "model/testing/model_testing.h"

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        int status = 1;
        message_file_reopen(VELKO_MSG_FILE, &status);
        ASSERT_EQ(status, 0);
        set_messages_suppressed(0);
        MUSTK_resetStacks();
        model_store_hooks() = ModelStoreHooks();
        pending_attrs_clear();
        set_vector_join_flag(0);
        model_alloc_fail_after(0);
    }
    void TearDown() override {
        model_alloc_fail_after(0);
        // A failed allocation's flag is the failing test's own.
        model_clear_out_of_memory();
        model_store_hooks() = ModelStoreHooks();
        pending_attrs_clear();
        MUSTK_resetStacks();
        int all = -1;
        mafree(&all);
    }

    // A kernel array of 28-byte vertex records.
    static int vertex_array(const std::vector<std::vector<double>> &points, const std::vector<int32_t> &words) {
        int size = 28, count = int(points.size()), handle = 0, status = 0;
        maallc(&size, &count, &handle, &status);
        std::vector<unsigned char> bytes(points.size() * 28);
        for (size_t k = 0; k < points.size(); ++k) {
            std::memcpy(&bytes[28 * k], points[k].data(), 24);
            std::memcpy(&bytes[28 * k + 24], &words[k], 4);
        }
        int first = 1;
        if (count) mastor(&handle, &first, &count, bytes.data());
        return handle;
    }
};

// An expected block image, written field by field.
struct Image {
    std::vector<unsigned char> bytes;
    explicit Image(size_t size) : bytes(size, 0) {}
    Image &i(size_t at, int32_t v) {
        std::memcpy(&bytes.at(at), &v, 4);
        return *this;
    }
    Image &d(size_t at, double v) {
        std::memcpy(&bytes.at(at), &v, 8);
        return *this;
    }
    Image &p(size_t at, double x, double y, double z) { return d(at, x).d(at + 8, y).d(at + 16, z); }
    Image &text(size_t at, const std::string &s) {
        std::memcpy(&bytes.at(at), s.data(), s.size());
        return *this;
    }
};

// The block of an item as a byte vector.
inline std::vector<unsigned char> block_bytes(const ItemRecord *item) {
    return std::vector<unsigned char>(item->data, item->data + item->size);
}
