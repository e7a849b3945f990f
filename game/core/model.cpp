// Drawing the shopping list from the world's random source.
#include "game/core/model.h"

#include <algorithm>
#include <string>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "game/core/department_facts.h"

namespace game {

namespace {
constexpr int kHamburgerParts = 3;
// The range 0 to 7 offers eight ingredients. It must offer at least kHamburgerParts different
// values, or the redraw loop in DrawHamburgerParts would never end.
constexpr int kHighestIngredient = 7;
}  // namespace

void Model::fields(eng::Fields& f) {
    f("chooseCar", chooseCar);
    f("cakeBoxId", cakeBoxId);
    f("cakeDaiId", cakeDaiId);
    // The fixed array passes through a vector so that a list of another length can be read and
    // reported.
    std::vector<int> stickers(isHaveStickers.begin(), isHaveStickers.end());
    f("isHaveStickers", stickers);
    if (stickers.size() != isHaveStickers.size())
        eng::log::warning("Model: isHaveStickers needs " + std::to_string(kStickerCount) + " values, got " +
                          std::to_string(stickers.size()) + "; the missing ones stay 0, extra ones are dropped");
    // Clearing first makes a short list end in zeros: {1, 2} becomes 1, 2 and seven zeros.
    isHaveStickers.fill(0);
    std::copy_n(stickers.begin(), std::min(stickers.size(), isHaveStickers.size()), isHaveStickers.begin());
}

// A list that is already filled is kept; GenerateTheDemand appends and would otherwise lengthen
// it.
void Model::onStart() {
    if (needToBuy.empty()) GenerateTheDemand();
}

void Model::GenerateTheDemand() {
    if (!listedDepartments.empty()) {
        for (GamePanel department : listedDepartments) {
            // A pool of one forces the department while the item is still drawn. It is built anew
            // each time because DrawEntry removes what it picks.
            std::vector<int> only{static_cast<int>(department)};
            needToBuy.push_back(DrawEntry(static_cast<int>(needToBuy.size()), only));
        }
        return;
    }
    std::vector<int> departmentPool;
    for (int d = 0; d < kDepartmentCount; ++d) departmentPool.push_back(d);
    eng::Random& random = world().random();
    int count = 0;
    // Below five entries the loop always goes on. At five it goes on when the limit is 6 or 7, at
    // six only when it is 7, and at seven it ends, so the nine-department pool never runs dry.
    do {
        needToBuy.push_back(DrawEntry(count, departmentPool));
        ++count;
    } while (count < random.range(5, 7));  // a fresh limit after every entry
}

// The pointer refers into needToBuy, so appending entries can invalidate it.
NeedToBuy* Model::FindEntry(GamePanel department) {
    for (NeedToBuy& entry : needToBuy)
        if (entry.needBuyPanel == department) return &entry;
    return nullptr;
}

// Needs a non-empty pool. Removing the picked department keeps later entries different.
// Department, item and burger parts are drawn in that order from one random source, so reordering
// them changes the list a given random sequence produces.
NeedToBuy Model::DrawEntry(int itemId, std::vector<int>& departmentPool) {
    NeedToBuy entry;
    entry.ItemId = itemId;
    int position = world().random().range(0, static_cast<int>(departmentPool.size()) - 1);
    entry.needBuyPanel = static_cast<GamePanel>(departmentPool[static_cast<size_t>(position)]);
    departmentPool.erase(departmentPool.begin() + position);
    entry.needBuyId = DrawItem(entry.needBuyPanel);
    if (entry.needBuyPanel == GamePanel::HamburgerPanel) entry.haumberNeedPart = DrawHamburgerParts();
    return entry;
}

// Draws one of the ids a list may ask for; a department with a single item draws nothing.
int Model::DrawItem(GamePanel department) {
    const DepartmentFacts* facts = FactsOf(department);
    if (!facts || facts->listIds.empty()) return 0;
    if (facts->listIds.size() == 1) return facts->listIds[0];
    int last = static_cast<int>(facts->listIds.size()) - 1;
    // The draw picks a position, not an id: for vegetables position 1 of {2, 6, 3, 0} gives id 6,
    // the orange.
    return facts->listIds[static_cast<size_t>(world().random().range(0, last))];
}

std::vector<int> Model::DrawHamburgerParts() {
    std::vector<int> parts;
    while (static_cast<int>(parts.size()) < kHamburgerParts) {
        int part = world().random().range(0, kHighestIngredient);
        // A repeat is redrawn until it differs: with {4} held, another 4 is thrown away and a 1
        // gives {4, 1}.
        while (std::find(parts.begin(), parts.end(), part) != parts.end())
            part = world().random().range(0, kHighestIngredient);
        parts.push_back(part);
    }
    return parts;
}

}  // namespace game
