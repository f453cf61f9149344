#pragma once
// The four expensive cars that the purchase points (IAP_Buy) and the purchase panel (IAP_Save_Show)
// sell, and the look of a buy button once its car is owned.
#include "platform/core/Math.h"

#include <string_view>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace caroffer {

struct Offer {
    std::string_view key;  // stored key, shared with StoreSystem; present means owned
    int price;             // coins, as in the store
};
// In the order the owned cars are restored: Bugat, Rols, Buggy, Ferar (stored as "Ferr").
inline constexpr Offer kBugat{"Bugat", 1500000};
inline constexpr Offer kRols{"Rols", 1000000};
inline constexpr Offer kBuggy{"Buggy", 800000};
inline constexpr Offer kFerar{"Ferr", 1500000};

inline constexpr float kNoMoneySeconds = 2;  // how long the not-enough-coins notice stays up
inline constexpr engine::Color kUnlockedColor{0.5509758f, 0.7924528f, 0, 1};
inline constexpr std::string_view kUnlockedLabel = "UNLOCKED";

// The bought look of a buy button: not pressable any more, its image tinted green.
void LockBought(engine::Button& button);

}  // namespace caroffer
