// The department table.
#include "game/core/department_facts.h"

#include <array>

#include "game/core/tool_bool.h"

namespace game {

namespace {

// The position in each of these name arrays is the item id and follows the matching enum in
// item_catalog.h, so new names go at the end. ItemName(VegetablesPanel, 2) gives "cabbage", which
// WantedImagePath turns into "Fruits/cabbage".
constexpr std::string_view kFruits[] = {"Tomato", "aubergine", "cabbage", "grape", "strawberry", "apple", "orange", "pear"};
constexpr std::string_view kDrinks[] = {"LanMeiZhi", "PingGuoZhi", "NengMengZhi", "KeLe", "QiShui",
                                        "ChengZhi", "ADMilk", "SuanNai", "Milk"};
// 6 to 11 are a second design of 0 to 5.
constexpr std::string_view kCommods[] = {"toothMug", "tootgBrush", "papers", "towel", "shampoo", "toothpaste",
                                         "toothMugA", "tootgBrushA", "papersA", "towelA", "shampooA", "toothpasteA"};
constexpr std::string_view kToys[] = {"Hippo", "Duck", "Rabbit", "Penguin", "Monkey"};
constexpr std::string_view kClothes[] = {"Clothes", "Shoes"};
// The spellings go into sprite paths unchanged: id 4 becomes "Sugars/Dount" on the list and
// "SucceedBuy/DountD" in the cart. A name and its picture files must change together.
constexpr std::string_view kSugars[] = {"Sugar", "Jelly", "Seeds", "Cake", "Dount", "Chocolata"};
constexpr std::string_view kFishes[] = {"PangXie", "Zhangyu", "BlueFish", "OceanHourse", "LittleFish"};

// Only cabbage, orange, grape and tomato have a bag picture, so only they are asked for, in this order.
constexpr int kFruitsOnLists[] = {2, 6, 3, 0};
constexpr int kDrinksOnLists[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr int kCommodsOnLists[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
// Toys and fishes share this list because both have five names; a sixth item in only one of them
// needs a list of its own.
constexpr int kFiveOnLists[] = {0, 1, 2, 3, 4};
constexpr int kClothesOnLists[] = {0, 1};
constexpr int kSugarsOnLists[] = {0, 1, 2, 3, 4, 5};
constexpr int kOnlyOne[] = {0};  // the cake and the burger: one item each

// Row order must match the GamePanel values, because FactsOf indexes by value and does not compare
// the panel column. The cake and the burger have no names, so ItemName returns an empty string for
// them and the catalog builds their paths by separate rules.
const std::array<DepartmentFacts, kDepartmentCount> kDepartments = {{
    {GamePanel::VegetablesPanel, "VegetableButton", 1226, "Fruits", kFruits, kFruitsOnLists, "Fruit",
     "isFruitCanClick", &ToolBool::isFruitCanClick},
    {GamePanel::DrinksPanel, "DrinksButton", 503, "Drinks", kDrinks, kDrinksOnLists, "Drink",
     "isDrinkCanClick", &ToolBool::isDrinkCanClick},
    {GamePanel::CommodityPanel, "CommodityButton", -141, "Commoditys", kCommods, kCommodsOnLists, "Commid",
     "isCommodityCanClick", &ToolBool::isCommodityCanClick},
    {GamePanel::ToysPanel, "TosyButton", -768, "Toys", kToys, kFiveOnLists, "Toy",
     "isToysCanClick", &ToolBool::isToysCanClick},
    {GamePanel::ClothesPanel, "ClothesButton", -1610, "Clothes", kClothes, kClothesOnLists, "Clothes",
     "isClothesCanClick", &ToolBool::isClothesCanClick},
    {GamePanel::SugarPanel, "SugarButton", 1618, "Sugars", kSugars, kSugarsOnLists, "Sugar",
     "isSugarCanClick", &ToolBool::isSugarCanClick},
    {GamePanel::CakePanel, "CakeButton", 787, "Cakes", {}, kOnlyOne, "Cake",
     "isCakeCanClick", &ToolBool::isCakeCanClick},
    {GamePanel::HamburgerPanel, "HamburgerButton", -71, "Hamburger", {}, kOnlyOne, "Haumber",
     "isHaumberCanClick", &ToolBool::isHaumberCanClick},
    {GamePanel::FishPanel, "FishButton", -1047, "Fishes", kFishes, kFiveOnLists, "Fish",
     "isFishCanClick", &ToolBool::isFishCanClick},
}};

}  // namespace

// The range check comes before the indexing, so a panel such as TakeWeightPanel (9) gives null
// instead of reading past the nine rows. The pointer refers to the static table and is not the
// caller's to free.
const DepartmentFacts* FactsOf(GamePanel department) {
    return IsDepartment(department) ? &kDepartments[static_cast<size_t>(department)] : nullptr;
}

std::span<const DepartmentFacts> AllDepartments() { return kDepartments; }

}  // namespace game
