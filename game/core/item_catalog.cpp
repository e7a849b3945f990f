// The catalog's names and path rules.
#include "game/core/item_catalog.h"

#include <array>
#include <string_view>

#include "engine/base/log.h"

namespace game {

namespace {

// In these tables an item's id is its index, so reordering or inserting entries changes which item
// an id means and which picture it loads.
constexpr std::array<std::string_view, 8> kFruits = {"Tomato", "aubergine", "cabbage", "grape",
                                                     "strawberry", "apple", "orange", "pear"};
constexpr std::array<std::string_view, 9> kDrinks = {"LanMeiZhi", "PingGuoZhi", "NengMengZhi", "KeLe", "QiShui",
                                                     "ChengZhi", "ADMilk", "SuanNai", "Milk"};
// The second six repeat the first six with an "A" suffix, so id 6 is the variant of id 0.
constexpr std::array<std::string_view, 12> kCommods = {"toothMug", "tootgBrush", "papers", "towel",
                                                       "shampoo", "toothpaste", "toothMugA", "tootgBrushA",
                                                       "papersA", "towelA", "shampooA", "toothpasteA"};
constexpr std::array<std::string_view, 5> kToys = {"Hippo", "Duck", "Rabbit", "Penguin", "Monkey"};
constexpr std::array<std::string_view, 2> kClothes = {"Clothes", "Shoes"};
constexpr std::array<std::string_view, 6> kSugars = {"Sugar", "Jelly", "Seeds", "Cake", "Dount", "Chocolata"};
constexpr std::array<std::string_view, 5> kFishes = {"PangXie", "Zhangyu", "BlueFish", "OceanHourse", "LittleFish"};

// The table's length is taken from its type, so the range check follows when entries are added. An
// id outside the table gives an empty string, which callers read as "no such item".
template <size_t N>
std::string nameIn(const std::array<std::string_view, N>& names, int id) {
    if (id < 0 || id >= static_cast<int>(N)) return {};
    return std::string(names[static_cast<size_t>(id)]);
}

// Clothes pictures treat every id but 0 as shoes.
std::string clothesOrShoes(int id) { return id == 0 ? "Clothes" : "Shoes"; }

// The text means "path not found:".
std::string pathNotFound() { return "没找到路径："; }

}  // namespace

// Cakes and hamburgers have no name table and fall to the default, as do the panels that are not
// departments.
std::string ItemCatalog::ItemName(GamePanel department, int id) {
    switch (department) {
        case GamePanel::VegetablesPanel: return nameIn(kFruits, id);
        case GamePanel::DrinksPanel: return nameIn(kDrinks, id);
        case GamePanel::CommodityPanel: return nameIn(kCommods, id);
        case GamePanel::ToysPanel: return nameIn(kToys, id);
        case GamePanel::ClothesPanel: return nameIn(kClothes, id);
        case GamePanel::SugarPanel: return nameIn(kSugars, id);
        case GamePanel::FishPanel: return nameIn(kFishes, id);
        default: return {};
    }
}

// Three departments are answered before the general rule: clothes accept every id, cakes are
// numbered, and the hamburger has one icon whatever its id. The rest share the wanted picture, so
// drink 3 gives "Drinks/KeLe".
std::optional<std::string> ItemCatalog::ListIconPath(GamePanel department, int id) {
    switch (department) {
        case GamePanel::ClothesPanel: return "Clothes/" + clothesOrShoes(id);
        case GamePanel::CakePanel: return "Cakes/Cake" + std::to_string(id);
        case GamePanel::HamburgerPanel: return "Hamburger";
        default:
            if (auto wanted = WantedImagePath(department, id)) return wanted;
            eng::log::error(pathNotFound() + GamePanelName(department));
            return std::nullopt;
    }
}

std::optional<std::string> ItemCatalog::WantedImagePath(GamePanel department, int id) {
    std::string name = ItemName(department, id);
    // This also turns away cakes and hamburgers, whose names are always empty; their wanted
    // pictures come from the two methods below. Clothes with id 2 give nothing here, though
    // ListIconPath still shows shoes.
    if (name.empty()) return std::nullopt;
    switch (department) {
        case GamePanel::VegetablesPanel: return "Fruits/" + name;
        case GamePanel::DrinksPanel: return "Drinks/" + name;
        case GamePanel::CommodityPanel: return "Commoditys/" + name;
        case GamePanel::ToysPanel: return "Toys/" + name;
        case GamePanel::ClothesPanel: return "Clothes/" + name;
        case GamePanel::SugarPanel: return "Sugars/" + name;
        case GamePanel::FishPanel: return "Fishes/" + name;
        default: return std::nullopt;
    }
}

std::string ItemCatalog::CakeWantedImagePath(int cakeIndex) { return "Cakes/Cake" + std::to_string(cakeIndex); }

// One path per part, in the order given and with repeats kept: {2, 0, 2} gives h2, h0, h2. An
// empty list gives an empty result.
std::vector<std::string> ItemCatalog::HamburgerWantedImagePaths(const std::vector<int>& parts) {
    std::vector<std::string> paths;
    for (int part : parts) paths.push_back("HumbareButtons/h" + std::to_string(part));
    return paths;
}

// The last two ids matter for cakes only, and only cakes fill the second picture; elsewhere it
// stays empty.
BoughtPicture ItemCatalog::BoughtPicturePath(GamePanel department, int id, int cakeBoxId, int cakeDaiId) {
    std::string name = ItemName(department, id);
    switch (department) {
        case GamePanel::VegetablesPanel:
        // Bought fruit and sugar have pictures of their own with a "D" suffix: fruit 0 is
        // "SucceedBuy/TomatoD".
        case GamePanel::SugarPanel: return {"SucceedBuy/" + name + "D", {}};
        case GamePanel::DrinksPanel:
        case GamePanel::CommodityPanel:
        // These three reuse the wanted picture; an unknown id gives an empty path instead of an
        // error.
        case GamePanel::ToysPanel: return {WantedImagePath(department, id).value_or(""), {}};
        case GamePanel::ClothesPanel: return {id == 0 ? "Clothes/ClothesBag" : "Clothes/ShoesBox", {}};
        case GamePanel::CakePanel: {
            // Ids count from 0 but the picture names from 1: box 0 with dai 2 gives "CakeBox1" and
            // "aCakeDai3". CakeWantedImagePath adds no such offset.
            BoughtPicture cake{"SucceedBuy/CakeBox" + std::to_string(cakeBoxId + 1),
                               "SucceedBuy/aCakeDai" + std::to_string(cakeDaiId + 1)};
            eng::log::message("蛋糕路径：" + cake.sprite);
            return cake;
        }
        case GamePanel::HamburgerPanel: return {"SucceedBuy/haumgerD", {}};
        case GamePanel::FishPanel: return {"SucceedBuy/" + name, {}};
        default:
            eng::log::error(pathNotFound());
            return {"Toys", {}};
    }
}

// Only four fruits have a bagged picture. Any other id is logged, with a text saying that a
// picture not yet made was drawn at random, and gives nullopt, so callers must check the result.
std::optional<std::string> ItemCatalog::BagPicturePath(int fruitId) {
    switch (static_cast<FruitType>(fruitId)) {
        case FruitType::Tomato: return "Fruits/daizhuangxihongshi";
        case FruitType::cabbage: return "Fruits/daizhuangbaicai";
        case FruitType::grape: return "Fruits/daizhuangputao";
        case FruitType::orange: return "Fruits/daizhuangchengzi";
        default:
            eng::log::error("随机到了没有做的图！" + std::to_string(fruitId));
            return std::nullopt;
    }
}

CartSkin ItemCatalog::CartSkinFor(int chooseCar) {
    std::string prefix;
    switch (chooseCar) {
        case 1: prefix = "AD/yellow"; break;
        case 2: prefix = "AD/purple"; break;
        case 3: prefix = "AD/car"; break;
        default: break;
    }
    // Both pictures share the prefix: car 1 gives "AD/yellownei" and "AD/yellowwai". A number
    // outside 1 to 3 leaves the prefix empty and gives plain "nei" and "wai".
    CartSkin skin{prefix + "nei", prefix + "wai"};
    // Only skin 3 asks for its outside picture to be moved; for the others outsidePosition is not
    // set here.
    if (chooseCar == 3) {
        skin.moveOutside = true;
        skin.outsidePosition = {-52, -21};
    }
    return skin;
}

}  // namespace game
