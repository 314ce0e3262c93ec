// Undo by bookmark files, written and read as model files by the
// model-file layer: no bookmark while paused, the oldest dropped past the
// limit, states restored on steps back and forward, the excluded layers left
// alone, and safe files.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "model/store/item_access.h"
#include "model/store/item_layout.h"
#include "model/store/item_list.h"
#include "model/model_files/model_file_format.h"
#include "model/model_files/model_file_hooks.h"
#include "model/model_files/model_file_read.h"
#include "model/model_files/model_files_attach.h"
#include "model/index/partition_actions.h"
#include "model/store/model_memory.h"
#include "model/testing/model_testing.h"
#include "model/tests/model2_fixture.h"

namespace {

int g_writes = 0;

class UndoTest : public Model2Test {
protected:
    void SetUp() override {
        Model2Test::SetUp();
        saved_levels_ = getenv_text("MAX_UNDO_LEVELS");
        g_writes = 0;
        model_files_reset();
        model_files_attach();
        model_store_hooks().bookmark_write = [](const char *path, ItemList *items) {
            ++g_writes;
            return bookmark_write(path, items);
        };
    }
    void TearDown() override {
        model_files_reset();
        setenv("MAX_UNDO_LEVELS", saved_levels_.c_str(), 1);
        if (saved_levels_.empty()) unsetenv("MAX_UNDO_LEVELS");
        Model2Test::TearDown();
    }
    static std::string getenv_text(const char *name) {
        const char *v = std::getenv(name);
        return v ? v : "";
    }
    static double x_of(int id) {
        double p[3];
        item_point(item_find_by_id(id), line_layout::point, p);
        return p[0];
    }
    enum Road { kSkippedLayer, kParked };
    static void left_alone_after_the_bookmark(Road road);
    std::string saved_levels_;
};

TEST_F(UndoTest, StepBackAndForwardRestoresTheModel) {
    std::vector<int> first = lines(2);
    ASSERT_EQ(undo_activate(1), 1);
    EXPECT_EQ(undo_bookmark_count(), 1);
    // A change: one more line, the first one moved into PARTITION.
    ASSERT_EQ(partition_on(), 1);
    int added = line(1, 7);
    int status = 1;
    ASSERT_EQ(GenericIndexAddItem(5, "PARTITION", item_find_by_id(first[0]), &status), 1);
    undo_note_change(1);
    ASSERT_EQ(undo_bookmark_write(1), 1);
    EXPECT_EQ(undo_bookmark_count(), 2);

    ASSERT_EQ(undo_step(), 1);
    EXPECT_EQ(chain_ids(), first);
    EXPECT_EQ(members(kForegroundIndex), first);
    EXPECT_TRUE(members(kPartitionIndex).empty());
    EXPECT_EQ(active_stack()->partitions_on, 0);
    EXPECT_EQ(next_item_id(), 103);
    EXPECT_EQ(x_of(first[1]), 1.0);

    ASSERT_EQ(redo_step(), 1);
    EXPECT_EQ(chain_ids(), (std::vector<int>{first[0], first[1], added}));
    EXPECT_EQ(members(kPartitionIndex), (std::vector<int>{added, first[0]}));
    EXPECT_EQ(x_of(added), 7.0);
    EXPECT_EQ(next_item_id(), 104);

    OutputCapture out;
    EXPECT_EQ(redo_step(), 0);
    EXPECT_EQ(get_iferr(), 1);
    set_iferr(0);
    EXPECT_EQ(undo_steps_run(5), 1);
    EXPECT_EQ(get_iferr(), 1);
    EXPECT_EQ(out.lines(),
              (std::vector<std::string>{"(W) no redo is possible.", "(W) no further undo is possible."}));
}

TEST_F(UndoTest, UnsavedChangesAreBookmarkedBeforeAStepBack) {
    ASSERT_EQ(undo_activate(1), 1);
    int id = line();
    undo_note_change(1);
    ASSERT_EQ(undo_step(), 1);
    EXPECT_TRUE(chain_ids().empty());
    ASSERT_EQ(redo_step(), 1);
    EXPECT_EQ(chain_ids(), std::vector<int>{id});
    // A change after a step back drops what could be redone.
    ASSERT_EQ(undo_step(), 1);
    line();
    undo_note_change(1);
    OutputCapture out;
    EXPECT_EQ(redo_step(), 0);
    EXPECT_EQ(out.lines(), std::vector<std::string>{"(W) no redo is possible."});
}

TEST_F(UndoTest, NoBookmarkWhilePausedOrUnchanged) {
    ASSERT_EQ(undo_activate(1), 1);
    const int writes = g_writes;
    line();
    undo_set_paused(1);
    undo_note_change(1);
    EXPECT_EQ(undo_bookmark_write(1), 0);
    EXPECT_EQ(undo_step(), 0);
    EXPECT_EQ(g_writes, writes);
    EXPECT_EQ(chain_ids().size(), 1u);  // the paused step changed nothing
    undo_set_paused(0);
    // Not noted as a change: nothing to bookmark.
    EXPECT_EQ(undo_bookmark_write(1), 0);
    EXPECT_EQ(g_writes, writes);
    undo_note_change(1);
    EXPECT_EQ(undo_bookmark_write(1), 1);
    EXPECT_EQ(g_writes, writes + 1);
}

TEST_F(UndoTest, OldestBookmarkDroppedPastTheLimit) {
    setenv("MAX_UNDO_LEVELS", "3", 1);
    ASSERT_EQ(undo_activate(1), 1);
    const std::string oldest = undo_bookmark_path(0);
    for (int k = 0; k < 3; ++k) {
        line(1, k);
        undo_note_change(1);
        ASSERT_EQ(undo_bookmark_write(1), 1);
    }
    EXPECT_EQ(undo_bookmark_count(), 3);
    EXPECT_EQ(undo_position(), 2);
    EXPECT_NE(access(oldest.c_str(), F_OK), 0);  // its file is gone
    // Two steps back reach the oldest kept state: one line.
    EXPECT_EQ(undo_steps_run(5), 2);
    EXPECT_EQ(chain_ids(), std::vector<int>{101});
}

TEST_F(UndoTest, ExcludedLayersAndParkedItemsAreLeftAlone) {
    int list[257];
    std::fill(list, list + 257, kEmptyLayerEntry);
    list[0] = 4;
    undo_skip_set(list);
    int kept = line(4);
    ASSERT_EQ(undo_activate(1), 1);
    line(1);
    int later_kept = line(4);
    int parked = line(1);
    ASSERT_TRUE(reserved_move(active_stack(), kForegroundIndex, 3, 1, kBufferIndex, -1));
    ASSERT_EQ(members(kBufferIndex), std::vector<int>{parked});
    undo_note_change(1);
    ASSERT_EQ(undo_step(), 1);
    EXPECT_EQ(chain_ids(), (std::vector<int>{kept, later_kept, parked}));
    EXPECT_EQ(members(kBufferIndex), std::vector<int>{parked});
    // The ids of the kept items are not given out again.
    EXPECT_EQ(next_item_id(), parked + 1);
}

// An item that undo leaves alone now but that a bookmark holds (its layer
// skipped, or the item parked, after the bookmark was written) stays once:
// the item in the model wins over the bookmark's copy, on a step back and
// on a step forward, and what the bookmark's other items say of it (index
// memberships, generic-dimension references) names that one item.
void UndoTest::left_alone_after_the_bookmark(Road road) {
    int list[257];
    std::fill(list, list + 257, kEmptyLayerEntry);
    int stays = line(6, 5);
    int other = line(1, 1);
    int status = 1;
    ASSERT_EQ(GenericIndexAddItem(10, "GROUP", item_find_by_id(stays), &status), 1);
    ItemRecord *refs[4] = {item_find_by_id(stays), nullptr, nullptr, nullptr};
    const int elements[4] = {0, 0, 0, 0}, modes[2] = {0, 0};
    const double pos[3] = {0, 0, 0}, values[7] = {0, 0, 0, 0, 0, 0, 0};
    int gdim = 0;
    ASSERT_EQ(add_gdim(1, refs, elements, pos, values, 1, 1.0, 0, 1023, 32769, modes, 0, 0, nullptr, &gdim), 1);
    ASSERT_EQ(undo_activate(1), 1);
    int later = line(3, 3);
    undo_note_change(1);
    ASSERT_EQ(undo_bookmark_write(1), 1);

    if (road == kSkippedLayer) {
        list[0] = 6;
        undo_skip_set(list);
    } else {
        ASSERT_TRUE(reserved_move_one(item_find_by_id(stays), kBufferIndex));
    }
    const ItemRecord *kept = item_find_by_id(stays);
    const size_t bytes = model_bytes_in_use();

    ASSERT_EQ(undo_step(), 1);
    EXPECT_EQ(chain_ids(), (std::vector<int>{stays, other, gdim}));
    EXPECT_EQ(gdim_reference(item_find_by_id(gdim), 0), kept);
    EXPECT_EQ(members(index_lookup("GROUP", 5, 0)), std::vector<int>{stays});
    EXPECT_EQ(item_index_name_count(kept), 1);
    if (road == kParked) {
        EXPECT_EQ(members(kBufferIndex), std::vector<int>{stays});
        EXPECT_EQ(members(kForegroundIndex), (std::vector<int>{other, gdim}));
    } else {
        EXPECT_EQ(members(kForegroundIndex), (std::vector<int>{stays, other, gdim}));
    }

    ASSERT_EQ(redo_step(), 1);
    EXPECT_EQ(chain_ids(), (std::vector<int>{stays, other, gdim, later}));
    EXPECT_EQ(item_find_by_id(stays), kept);
    EXPECT_EQ(model_bytes_in_use(), bytes);  // the same four items, no copy booked
    EXPECT_EQ(members(index_lookup("GROUP", 5, 0)), std::vector<int>{stays});
    EXPECT_EQ(next_item_id(), later + 1);
}

TEST_F(UndoTest, AnItemOnALayerSkippedLaterIsNotEnteredTwice) { left_alone_after_the_bookmark(kSkippedLayer); }

TEST_F(UndoTest, AnItemParkedLaterIsNotEnteredTwice) { left_alone_after_the_bookmark(kParked); }

// A bookmark written while a layer was skipped holds nothing of it. With the
// skip list emptied afterwards, a step that leaves such a bookmark and one
// that reaches it both leave that layer's items as they are: deleting them
// would lose them, for no bookmark between the two holds them.
TEST_F(UndoTest, LayersSkippedWhenABookmarkWasWrittenAreLeftAlone) {
    int list[257];
    std::fill(list, list + 257, kEmptyLayerEntry);
    ASSERT_EQ(undo_activate(1), 1);
    list[0] = 6;
    undo_skip_set(list);
    int skipped = line(6, 6);
    int first = line(1, 1);
    undo_note_change(1);
    ASSERT_EQ(undo_bookmark_write(1), 1);
    list[0] = kEmptyLayerEntry;
    undo_skip_set(list);
    const ItemRecord *kept = item_find_by_id(skipped);

    // Leaving the bookmark that skipped layer 6.
    ASSERT_EQ(undo_step(), 1);
    EXPECT_EQ(chain_ids(), std::vector<int>{skipped});
    ASSERT_EQ(redo_step(), 1);
    EXPECT_EQ(chain_ids(), (std::vector<int>{skipped, first}));
    EXPECT_EQ(item_find_by_id(skipped), kept);

    // Reaching it from a later bookmark that holds layer 6.
    int later = line(6, 7);
    int second = line(1, 2);
    undo_note_change(1);
    ASSERT_EQ(undo_bookmark_write(1), 1);
    ASSERT_EQ(undo_step(), 1);
    EXPECT_EQ(chain_ids(), (std::vector<int>{skipped, later, first}));
    EXPECT_EQ(x_of(later), 7.0);
    ASSERT_EQ(redo_step(), 1);
    EXPECT_EQ(chain_ids(), (std::vector<int>{skipped, later, first, second}));
    EXPECT_EQ(item_find_by_id(skipped), kept);
    EXPECT_EQ(next_item_id(), second + 1);
}

TEST_F(UndoTest, NamedIndexesComeBackWithTheSwitch) {
    std::vector<int> ids = lines(2);
    int status = 1;
    ASSERT_EQ(GenericIndexAddItem(10, "GROUP", item_find_by_id(ids[1]), &status), 1);
    ASSERT_EQ(undo_activate(1), 1);
    line();
    undo_note_change(1);
    ASSERT_EQ(undo_step(), 1);
    EXPECT_EQ(members(index_lookup("GROUP", 5, 0)), std::vector<int>{ids[1]});
    undo_set_indices(0);
    ASSERT_EQ(redo_step(), 1);
    EXPECT_EQ(index_lookup("GROUP", 5, 0)->count, 0);
    EXPECT_EQ(item_index_name_count(item_find_by_id(ids[1])), 0);
}

TEST_F(UndoTest, GenericDimensionReferencesAreRestored) {
    int target = line();
    ItemRecord *refs[4] = {item_find_by_id(target), nullptr, nullptr, nullptr};
    const int elements[4] = {0, 0, 0, 0}, modes[2] = {0, 0};
    const double pos[3] = {0, 0, 0}, values[7] = {0, 0, 0, 0, 0, 0, 0};
    int gdim = 0;
    ASSERT_EQ(add_gdim(1, refs, elements, pos, values, 1, 1.0, 0, 1023, 32769, modes, 0, 0, nullptr, &gdim), 1);
    ASSERT_EQ(undo_activate(1), 1);
    line();
    undo_note_change(1);
    ASSERT_EQ(undo_step(), 1);
    EXPECT_EQ(gdim_reference(item_find_by_id(gdim), 0), item_find_by_id(target));
}

TEST_F(UndoTest, MessagesWhenOffOrWithoutTheFileLayer) {
    OutputCapture out;
    EXPECT_EQ(undo_step(), 0);
    EXPECT_EQ(redo_step(), 0);
    EXPECT_EQ(undo_bookmark_write(1), 0);
    EXPECT_EQ(undo_bookmark_write(0), 0);
    EXPECT_EQ(out.lines(), (std::vector<std::string>{"(E) undo is not active.", "(E) undo is not active.",
                                                     "(E) undo is not active."}));
    out.clear();
    model_store_hooks().bookmark_write = nullptr;
    EXPECT_EQ(undo_activate(1), 0);
    EXPECT_EQ(out.lines(),
              std::vector<std::string>{"(E) undo bookmarks need the model-file layer, which is not available"});
    EXPECT_EQ(undo_step(), 0);  // undo stayed off
}

TEST_F(UndoTest, PausedMessageOnlyWithDebugging) {
    const std::string saved = getenv_text("UNDO_DEBUG");
    setenv("UNDO_DEBUG", "yes", 1);
    ASSERT_EQ(undo_activate(1), 1);
    undo_set_paused(1);
    OutputCapture out;
    EXPECT_EQ(undo_step(), 0);
    EXPECT_EQ(out.lines(), std::vector<std::string>{"(W) undo is paused."});
    if (saved.empty())
        unsetenv("UNDO_DEBUG");
    else
        setenv("UNDO_DEBUG", saved.c_str(), 1);
}

TEST_F(UndoTest, BookmarkFilesArePrivate) {
    ASSERT_EQ(undo_activate(1), 1);
    const std::string path = undo_bookmark_path(0);
    char expected[64];
    std::snprintf(expected, sizeof expected, "/u-bkmrk-0-1-%ld.mod", long(getpid()));
    ASSERT_GE(path.size(), std::strlen(expected));
    EXPECT_EQ(path.substr(path.size() - std::strlen(expected)), expected);
    struct stat file, folder;
    ASSERT_EQ(stat(path.c_str(), &file), 0);
    EXPECT_EQ(file.st_mode & 0777, 0600u);
    const std::string dir = path.substr(0, path.rfind('/'));
    ASSERT_EQ(stat(dir.c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    // Off removes the files; the reset removes the folder.
    ASSERT_EQ(undo_activate(0), 1);
    EXPECT_NE(access(path.c_str(), F_OK), 0);
    undo_reset_all();
    EXPECT_NE(access(dir.c_str(), F_OK), 0);
}

TEST_F(UndoTest, BookmarksAreModelFiles) {
    std::vector<int> ids = lines(3);
    ASSERT_EQ(undo_activate(1), 1);
    const std::string path = undo_bookmark_path(0);
    ItemRecord *first = nullptr;
    int total = 0, count = 0;
    ASSERT_EQ(model_file_load_items(path.c_str(), int(path.size()), 0, 0, 0, &first, &total, &count), 1);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(total, 3 * (20 + 60));
    double p[3];
    item_point(first->next->next, line_layout::point, p);
    EXPECT_EQ(p[0], 2.0);
    item_free(first, 0);
    char version[3];
    ASSERT_EQ(model_file_version(path.c_str(), version), 1);
    EXPECT_STREQ(version, "12");

    // A bookmark that is no longer a model file restores nothing and leaves
    // the model as it is.
    line(1, 9);
    undo_note_change(1);
    ASSERT_EQ(undo_bookmark_write(1), 1);
    std::FILE *f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(undo_step(), 0);
    EXPECT_EQ(chain_ids().size(), 4u);
}

TEST_F(UndoTest, EachWorkspaceHasItsOwnUndo) {
    ASSERT_EQ(undo_activate(1), 1);
    int two = 2;
    ASSERT_EQ(MUSTK_createStack(&two), 1);
    OutputCapture out;
    EXPECT_EQ(undo_step(), 0);
    EXPECT_EQ(out.lines(), std::vector<std::string>{"(E) undo is not active."});
    int one = 1;
    ASSERT_EQ(MUSTK_activateStack(&one), 1);
    EXPECT_EQ(undo_bookmark_count(), 1);
}

}  // namespace
