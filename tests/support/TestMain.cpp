// The entry point of every test program.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // A death test runs its test again in a fresh process rather than forking this one: a fork copies only the
    // calling thread, and the threads of SDL and of the sanitizer runtime do not survive that. Set before the
    // command line is read, so --gtest_death_test_style still wins.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
