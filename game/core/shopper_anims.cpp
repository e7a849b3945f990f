// Names of the shopper's actions and the scripted scenes.
#include "game/core/shopper_anims.h"

#include <array>
#include <string_view>

namespace game {

namespace {
// Indexed by the numeric value of PlayerAnim, so the order here must follow the enum:
// Ce_TakeInDoor is 7 and sits in the eighth place.
constexpr std::array<std::string_view, 9> kPlayerAnimNames = {
    "Zheng_Hello",  "Zheng_Idle",       "Zheng_RunDown", "Zheng_ChooseRight_Happy", "Zheng_CompleteCake",
    "Zheng_TurnHead", "Ce_TakeBuyingCar", "Ce_TakeInDoor", "Ce_Idle"};
}  // namespace

// A value outside the table comes back as its number: 9 gives "9", and -1 becomes a huge size_t,
// fails the bound and gives "-1".
std::string PlayerAnimName(PlayerAnim anim) {
    auto i = static_cast<size_t>(anim);
    return i < kPlayerAnimNames.size() ? std::string(kPlayerAnimNames[i]) : std::to_string(static_cast<int>(anim));
}

std::string ScenceAnimName(ScenceAnim anim) {
    switch (anim) {
        case ScenceAnim::InToGame: return "InToGame";
        case ScenceAnim::ShoppingCarShakeScale: return "ShoppingCarShakeScale";
    }
    return std::to_string(static_cast<int>(anim));
}

}  // namespace game
