// The shopping list: every drawn list keeps its invariants, and list sizes come out in their shares.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "engine/resources/template.h"
#include "tests/game/core/core_fixture.h"

namespace game::test {
namespace {

// The items a list may ask for, per department 0 to 8.
const std::array<std::set<int>, kDepartmentCount> kAllowedItems = {{
    {0, 2, 3, 6},                              // vegetables: only the four with a bag picture
    {0, 1, 2, 3, 4, 5, 6, 7, 8},               // drinks
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},    // daily goods
    {0, 1, 2, 3, 4},                           // toys
    {0, 1},                                    // clothes, shoes
    {0, 1, 2, 3, 4, 5},                        // sweets
    {0},                                       // cake
    {0},                                       // burger
    {0, 1, 2, 3, 4},                           // fish
}};

// Checks one list; returns false (with failures reported) when it breaks an invariant.
bool keepsInvariants(const std::vector<NeedToBuy>& list) {
    // EXPECT is used throughout because the ASSERT macros cannot be used in a function that
    // returns a value. It also lets the loop go on and report each bad entry of a list, not just
    // the first.
    bool ok = list.size() >= 5 && list.size() <= 7;
    EXPECT_TRUE(ok) << "size " << list.size();
    std::set<int> departments;
    for (size_t i = 0; i < list.size(); ++i) {
        const NeedToBuy& entry = list[i];
        int department = static_cast<int>(entry.needBuyPanel);
        // The order of the conditions matters: the department is checked before it is used as an
        // index into the allowed items. The insert fails on a department already seen, so a second
        // fish entry breaks the rule.
        bool entryOk = entry.ItemId == static_cast<int>(i) && IsDepartment(entry.needBuyPanel) &&
                       departments.insert(department).second && !entry.isSucceedBuy &&
                       kAllowedItems[static_cast<size_t>(department)].contains(entry.needBuyId);
        // A burger needs three different ingredients from 0 to 7. The set drops duplicates, so {5,
        // 0, 5} leaves two parts and fails. The sizes are tested before the first and last
        // elements are read, which keeps an empty list from being dereferenced.
        if (entry.needBuyPanel == GamePanel::HamburgerPanel) {
            std::set<int> parts(entry.haumberNeedPart.begin(), entry.haumberNeedPart.end());
            entryOk = entryOk && entry.haumberNeedPart.size() == 3 && parts.size() == 3 && *parts.begin() >= 0 &&
                      *parts.rbegin() <= 7;
        } else {
            // Ingredients belong to the burger alone.
            entryOk = entryOk && entry.haumberNeedPart.empty();
        }
        EXPECT_TRUE(entryOk) << "entry " << i << ": department " << department << ", item " << entry.needBuyId
                             << ", " << entry.haumberNeedPart.size() << " ingredients";
        ok = ok && entryOk;
    }
    return ok;
}

using ModelTest = CoreTest;

TEST_F(ModelTest, HundredThousandListsKeepEveryInvariantAndTheirSizeShares) {
    constexpr int kLists = 100000;
    // A fixed seed makes every run draw the same lists, so the share checks below cannot fail by
    // chance on one run and pass on the next.
    world().random().seed(20240611);
    Model* model = world().createNode("Hub")->addComponent<Model>();
    std::map<size_t, int> sizes;
    std::set<int> vegetablesSeen, ingredientsSeen;
    std::map<int, int> departmentsSeen;
    for (int n = 0; n < kLists; ++n) {
        // Each draw starts from an empty list, so the checks and counts cover that draw alone. No
        // frame runs in this test; the lists come from direct calls.
        model->needToBuy.clear();
        model->GenerateTheDemand();
        // Stops at the first broken list instead of reporting the same fault up to 100000 times.
        ASSERT_TRUE(keepsInvariants(model->needToBuy)) << "list " << n;
        ++sizes[model->needToBuy.size()];
        for (const NeedToBuy& entry : model->needToBuy) {
            ++departmentsSeen[static_cast<int>(entry.needBuyPanel)];
            if (entry.needBuyPanel == GamePanel::VegetablesPanel) vegetablesSeen.insert(entry.needBuyId);
            // Adds nothing for entries other than the burger, whose ingredient lists were just
            // checked to be empty.
            ingredientsSeen.insert(entry.haumberNeedPart.begin(), entry.haumberNeedPart.end());
        }
    }
    // Shares 1/3, 4/9 and 2/9; a standard error is about 0.0016, so 0.01 fails only on a real fault.
    EXPECT_NEAR(sizes[5] / double(kLists), 1.0 / 3, 0.01);
    EXPECT_NEAR(sizes[6] / double(kLists), 4.0 / 9, 0.01);
    EXPECT_NEAR(sizes[7] / double(kLists), 2.0 / 9, 0.01);
    // Equality works both ways: all four vegetables turn up and no other does.
    EXPECT_EQ(vegetablesSeen, (std::set<int>{0, 2, 3, 6}));
    // The invariant already limits ingredients to 0 to 7, so eight different values mean that each
    // one was drawn.
    EXPECT_EQ(ingredientsSeen.size(), 8u);
    // Every department is equally likely to be on a list (6 of 9 entries per list on average).
    ASSERT_EQ(departmentsSeen.size(), 9u);
    // A department appears at most once on a list, so its count divided by the lists is the share
    // of lists that have it. The average length is (15 + 24 + 14) / 9, about 5.89, and spread over
    // nine departments that is about 0.654, or some 65400 of the 100000 lists.
    for (auto [department, count] : departmentsSeen)
        EXPECT_NEAR(count / double(kLists), (5 * 3 + 6 * 4 + 7 * 2) / 9.0 / 9.0, 0.01) << department;
}

TEST_F(ModelTest, TheFirstFrameDrawsTheListOnceAndStickerSlotsExistBefore) {
    Model* model = world().createNode("Hub")->addComponent<Model>();
    EXPECT_TRUE(model->needToBuy.empty());
    EXPECT_EQ(model->isHaveStickers, (std::array<int, 9>{}));
    driver->step();
    ASSERT_TRUE(keepsInvariants(model->needToBuy));
    // A copy, since a reference would compare the list with itself after the further frames.
    std::vector<NeedToBuy> first = model->needToBuy;
    driver->step(10);
    EXPECT_EQ(model->needToBuy.size(), first.size());
    EXPECT_EQ(model->needToBuy.front().needBuyPanel, first.front().needBuyPanel);
}

// The first frame draws only when the list is empty, so a single entry put there beforehand
// survives, even though a drawn list has at least five.
TEST_F(ModelTest, AListSetBeforeTheFirstFrameIsKept) {
    Model* model = world().createNode("Hub")->addComponent<Model>();
    model->needToBuy.push_back(NeedToBuy{0, GamePanel::FishPanel, 3, {}, false});
    driver->step();
    ASSERT_EQ(model->needToBuy.size(), 1u);
    EXPECT_EQ(model->needToBuy.front().needBuyId, 3);
}

TEST_F(ModelTest, ATemplateWithTheWrongNumberOfStickersKeepsNineSlots) {
    struct Case {
        nlohmann::json stickers;
        std::array<int, 9> expected;
    };
    // A short array is filled up with zeros, and a long one is cut after nine: the two sevens at
    // the end are dropped and do not overwrite earlier slots.
    const Case cases[] = {
        {{1, 2, 3}, {1, 2, 3, 0, 0, 0, 0, 0, 0}},
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 7, 7}, {1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        // The nested braces build an object whose "components" is an array holding one object, the
        // same shape as a template file.
        nlohmann::json hub = {{"name", "Hub"},
                              {"components", {{{"type", "Model"}, {"isHaveStickers", c.stickers}}}}};
        eng::Node* node = eng::instantiateJson(world(), hub, "Hub.json", nullptr);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getComponent<Model>()->isHaveStickers, c.expected) << c.stickers.dump();
        // The message gives the length found in the template, 3 and then 11, not the nine slots
        // that are kept.
        EXPECT_TRUE(driver->logged("isHaveStickers needs 9 values, got " + std::to_string(c.stickers.size())));
    }
}

}  // namespace
}  // namespace game::test
