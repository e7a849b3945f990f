// The sticker album: nine stickers, three to a page on three pages; the ones the child owns are in
// full colour. Opened from the shop floor's sticker button, or at the end of a visit on the page of
// the sticker just won, which then shakes, and whose close button leaves for the title.
#pragma once

#include <vector>

#include "engine/scene/fields.h"
#include "engine/base/object.h"
#include "game/panels/base_panel.h"

namespace eng {
class Image;
class Node;
}  // namespace eng

namespace game {

// On the root of "UIPanel/StickersPanel"; the root also holds "leftButton" and "rightButton".
class StickersPanel final : public BasePanel {
    ENG_COMPONENT(StickersPanel)
public:
    static constexpr float kPageWidth = 1112;  // the strip's x is -kPageWidth times the page
    static constexpr int kPageCount = 3;
    static constexpr int kStickersPerPage = 3;

    std::vector<eng::Handle<eng::Image>> images;  // element i shows sticker i
    eng::Handle<eng::Node> panelHolder;           // the strip of pages

    void fields(eng::Fields& f) override;
    void onStart() override;

    // Called right after the album is made at the end of a visit, with the sticker just won.
    void OnFinalyClick(int medalIndex);
    void PreviousPage();
    void NextPage();
    // Back to the shop floor; at the end of a visit, home (GoHome).
    void Close() override;

    // The strip's x for page `page`, and the page sticker `sticker` is on.
    static float PageX(int page) { return -kPageWidth * static_cast<float>(page); }
    static int PageOf(int sticker) { return sticker / kStickersPerPage; }
    // The page position nearest to strip x `x`: above -551 the first, below -1663 the last.
    static float NearestPageX(float x);

    bool endsTheVisit() const { return endsTheVisit_; }

private:
    void ColourOwnedStickers();
    void WireButton(const char* name, void (StickersPanel::*turn)());
    void Bounce(float beyond, float back);

    bool endsTheVisit_ = false;
};

}  // namespace game
