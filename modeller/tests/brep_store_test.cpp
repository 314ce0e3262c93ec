// The record store: id arithmetic across blocks, lookups through each
// definition's own index of blocks, last-freed-first reuse, what a kill frees and keeps, and
// refusal of freed records.
#include <gtest/gtest.h>

#include "modeller/tests/solid_fixture.h"
#include "modeller/ufo_instances.h"

namespace {

using StoreTest = SolidTest;

TEST_F(StoreTest, IdsFollowBlocksAndLookupsFindOnlyExactIds) {
    BrepShell *s = brep_new_shell(def);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->id, 1);
    for (int i = 2; i <= 5; ++i) EXPECT_EQ(brep_new_shell(def)->id, i);
    EXPECT_EQ(def->block_count[kShellKind], 2);
    for (int i = 1; i <= 192; ++i) ASSERT_EQ(brep_new_edge(s, def)->id, i);
    EXPECT_EQ(def->block_count[kEdgeKind], 3);
    for (int id : {1, 64, 65, 128, 129, 192}) {
        BrepEdge *e = brep_find_edge(def, id);
        ASSERT_NE(e, nullptr) << id;
        EXPECT_EQ(e->id, id);
    }
    EXPECT_EQ(brep_find_edge(def, 0), nullptr);
    EXPECT_EQ(brep_find_edge(def, 193), nullptr);
    EXPECT_EQ(brep_find_edge(def, -5), nullptr);
    ASSERT_EQ(brep_kill_edge(70, nullptr, s, def), 1);
    EXPECT_EQ(brep_find_edge(def, 70), nullptr);
    ASSERT_NE(brep_find_edge(def, -70), nullptr);
    // The shell's edge list skips the freed edge.
    EXPECT_EQ(brep_find_edge(def, 69)->next, 71);
    EXPECT_EQ(brep_find_edge(def, 71)->prev, 69);
}

// A lookup goes through the definition's own index of blocks: in a block
// copy every id finds the copy's record, never the source's.
TEST_F(StoreTest, ACopyFindsItsOwnRecordsInEveryBlock) {
    BrepShell *s = brep_new_shell(def);
    for (int i = 1; i <= 64 * 9; ++i) ASSERT_NE(brep_new_vertex(s, def), nullptr);
    SolidDefinition *copy = nullptr;
    ASSERT_EQ(solid_definition_copy(def, &copy), 1);
    for (int id = 1; id <= 64 * 9; id += 37) {
        BrepVertex *mine = brep_find_vertex(def, id), *theirs = brep_find_vertex(copy, id);
        ASSERT_NE(theirs, nullptr) << id;
        EXPECT_EQ(theirs->id, id);
        EXPECT_NE(theirs, mine) << id;
    }
    solid_definition_free(copy);
}

TEST_F(StoreTest, FreedSlotsAreReusedLastFreedFirst) {
    BrepShell *s = brep_new_shell(def);
    for (int i = 0; i < 5; ++i) brep_new_vertex(s, def);
    for (int id : {2, 4, 3}) ASSERT_EQ(brep_kill_vertex(id, nullptr, s, def), 1);
    EXPECT_EQ(brep_new_vertex(s, def)->id, 3);
    EXPECT_EQ(brep_new_vertex(s, def)->id, 4);
    EXPECT_EQ(brep_new_vertex(s, def)->id, 2);
    EXPECT_EQ(brep_new_vertex(s, def)->id, 6);
    // The reused ids join the tail of the list.
    EXPECT_EQ(s->last_vertex, 6);
    EXPECT_EQ(s->first_vertex, 1);
}

TEST_F(StoreTest, KillingAFaceFreesItsGeometryAndKeepsItsTagUntilReuse) {
    BrepShell *s = brep_new_shell(def);
    BrepFace *f = brep_new_face(s, def);
    EXPECT_EQ(s->first_face, f->id);
    EXPECT_EQ(s->last_face, f->id);
    EXPECT_EQ(f->prev, 0);
    const double p[3] = {1, 2, 3};
    f->normal = brep_new_geometry_at(def, p)->id;
    f->box_min = brep_new_geometry_at(def, p)->id;
    f->box_max = brep_new_geometry_at(def, p)->id;
    f->tag = 7;
    ASSERT_EQ(brep_kill_face(f->id, f, s, def), 1);
    EXPECT_EQ(s->first_face, 0);
    EXPECT_EQ(s->last_face, 0);
    EXPECT_EQ(f->tag, 7);
    for (int g = 1; g <= 3; ++g) EXPECT_EQ(brep_find_geometry(def, g), nullptr) << g;
    EXPECT_EQ(brep_new_geometry(def)->id, 1);  // the normal went last
    EXPECT_EQ(brep_new_geometry(def)->id, 3);
    BrepFace *again = brep_new_face(s, def);
    EXPECT_EQ(again->id, 1);
    EXPECT_EQ(again->tag, 0);
}

TEST_F(StoreTest, AKillOfAFreedRecordFailsWithoutTouchingTheFreeList) {
    BrepShell *s = brep_new_shell(def);
    BrepVertex *v = brep_new_vertex(s, def);
    brep_new_vertex(s, def);
    ASSERT_EQ(brep_kill_vertex(0, v, s, def), 1);
    const int32_t head = def->free_head[kVertexKind];
    EXPECT_EQ(brep_kill_vertex(0, v, s, def), 0);
    EXPECT_EQ(brep_kill_vertex(1, nullptr, s, def), 0);
    EXPECT_EQ(def->free_head[kVertexKind], head);
    EXPECT_NE(capture.text().find("Error - failed to find address"), std::string::npos);
    EXPECT_EQ(brep_new_vertex(s, def)->id, 1);
}

}  // namespace
