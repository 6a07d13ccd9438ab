/*
 * Keeps both balances in static memory and copies them to the saved game on request. add_to_wallet
 * computes a saturated sum and passes it to write_wallet, which updates memory first and the store
 * only for Keep::stored.
 */
#include "common/wallet.h"

#include <cstdint>
#include <limits>

#include "common/save_keys.h"
#include "platform/core/engine.h"

namespace common {

namespace {

int& held(Coin coin) { return coin == Coin::money ? Wallet::moneys : Wallet::gold_parts; }

const save_keys::Key& key_of(Coin coin) {
    return coin == Coin::money ? save_keys::moneys_save : save_keys::goldparts_save;
}

}  // namespace

int saturating_add(int balance, int amount) {
    // Adding in 64 bits keeps the sum exact until it is clamped: 2147483647 + 1 becomes 2147483648
    // here and returns as 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(balance) + amount;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

int balance(Coin coin) { return held(coin); }

void write_wallet(Coin coin, int new_balance, Keep keep) {
    held(coin) = new_balance;
    if (keep == Keep::stored) engine::prefs().set_int(key_of(coin).name, new_balance);
}

void add_to_wallet(Coin coin, int amount, Keep keep) {
    write_wallet(coin, saturating_add(held(coin), amount), keep);
}

void store_wallet() {
    write_wallet(Coin::money, held(Coin::money), Keep::stored);
    write_wallet(Coin::gold_parts, held(Coin::gold_parts), Keep::stored);
}

}  // namespace common
