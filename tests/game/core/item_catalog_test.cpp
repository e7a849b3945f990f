// The catalog's path rules in each place, and the messages of the paths it cannot make.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/core/get_sprite.h"
#include "game/core/item_catalog.h"
#include "tests/game/core/core_fixture.h"
#include "tests/game/core/list_items.h"

namespace game::test {
namespace {

using ItemCatalogTest = CoreTest;

// One item and the sprite path expected for it in each place. An id means something only together
// with its department, because each department numbers its own items.
struct ItemCase {
    GamePanel department;
    int id;
    const char* listIcon;
    const char* wanted;  // null: none by the plain rule (the cake and burger have their own)
    const char* bought;
};

// One or more items of every department, including the names the sprites spell oddly.
const ItemCase kItems[] = {
    {GamePanel::VegetablesPanel, static_cast<int>(FruitType::Tomato), "Fruits/Tomato", "Fruits/Tomato", "SucceedBuy/TomatoD"},
    {GamePanel::VegetablesPanel, static_cast<int>(FruitType::orange), "Fruits/orange", "Fruits/orange", "SucceedBuy/orangeD"},
    {GamePanel::DrinksPanel, static_cast<int>(DrinksType::NengMengZhi), "Drinks/NengMengZhi", "Drinks/NengMengZhi", "Drinks/NengMengZhi"},
    {GamePanel::DrinksPanel, static_cast<int>(DrinksType::Milk), "Drinks/Milk", "Drinks/Milk", "Drinks/Milk"},
    {GamePanel::CommodityPanel, static_cast<int>(CommodType::tootgBrush), "Commoditys/tootgBrush", "Commoditys/tootgBrush", "Commoditys/tootgBrush"},
    {GamePanel::CommodityPanel, static_cast<int>(CommodType::toothpasteA), "Commoditys/toothpasteA", "Commoditys/toothpasteA", "Commoditys/toothpasteA"},
    {GamePanel::ToysPanel, static_cast<int>(ToyType::Monkey), "Toys/Monkey", "Toys/Monkey", "Toys/Monkey"},
    {GamePanel::ClothesPanel, 0, "Clothes/Clothes", "Clothes/Clothes", "Clothes/ClothesBag"},
    {GamePanel::ClothesPanel, 1, "Clothes/Shoes", "Clothes/Shoes", "Clothes/ShoesBox"},
    {GamePanel::ClothesPanel, 5, "Clothes/Shoes", nullptr, "Clothes/ShoesBox"},  // icon and bag: any id but 0 is shoes
    {GamePanel::SugarPanel, static_cast<int>(SugarType::Dount), "Sugars/Dount", "Sugars/Dount", "SucceedBuy/DountD"},
    {GamePanel::SugarPanel, static_cast<int>(SugarType::Chocolata), "Sugars/Chocolata", "Sugars/Chocolata", "SucceedBuy/ChocolataD"},
    {GamePanel::HamburgerPanel, 0, "Hamburger", nullptr, "SucceedBuy/haumgerD"},
    {GamePanel::FishPanel, static_cast<int>(FishType::OceanHourse), "Fishes/OceanHourse", "Fishes/OceanHourse", "SucceedBuy/OceanHourse"},
    {GamePanel::FishPanel, static_cast<int>(FishType::PangXie), "Fishes/PangXie", "Fishes/PangXie", "SucceedBuy/PangXie"},
};

TEST_F(ItemCatalogTest, EachPlaceShowsTheItemByItsRule) {
    for (const ItemCase& c : kItems) {
        SCOPED_TRACE(GamePanelName(c.department) + " " + std::to_string(c.id));
        EXPECT_EQ(ItemCatalog::ListIconPath(c.department, c.id), std::optional<std::string>(c.listIcon));
        // The null is turned into nullopt by hand, since building a std::string from a null
        // pointer is undefined.
        std::optional<std::string> wanted = c.wanted ? std::optional<std::string>(c.wanted) : std::nullopt;
        EXPECT_EQ(ItemCatalog::WantedImagePath(c.department, c.id), wanted);
        // The last two arguments stay 0 for these items, and no decoration may come back; the cake
        // test below shows a case where one does.
        BoughtPicture bought = ItemCatalog::BoughtPicturePath(c.department, c.id, 0, 0);
        EXPECT_EQ(bought.sprite, c.bought);
        EXPECT_EQ(bought.decorationSprite, "");
    }
    // Having no wanted image is a normal answer: shoes with id 5 and the burger give nullopt
    // above, yet nothing may be logged as an error.
    EXPECT_TRUE(driver->logLines(eng::log::Level::Error).empty());
}

// Every item a list may ask for has a list icon and a picture for the cart that exist, and no two
// items of a department share an icon, so the child always sees which item is wanted.
TEST_F(ItemCatalogTest, EveryItemAListMayAskForHasItsOwnIconAndPictures) {
    // The loop number serves both as the GamePanel value and as the index into kAllowedItems, so
    // the departments must be the first panels in the enum and the lists must stand in the same
    // order.
    for (size_t d = 0; d < kDepartmentCount; ++d) {
        GamePanel department = static_cast<GamePanel>(d);
        // Made anew for each department, because an icon has to be unique only among the items it
        // can be confused with.
        std::set<std::string> icons;
        for (int id : kAllowedItems[d]) {
            SCOPED_TRACE(GamePanelName(department) + " " + std::to_string(id));
            std::optional<std::string> icon = ItemCatalog::ListIconPath(department, id);
            // Must stop the test here, as the lines below dereference the icon.
            ASSERT_TRUE(icon.has_value());
            // Fetching the sprite proves that the picture exists; a path made correctly by the
            // rule could still point at nothing.
            EXPECT_NE(GetSprite::GetTheSprite(*icon), nullptr) << *icon;
            EXPECT_TRUE(icons.insert(*icon).second) << *icon << " twice";
            std::string bought = ItemCatalog::BoughtPicturePath(department, id, 0, 0).sprite;
            EXPECT_NE(GetSprite::GetTheSprite(bought), nullptr) << bought;
            // An item without a plain wanted image is passed over here; the cake's and the
            // burger's own functions are covered by the two tests that follow.
            if (std::optional<std::string> wanted = ItemCatalog::WantedImagePath(department, id))
                EXPECT_NE(GetSprite::GetTheSprite(*wanted), nullptr) << *wanted;
        }
    }
    EXPECT_TRUE(driver->logLines(eng::log::Level::Error).empty());
}

TEST_F(ItemCatalogTest, TheCakeShowsCakeZeroOnTheListAndItsChosenBoxInTheCart) {
    EXPECT_EQ(ItemCatalog::ListIconPath(GamePanel::CakePanel, 0), std::optional<std::string>("Cakes/Cake0"));
    EXPECT_EQ(ItemCatalog::CakeWantedImagePath(), "Cakes/Cake0");
    // With 0 and 1 as the last arguments the box is number 1 but its decoration is number 2, so
    // the two sprite names do not share one number.
    BoughtPicture box = ItemCatalog::BoughtPicturePath(GamePanel::CakePanel, 0, 0, 1);
    EXPECT_EQ(box.sprite, "SucceedBuy/CakeBox1");
    EXPECT_EQ(box.decorationSprite, "SucceedBuy/aCakeDai2");
    EXPECT_TRUE(driver->logged("蛋糕路径：SucceedBuy/CakeBox1"));
}

TEST_F(ItemCatalogTest, TheBurgerWantsItsIngredientsInTheOrderDrawn) {
    // The numbers are neither sorted nor consecutive, so a result that was reordered or counted up
    // from zero would fail; 5 must come first, as "h5".
    EXPECT_EQ(ItemCatalog::HamburgerWantedImagePaths({5, 0, 7}),
              (std::vector<std::string>{"HumbareButtons/h5", "HumbareButtons/h0", "HumbareButtons/h7"}));
}

TEST_F(ItemCatalogTest, APathThatCannotBeMadeIsLoggedAndGivesNoIcon) {
    // Two ways to have no path: a panel that is not a department, and a real department with an
    // id, 9, that none of its items has.
    const std::pair<GamePanel, int> cases[] = {
        {GamePanel::TakeWeightPanel, 0}, {GamePanel::ChooseBigCarPanel, 0}, {GamePanel::DrinksPanel, 9}};
    for (auto [panel, id] : cases) {
        EXPECT_EQ(ItemCatalog::ListIconPath(panel, id), std::nullopt);
        EXPECT_TRUE(driver->logged("没找到路径：" + GamePanelName(panel)));
    }
    // Three failed lookups must log exactly three errors, one each. The message names the panel
    // but not the id.
    EXPECT_EQ(driver->logLines(eng::log::Level::Error).size(), 3u);
}

TEST_F(ItemCatalogTest, APanelThatIsNoDepartmentFliesInAsToys) {
    // Unlike the list icon, the cart picture always comes back as a string, so an unknown panel
    // yields the bare "Toys" with no item name after it. A caller can tell this fallback only by
    // the logged error.
    for (GamePanel panel : {GamePanel::TakeWeightPanel, GamePanel::ChooseBigCarPanel})
        EXPECT_EQ(ItemCatalog::BoughtPicturePath(panel, 0, 0, 0).sprite, "Toys");
    // Here the message ends at the colon without the panel's name, so both lines are identical;
    // comparing the whole list also rules out further errors.
    EXPECT_EQ(driver->logLines(eng::log::Level::Error), (std::vector<std::string>{"没找到路径：", "没找到路径："}));
}

TEST_F(ItemCatalogTest, OnlyTheFourListedVegetablesHaveABag) {
    struct Case {
        int id;
        std::optional<std::string> bag;
    };
    // Ids 1 and 5 fall between and beside the listed ones, so a simple range check in place of the
    // four separate ids would fail.
    const Case cases[] = {
        {0, "Fruits/daizhuangxihongshi"}, {2, "Fruits/daizhuangbaicai"}, {3, "Fruits/daizhuangputao"},
        {6, "Fruits/daizhuangchengzi"},   {1, std::nullopt},             {5, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ItemCatalog::BagPicturePath(c.id), c.bag) << c.id;
    // A vegetable without a bag also leaves a log line that ends in its id, which tells the two
    // misses apart.
    EXPECT_TRUE(driver->logged("随机到了没有做的图！1"));
    EXPECT_TRUE(driver->logged("随机到了没有做的图！5"));
}

TEST_F(ItemCatalogTest, EachCartChoiceHasItsSkin) {
    struct Case {
        int chooseCar;
        const char* inside;
        const char* outside;
        bool moved;
    };
    // Choice 7 stands for a number with no skin of its own: it must get the same plain pair as 0.
    // Only choice 3 asks for its outside picture to be moved.
    const Case cases[] = {
        {0, "nei", "wai", false},
        {1, "AD/yellownei", "AD/yellowwai", false},
        {2, "AD/purplenei", "AD/purplewai", false},
        {3, "AD/carnei", "AD/carwai", true},
        {7, "nei", "wai", false},
    };
    for (const Case& c : cases) {
        CartSkin skin = ItemCatalog::CartSkinFor(c.chooseCar);
        EXPECT_EQ(skin.inside, c.inside) << c.chooseCar;
        EXPECT_EQ(skin.outside, c.outside) << c.chooseCar;
        EXPECT_EQ(skin.moveOutside, c.moved) << c.chooseCar;
        for (const std::string& sprite : {skin.inside, skin.outside})  // drawn, not only named
            EXPECT_NE(GetSprite::GetTheSprite(sprite), nullptr) << c.chooseCar << " " << sprite;
    }
    // The offset is checked only for choice 3, the one skin with moveOutside set; for the others
    // this test says nothing about outsidePosition.
    EXPECT_EQ(ItemCatalog::CartSkinFor(3).outsidePosition.x, -52);
    EXPECT_EQ(ItemCatalog::CartSkinFor(3).outsidePosition.y, -21);
}

}  // namespace
}  // namespace game::test
