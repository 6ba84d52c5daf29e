/*
 * Runs playMonkey(20, seed) for four fixed seeds and requires each run to report at least one
 * dish.
 */
#include "support/Monkey.h"

#include <gtest/gtest.h>

namespace wok::test {
namespace {

struct MonkeyTest : testing::TestWithParam<int> {};

TEST_P(MonkeyTest, AToddlerCannotBreakTheGame) { EXPECT_GT(playMonkey(20, GetParam()).dishes, 0); }

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyTest, testing::Values(1, 2, 3, 4));

} // namespace
} // namespace wok::test
