#pragma once
// The player's wallet: money and gold parts. Balances are 32-bit ints that the
// store may hold at any value, so income, bonuses and pickups are added with
// saturation: a balance stops at the largest (or smallest) int instead of
// wrapping round. Every change of a balance goes through write_wallet.

namespace common {

struct Wallet {
    inline static int moneys = 0;
    inline static int gold_parts = 0;
};

enum class Coin { money, gold_parts };
// in_memory: the periodic wallet save stores it later; stored: written to the saved game at once.
enum class Keep { in_memory, stored };

int saturating_add(int balance, int amount);

// The balance of one coin.
int balance(Coin coin);
// The one place a balance changes.
void write_wallet(Coin coin, int new_balance, Keep keep);
// balance += amount (negative spends), held at the ends of int.
void add_to_wallet(Coin coin, int amount, Keep keep);
// Writes both balances to the saved game as they stand (the periodic and quit saves).
void store_wallet();

}  // namespace common
