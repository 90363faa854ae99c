// Libraries opened while the game runs: what binds, and what a missing library or function says.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/SharedLibrary.h"

namespace bw::test {
namespace {

// The list of functions is written once and expanded twice in each table, first to declare the
// pointers and then to bind them, so the two cannot drift apart.
#define MATH_FUNCTIONS(X) X(cos)

struct MathFunctions {
    static constexpr const char* kLibrary = "libm.so.6";
    MATH_FUNCTIONS(BW_LIBRARY_FUNCTION)
    static void BindAll(SharedLibrary& library, MathFunctions& functions) { MATH_FUNCTIONS(BW_LIBRARY_BIND) }
};

// The function list is the same as in the working table, so a failure to bind can come only from
// the library name.
struct AbsentFunctions {
    static constexpr const char* kLibrary = "libbreakwater-absent.so.1";
    MATH_FUNCTIONS(BW_LIBRARY_FUNCTION)
    static void BindAll(SharedLibrary& library, AbsentFunctions& functions) {
        MATH_FUNCTIONS(BW_LIBRARY_BIND)
    }
};

// The second call must return the same pointer, so callers may keep it and ask again freely.
TEST(SharedLibraryTest, BindsATableOnceAndCallsThroughIt) {
    std::string error;
    const MathFunctions* math = BindLibrary<MathFunctions>(error);
    ASSERT_NE(math, nullptr) << error;
    EXPECT_DOUBLE_EQ(math->cos(0.0), 1.0);
    EXPECT_EQ(BindLibrary<MathFunctions>(error), math) << "bound once for the process";
}

// The message has to carry both the library's name and the loader's own reason.
TEST(SharedLibraryTest, AMissingLibraryGivesNoTableAndSaysWhichAndWhy) {
    std::string error;
    EXPECT_EQ(BindLibrary<AbsentFunctions>(error), nullptr);
    EXPECT_NE(error.find("libbreakwater-absent.so.1"), std::string::npos) << error;
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

// A failed Bind leaves its pointer null and does not stop the next one. The error still names the
// missing function after "sin" has bound, so callers can bind a whole table first and check once
// at the end.
TEST(SharedLibraryTest, AMissingFunctionIsNamedAndLeftUnbound) {
    SharedLibrary math("libm.so.6");
    double (*absent)(double) = nullptr;
    double (*present)(double) = nullptr;
    math.Bind(absent, "breakwater_no_such_function");
    math.Bind(present, "sin");
    EXPECT_EQ(absent, nullptr);
    EXPECT_NE(present, nullptr) << "later functions still bind";
    EXPECT_EQ(math.Error(), "libm.so.6 has no breakwater_no_such_function");
}

}  // namespace
}  // namespace bw::test
