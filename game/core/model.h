// The visit model: this visit's shopping list and the few facts several parts of the game share.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/fields.h"
#include "engine/scene/component.h"
#include "game/core/need_to_buy.h"

namespace game {

// Number of stickers the album holds; isHaveStickers has exactly this many slots.
inline constexpr int kStickerCount = 9;

// Sits on the hub node of the main scene; draws the shopping list on its first frame.
class Model final : public eng::Component {
    ENG_COMPONENT(Model)
public:
    int chooseCar = 0;   // 0 none yet, 1 yellow, 2 purple, 3 the big cart
    int cakeBoxId = 0;   // cake box chosen in the bakery
    int cakeDaiId = 0;   // box decoration chosen in the bakery
    int clothesWorn = -1;  // the dressing corner's item bought, worn by the shopper from then on; -1 none
    std::array<int, kStickerCount> isHaveStickers{};  // wins per sticker; owned when > 0
    std::vector<NeedToBuy> needToBuy;                 // this visit's list, in drawing order

    // When set, every list holds these departments in this order instead of a drawn five to seven
    // (the items are still drawn). The game binary's --list sets it for scripted visits.
    static inline std::vector<GamePanel> listedDepartments;

    void fields(eng::Fields& f) override;
    void onStart() override;

    // Appends a freshly drawn list of 5 to 7 entries, each of a different department (or the listed ones).
    void GenerateTheDemand();
    // The first entry of `department`, or null when the list has none.
    NeedToBuy* FindEntry(GamePanel department);

private:
    NeedToBuy DrawEntry(int itemId, std::vector<int>& departmentPool);
    int DrawItem(GamePanel department);
    std::vector<int> DrawHamburgerParts();
};

}  // namespace game
