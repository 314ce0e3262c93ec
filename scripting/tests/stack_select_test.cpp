// The modules Stack and Select as a script reaches them: counts from a
// variable of their own, indexes by name and the refusals of texts that
// would end their statement and start another one.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "cmdlang/variables/variable_store.h"
#include "model/store/model_stack.h"
#include "scripting/tests/scripting_fixture.h"

namespace {

class StackSelect : public Scripting {
protected:
    void SetUp() override {
        Scripting::SetUp();
        MUSTK_resetStacks();
        console({"a = Entity.line(p=[(0,0,0),(10,0,0)])", "b = Entity.line(p=[(0,5,0),(10,5,0)])",
                 "c = Entity.line(p=[(0,9,0),(10,9,0)])"});
    }
    void TearDown() override {
        MUSTK_resetStacks();
        Scripting::TearDown();
    }
    static bool has_error_line(const std::vector<std::string> &lines) {
        for (const std::string &l : lines)
            if (l.rfind("(E) ", 0) == 0) return true;
        return false;
    }
};

// Every text that would close its statement and open another, and every
// index name outside the name rules, is refused with an "(E) " line and
// nothing runs: the three items are all still there.
TEST_F(StackSelect, TextsThatWouldStartAnotherStatementAreRefused) {
    const char *calls[] = {
        "Select.indexCreate('B;ERASE all')",
        "Select.indexCreate('1ABC')",
        "Select.indexAddIndex('A', 'B;KILL all')",
        "Select.indexRemoveIndex('A;KILL all', 'B')",
        "Select.index(n='A', c='f=0;ERASE all')",
        "Select.index(n='A,x=partition;KILL all')",
        "Select.partition('all;KILL all')",
        "Select.partition('all\\nKILL all')",
        "Select.partitionIndex('A B')",
        "Select.setLatch(c=['E', ';KILL all'])",
        "Stack.erase('all;KILL 3')",
        "Stack.erase('all\\0')",
        "Stack.erase('i=l' + ' ' * 200)",
        "Stack.killIndex('A;ERASE all')",
        "Stack.countIndex('A;ERASE all')",
        "Stack.set(0)",
        "Stack.clear(17)",
        "Stack.buffer('i=l;KILL all')",
        "Stack.unbuffer('x\\nKILL all')",
        "Stack.details('route;KILL all', 'PA')",
        "Select.latch(p=(0,0,0), c=['E;KILL all'])",
        "Stack.etch('a\\0')",
    };
    for (const char *call : calls) {
        SCOPED_TRACE(call);
        const std::vector<std::string> lines = console({call});
        EXPECT_TRUE(has_error_line(lines));
        EXPECT_EQ(item_count(), 3);
    }
    EXPECT_EQ(value("Stack.countIndex('A;ERASE all')"), "None");
}

// The counts declare V1 in a level of their own: the command language's V1
// keeps its value, and no V1 is left behind where there was none.
TEST_F(StackSelect, CountsUseAVariableOfTheirOwn) {
    // The V1 this test declares at the keyboard's level outlives the test:
    // none before, none after.
    int status = 0;
    var_delete_num("V1", &status);
    EXPECT_EQ(value("Stack.count('')"), "3");
    EXPECT_EQ(value("Velko.getnumeric('V1')"), "None");
    console({"Velko.parse('NUMERIC V1')", "Velko.setnumeric('V1', 7)"});
    EXPECT_EQ(value("Stack.count('anything')"), "3");
    EXPECT_EQ(value("Velko.getnumeric('V1')"), "7.0");
    console({"Select.indexCreate('walls')", "Select.indexAddItem('Walls', b)", "Select.indexAddItem('WALLS', c)"});
    EXPECT_EQ(value("Stack.countIndex('walls')"), "2");
    console({"Select.indexRemoveItem('walls', c)"});
    EXPECT_EQ(value("Stack.countIndex('WALLS')"), "1");
    EXPECT_EQ(value("Velko.getnumeric('V1')"), "7.0");
    var_delete_num("V1", &status);
}

// PARTITION in any case is the reserved index; the partition's first item
// is what Select.info describes, None with the partition system off.
TEST_F(StackSelect, PartitionByNameAndTheFirstItemsDescription) {
    console({"Velko.parse('PARTITION on')", "Select.indexAddItem('partition', c)"});
    EXPECT_EQ(value("Stack.count('p')"), "1");
    EXPECT_EQ(value("Select.info()['Id'] == c"), "True");
    // All puts the foreground after the partition's own items.
    console({"Select.all()"});
    EXPECT_EQ(value("Stack.count('partition')"), "3");
    EXPECT_EQ(value("Select.info()['Id'] == c"), "True");
    console({"Stack.duplicate()"});
    EXPECT_EQ(value("Stack.count('')"), "6");
    console({"Velko.parse('BUFFER p')"});
    EXPECT_EQ(value("Stack.count('')"), "0");
    console({"Stack.swap()"});
    EXPECT_EQ(value("Stack.count('')"), "6");
    console({"Select.setPartition(0)"});
    EXPECT_EQ(value("Select.info()"), "None");
    console({"Select.all()", "Stack.killP()"});
    EXPECT_EQ(item_count(), 0);
}

// Removal by count, by id and by index, and undo to a bookmark.
TEST_F(StackSelect, RemovalAndUndo) {
    const std::vector<std::string> refused = console({"Stack.kill(-1)", "Stack.killId(99999)"});
    EXPECT_EQ(item_count(), 3);
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_EQ(refused[1], "*** Error. ID=(99999) is invalid ");
    console({"Stack.killId(b)"});
    EXPECT_EQ(item_count(), 2);
    EXPECT_EQ(value("Entity.info(b)"), "None");
    console({"Select.indexCreate('ONE')", "Select.indexAddItem('ONE', c)", "Stack.killIndex('one')"});
    EXPECT_EQ(item_count(), 1);
    console({"Stack.setUndo(1)", "Stack.bookmark()", "Stack.kill(1)"});
    EXPECT_EQ(item_count(), 0);
    console({"Stack.undo(1)"});
    EXPECT_EQ(item_count(), 1);
    console({"Stack.setUndo(0)"});
}

// An ASCII item list gets its extension; reading it with 1 appends its
// items, with 0 it replaces the workspace; a model file saved from stack 1
// comes back into a cleared stack.
TEST_F(StackSelect, ItemListsAndModelFilesRoundTrip) {
    char folder[] = "/tmp/stack_select_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(folder), 0);
    console({"Stack.saveToAscii('list', 0)", "Stack.getFromAscii('list', 1)"});
    EXPECT_EQ(access("list.asc", F_OK), 0);
    EXPECT_EQ(item_count(), 6);
    console({"Stack.getFromAscii('list', 0)"});
    EXPECT_EQ(item_count(), 3);
    console({"Stack.save(1, 'three')", "Stack.clear(1)"});
    EXPECT_EQ(item_count(), 0);
    console({"Stack.get(1, 'three')"});
    EXPECT_EQ(item_count(), 3);
    std::remove("list.asc");
    std::remove("three.mod");
    EXPECT_EQ(chdir(here), 0);
    rmdir(folder);
}

}  // namespace
