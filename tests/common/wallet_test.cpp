/*
 * Runs common::saturating_add over a table of sums: those that fit come out exact, and those past
 * either end of int stop there, so INT_MAX - 10 plus 3000 gives INT_MAX.
 */
#include <gtest/gtest.h>

#include <climits>

#include "common/wallet.h"

namespace {

struct AddCase {
    int balance, amount, expected;
};

TEST(Wallet, AddsAndSaturatesAtTheEndsOfInt) {
    const AddCase cases[] = {
        {100, 50, 150},
        {0, 0, 0},
        {INT_MAX - 10, 3, INT_MAX - 7},
        {INT_MAX - 10, 3000, INT_MAX},
        {INT_MAX, 1, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN + 1, -5, INT_MIN},
        {500, -200, 300},
    };
    for (const AddCase& c : cases) {
        const int balance = common::saturating_add(c.balance, c.amount);
        EXPECT_EQ(balance, c.expected) << c.balance << " + " << c.amount;
    }
}

}  // namespace
