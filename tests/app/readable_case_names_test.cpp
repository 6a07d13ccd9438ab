// Every case of a parameterised test prints as a name, not as raw bytes that
// change from build to build (give its struct a PrintTo).

#include <gtest/gtest.h>

#include <string>

TEST(ReadableCaseNames, NoParameterPrintsAsRawBytes) {
    const ::testing::UnitTest& all = *::testing::UnitTest::GetInstance();
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const ::testing::TestInfo& test = *suite.GetTestInfo(t);
            const char* param = test.value_param();
            if (!param) continue;
            EXPECT_EQ(std::string(param).find("-byte object <"), std::string::npos)
                << suite.name() << "." << test.name() << " = " << param;
        }
    }
}
