// Libraries loaded on first use: a library that is there gives its entry
// points in the order the libraries were named; one that is missing fails
// the load with its name and the loader's reason, and keeps failing.
#include <gtest/gtest.h>

#include <string>

#include "platform/lazy_library.h"

TEST(LazyLibrary, LoadsOnceAndFindsEntryPointsInOrder) {
    LazyLibrary maths{"libm.so.6"};
    std::string why = "untouched";
    ASSERT_TRUE(maths.load(&why));
    EXPECT_EQ(why, "untouched");
    using Cos = double (*)(double);
    const Cos cosine = reinterpret_cast<Cos>(maths.symbol("cos"));
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
    EXPECT_TRUE(maths.load());
}

TEST(LazyLibrary, AMissingLibraryNamesItselfAndStaysMissing) {
    LazyLibrary missing{"libm.so.6", "libvelko-no-such-library.so.9"};
    std::string why;
    EXPECT_FALSE(missing.load(&why));
    EXPECT_NE(why.find("libvelko-no-such-library.so.9"), std::string::npos) << why;
    EXPECT_NE(why.find("could not be loaded"), std::string::npos) << why;
    std::string again;
    EXPECT_FALSE(missing.load(&again));
    EXPECT_EQ(again, why);
}

TEST(LazyLibraryDeathTest, AnEntryPointOfAMissingLibraryStopsTheProgram) {
    LazyLibrary missing{"libvelko-no-such-library.so.9"};
    EXPECT_DEATH(missing.symbol("cos"), "Entry point cos not found");
}
