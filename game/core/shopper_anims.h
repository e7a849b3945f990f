// The shopper's named actions and the visit's scripted scenes, shared by the hub, the panels and the
// shop floor that plays them.
#pragma once

#include <string>

namespace game {

// The shopper's actions; names starting with Zheng_ play in the front view, Ce_ in the side view.
enum class PlayerAnim : int {
    Zheng_Hello = 0,
    Zheng_Idle = 1,
    Zheng_RunDown = 2,
    Zheng_ChooseRight_Happy = 3,
    Zheng_CompleteCake = 4,
    Zheng_TurnHead = 5,
    Ce_TakeBuyingCar = 6,
    Ce_TakeInDoor = 7,
    Ce_Idle = 8,
};

// The scripted scenes of a visit.
enum class ScenceAnim : int { InToGame = 0, ShoppingCarShakeScale = 1 };

std::string PlayerAnimName(PlayerAnim anim);
std::string ScenceAnimName(ScenceAnim anim);

}  // namespace game
