// The item catalog: what each item id of each department is called, and the sprite paths
// (below "Sprites/", loaded through GetSprite) that show it on the list, in its game and in the cart.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "game/core/game_panel.h"

namespace game {

// Vegetables and fruit (department 0). Only Tomato, cabbage, grape and orange are ever asked for.
enum class FruitType : int { Tomato, aubergine, cabbage, grape, strawberry, apple, orange, pear };
// Drinks (department 1).
enum class DrinksType : int { LanMeiZhi, PingGuoZhi, NengMengZhi, KeLe, QiShui, ChengZhi, ADMilk, SuanNai, Milk };
// Daily goods (department 2); 6 to 11 are a second design of 0 to 5.
enum class CommodType : int {
    toothMug, tootgBrush, papers, towel, shampoo, toothpaste,
    toothMugA, tootgBrushA, papersA, towelA, shampooA, toothpasteA,
};
// Soft toys in the claw machine (department 3).
enum class ToyType : int { Hippo, Duck, Rabbit, Penguin, Monkey };
// Sweets (department 5).
enum class SugarType : int { Sugar, Jelly, Seeds, Cake, Dount, Chocolata };
// Sea creatures (department 8).
enum class FishType : int { PangXie, Zhangyu, BlueFish, OceanHourse, LittleFish };

// The picture that flies into the cart; a cake box also carries its decoration as its first child image.
struct BoughtPicture {
    std::string sprite;
    std::string decorationSprite;  // empty except for the cake
};

// The two cart images for a Model::chooseCar value; both take their sprite's own size.
struct CartSkin {
    std::string inside;   // "nei" picture
    std::string outside;  // "wai" picture
    bool moveOutside = false;       // the big cart's outside image sits at outsidePosition
    eng::Vec2 outsidePosition{};
};

// The catalog's rules. Every path is below "Sprites/".
class ItemCatalog {
public:
    // The item's name, which is also its sprite's file name ("KeLe", "Clothes"); empty when it has none.
    static std::string ItemName(GamePanel department, int id);
    // The icon on the list bar and the list panel; none (error logged) outside the departments or
    // for an id its department does not have.
    static std::optional<std::string> ListIconPath(GamePanel department, int id);
    // The wanted picture in a department game, for departments 0 to 5 and 8; the cake and the
    // burger have their own rules below. None for any other department or an id it does not have.
    static std::optional<std::string> WantedImagePath(GamePanel department, int id);
    // The bakery's wanted picture: "a cake", the same picture as the cake's list icon.
    static std::string CakeWantedImagePath();
    // The burger's three wanted ingredient images, in the order of the entry's parts.
    static std::vector<std::string> HamburgerWantedImagePaths(const std::vector<int>& parts);
    // A burger part seen from the side, as it lies in the burger.
    static std::string HamburgerFillingPath(int part);
    // The picture that flies into the cart; "Toys" (error logged) outside the departments.
    static BoughtPicture BoughtPicturePath(GamePanel department, int id, int cakeBoxId, int cakeDaiId);
    // The weighing station's bag of produce; none (error logged) for an id that has no bag.
    static std::optional<std::string> BagPicturePath(int fruitId);
    // The cart images for `chooseCar`; an unknown value gives the plain cart.
    static CartSkin CartSkinFor(int chooseCar);
};

}  // namespace game
