// The shopping list: every drawn list keeps its invariants, and list sizes come out in their shares.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/resources/template.h"
#include "tests/game/core/core_fixture.h"
#include "tests/game/core/list_items.h"

namespace game::test {
namespace {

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

// One entry as text, every field of it, so that lists compare entry by entry with readable failures.
std::string describe(const NeedToBuy& entry) {
    std::string text = std::to_string(entry.ItemId) + ": department " +
                       std::to_string(static_cast<int>(entry.needBuyPanel)) + " item " + std::to_string(entry.needBuyId);
    for (int part : entry.haumberNeedPart) text += " part " + std::to_string(part);
    return text + (entry.isSucceedBuy ? " bought" : "");
}

std::vector<std::string> describe(const std::vector<NeedToBuy>& list) {
    std::vector<std::string> out;
    for (const NeedToBuy& entry : list) out.push_back(describe(entry));
    return out;
}

// The items seen per department.
using ItemsSeen = std::array<std::set<int>, kDepartmentCount>;

void noteItems(const std::vector<NeedToBuy>& list, ItemsSeen& seen) {
    for (const NeedToBuy& entry : list) seen[static_cast<size_t>(entry.needBuyPanel)].insert(entry.needBuyId);
}

void expectEveryAllowedItem(const ItemsSeen& seen) {
    for (size_t d = 0; d < kDepartmentCount; ++d)
        EXPECT_EQ(seen[d], kAllowedItems[d]) << GamePanelName(static_cast<GamePanel>(d));
}

using ModelTest = CoreTest;

TEST_F(ModelTest, HundredThousandListsKeepEveryInvariantAndTheirSizeShares) {
    constexpr int kLists = 100000;
    world().random().seed(20240611);
    Model* model = world().createNode("Hub")->addComponent<Model>();
    std::map<size_t, int> sizes;
    std::set<int> ingredientsSeen;
    ItemsSeen itemsSeen;
    std::map<int, int> departmentsSeen;
    std::map<std::pair<int, int>, int> itemCounts;  // by department and item
    std::map<int, int> ingredientCounts;
    for (int n = 0; n < kLists; ++n) {
        model->needToBuy.clear();
        model->GenerateTheDemand();
        ASSERT_TRUE(keepsInvariants(model->needToBuy)) << "list " << n;
        ++sizes[model->needToBuy.size()];
        noteItems(model->needToBuy, itemsSeen);
        for (const NeedToBuy& entry : model->needToBuy) {
            ++departmentsSeen[static_cast<int>(entry.needBuyPanel)];
            ++itemCounts[{static_cast<int>(entry.needBuyPanel), entry.needBuyId}];
            ingredientsSeen.insert(entry.haumberNeedPart.begin(), entry.haumberNeedPart.end());
            for (int part : entry.haumberNeedPart) ++ingredientCounts[part];
        }
    }
    // Shares 1/3, 4/9 and 2/9; a standard error is about 0.0016, so 0.01 fails only on a real fault.
    EXPECT_NEAR(sizes[5] / double(kLists), 1.0 / 3, 0.01);
    EXPECT_NEAR(sizes[6] / double(kLists), 4.0 / 9, 0.01);
    EXPECT_NEAR(sizes[7] / double(kLists), 2.0 / 9, 0.01);
    expectEveryAllowedItem(itemsSeen);
    EXPECT_EQ(ingredientsSeen.size(), 8u);
    // Every department is equally likely to be on a list (6 of 9 entries per list on average).
    ASSERT_EQ(departmentsSeen.size(), 9u);
    for (auto [department, count] : departmentsSeen)
        EXPECT_NEAR(count / double(kLists), (5 * 3 + 6 * 4 + 7 * 2) / 9.0 / 9.0, 0.01) << department;
    // Within a department every item it may ask for is equally likely, and a burger's three
    // ingredients are three of the eight, each as likely: 3 in 8 burgers hold it. With 66,000
    // entries per department a share's standard error is under 0.002.
    const int kItemsOf[kDepartmentCount] = {4, 9, 12, 5, 2, 6, 1, 1, 5};
    for (auto [key, count] : itemCounts) {
        const auto [department, item] = key;
        EXPECT_NEAR(count / double(departmentsSeen[department]), 1.0 / kItemsOf[department], 0.01)
            << GamePanelName(static_cast<GamePanel>(department)) << " item " << item;
    }
    const int burgers = departmentsSeen[static_cast<int>(GamePanel::HamburgerPanel)];
    for (auto [part, count] : ingredientCounts) EXPECT_NEAR(count / double(burgers), 3.0 / 8, 0.01) << "ingredient " << part;
}

TEST_F(ModelTest, TheFirstFrameDrawsTheListOnceAndStickerSlotsExistBefore) {
    Model* model = world().createNode("Hub")->addComponent<Model>();
    EXPECT_TRUE(model->needToBuy.empty());
    EXPECT_EQ(model->isHaveStickers, (std::array<int, 9>{}));
    EXPECT_EQ(kDepartmentCount, 9) << "the lists draw from nine departments";
    driver->step();
    ASSERT_TRUE(keepsInvariants(model->needToBuy));
    std::vector<std::string> first = describe(model->needToBuy);
    driver->step(10);
    EXPECT_EQ(describe(model->needToBuy), first);
}

// Over many seeds every allowed item of every department comes up, and a seed always draws the
// same list, entry by entry.
TEST_F(ModelTest, EachSeedDrawsItsOwnListAgainAndTheSeedsReachEveryItem) {
    Model* model = world().createNode("Hub")->addComponent<Model>();
    auto drawWithSeed = [&](uint32_t seed) {
        world().random().seed(seed);
        model->needToBuy.clear();
        model->GenerateTheDemand();
        return describe(model->needToBuy);
    };
    ItemsSeen seen;
    std::set<std::vector<std::string>> lists;
    for (uint32_t seed = 1; seed <= 3000; ++seed) {
        std::vector<std::string> drawn = drawWithSeed(seed);
        ASSERT_TRUE(keepsInvariants(model->needToBuy)) << "seed " << seed;
        noteItems(model->needToBuy, seen);
        lists.insert(drawn);
        ASSERT_EQ(drawWithSeed(seed), drawn) << "seed " << seed << " again";
    }
    expectEveryAllowedItem(seen);
    EXPECT_GT(lists.size(), 2900u) << "the seeds draw different lists";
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
