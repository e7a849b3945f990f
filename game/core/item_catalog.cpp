// The catalog's names and path rules.
#include "game/core/item_catalog.h"

#include "engine/base/log.h"
#include "game/core/department_facts.h"

namespace game {

namespace {

// Clothes pictures treat every id but 0 as shoes.
std::string clothesOrShoes(int id) { return id == 0 ? "Clothes" : "Shoes"; }

std::string pathNotFound() { return "没找到路径："; }

}  // namespace

// An empty result covers three cases: a value that is no department, an id outside the names, and
// the cake or burger, which have no names.
std::string ItemCatalog::ItemName(GamePanel department, int id) {
    const DepartmentFacts* facts = FactsOf(department);
    if (!facts || id < 0 || id >= static_cast<int>(facts->itemNames.size())) return {};
    return std::string(facts->itemNames[static_cast<size_t>(id)]);
}

// The cake and the burger need their own cases because WantedImagePath returns none for both. The
// other departments share its rule: DrinksPanel with id 3 gives "Drinks/KeLe".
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

// Departments 0 to 5 and 8 show the item's own picture from their sprite folder.
std::optional<std::string> ItemCatalog::WantedImagePath(GamePanel department, int id) {
    if (department == GamePanel::CakePanel || department == GamePanel::HamburgerPanel) return std::nullopt;
    std::string name = ItemName(department, id);
    if (name.empty()) return std::nullopt;
    // FactsOf cannot be null here: a non-empty name proves that the department has a row.
    return std::string(FactsOf(department)->spriteFolder) + "/" + name;
}

std::string ItemCatalog::CakeWantedImagePath() { return "Cakes/Cake0"; }

// One path per part in the given order, so {4, 0, 7} gives h4, h0 and h7. The part numbers are not
// range-checked.
std::vector<std::string> ItemCatalog::HamburgerWantedImagePaths(const std::vector<int>& parts) {
    std::vector<std::string> paths;
    for (int part : parts) paths.push_back("HumbareButtons/h" + std::to_string(part));
    return paths;
}

std::string ItemCatalog::HamburgerFillingPath(int part) { return "Hamburger/Filling" + std::to_string(part); }

// The name is looked up once for all departments, but only the vegetable, sugar and fish cases use
// it. The box and decoration ids matter only for the cake.
BoughtPicture ItemCatalog::BoughtPicturePath(GamePanel department, int id, int cakeBoxId, int cakeDaiId) {
    std::string name = ItemName(department, id);
    switch (department) {
        case GamePanel::VegetablesPanel:
        case GamePanel::SugarPanel: return {"SucceedBuy/" + name + "D", {}};
        case GamePanel::DrinksPanel:
        case GamePanel::CommodityPanel:
        // An id without a picture becomes an empty sprite path here, and nothing is logged.
        case GamePanel::ToysPanel: return {WantedImagePath(department, id).value_or(""), {}};
        case GamePanel::ClothesPanel: return {id == 0 ? "Clothes/ClothesBag" : "Clothes/ShoesBox", {}};
        case GamePanel::CakePanel: {
            // The chosen ids count from 0 but the picture files from 1: box 0 with decoration 2
            // gives "SucceedBuy/CakeBox1" and "SucceedBuy/aCakeDai3".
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

std::optional<std::string> ItemCatalog::BagPicturePath(int fruitId) {
    // An id outside the enumeration is a valid value of its int-based type and falls to the
    // default case. The four cases match kFruitsOnLists, so a fruit added to that list needs a bag
    // case here too.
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
    // Stays empty for 0 and unknown values, which gives the plain "nei" and "wai"; car 2 gives
    // "AD/purplenei" and "AD/purplewai".
    std::string prefix;
    switch (chooseCar) {
        case 1: prefix = "AD/yellow"; break;
        case 2: prefix = "AD/purple"; break;
        case 3: prefix = "AD/car"; break;
        default: break;
    }
    CartSkin skin{prefix + "nei", prefix + "wai"};
    // Only the big cart sets a position. For the others outsidePosition is just its zero default,
    // so check moveOutside before using it.
    if (chooseCar == 3) {
        skin.moveOutside = true;
        skin.outsidePosition = {-52, -21};
    }
    return skin;
}

}  // namespace game
