#pragma once

#include "engine/scene/reflection/describe.h"
#include "foundation/data/records.h"

/// The ways in which a locked thing can be had. Only the names are ever compared.
enum class UnlockKind { None = 0, Coin = 1, WatchAd = 3, CoinAndWatchAd = 5, Gift = 7 };
BOOST_DESCRIBE_ENUM(UnlockKind, None, Coin, WatchAd, CoinAndWatchAd, Gift)

/// What a locked thing costs that has no record in the game data.
struct UnLockItemRecord {
    int money = 0;
    UnlockKind unlockType = UnlockKind::None;

    DESCRIBE_RECORD(UnLockItemRecord, money, unlockType)
};

/// The name of a kind: a text, or the key of a record. A missing record has the empty name.
struct UnlockKindName {
    UnlockKindName(const char* name) : text(name) {}
    UnlockKindName(std::string name) : text(std::move(name)) {}
    UnlockKindName(const std::shared_ptr<UnlockTypeRecord>& record) : text(record ? record->Key() : "") {}

    std::string text;
};
