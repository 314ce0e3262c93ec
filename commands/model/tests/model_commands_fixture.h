// Shared set-up of the model commands' tests: the main grammar's clean
// state, empty model stacks, the creation and model families attached, and
// the kernel arrays released after each test.
#pragma once

#include "cmdlang/tests/grammar_fixture.h"
#include "commands/creation/creation_attach.h"
#include "commands/model/modelcmds_attach.h"
#include "kernel/containers/arrays.h"
#include "model/store/model_stack.h"

class ModelCommandsTest : public GrammarTest {
protected:
    void SetUp() override {
        GrammarTest::SetUp();
        MUSTK_resetStacks();
        creation_attach();
        modelcmds_attach();
    }
    void TearDown() override {
        MUSTK_resetStacks();
        int all = -1;
        mafree(&all);
        GrammarTest::TearDown();
    }
};
