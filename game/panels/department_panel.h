// The base of every department game: it knows its department, finds on its first frame the list
// entry it sells (or plays a default one), shows the wanted picture, gates the child's taps through
// the department's switch, and offers the steps every department shares for a wrong choice and for
// the purchase. A department then holds only its own game.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/fields.h"
#include "engine/base/object.h"
#include "game/core/game_panel.h"
#include "game/core/need_to_buy.h"
#include "game/panels/base_panel.h"

namespace eng {
class FadeGroup;
class Image;
class Node;
}  // namespace eng

namespace game {

// How a department's purchase plays out after the right choice (the usual way by default).
struct RightChoice {
    float reportDelay = 0;         // after the sparkle, before the entry is reported bought
    float closeAfterReport = 0.5f;  // after the report, before the panel closes
    bool soundAfterFade = false;    // Chooseright when the overlay has faded in, not at once
};

class DepartmentPanel : public BasePanel {
public:
    static constexpr float kRightFadeSeconds = 0.2f;  // the success overlay's fade-in

    eng::Handle<eng::Image> needBuyImage;  // the wanted picture (required in the template)
    eng::Handle<eng::FadeGroup> rightCg;   // the success overlay, hidden at start (required)
    eng::Handle<eng::FadeGroup> errorCg;   // the wrong-choice flash, hidden at start (required)

    void fields(eng::Fields& f) override;
    // Finds the entry, shows the wanted picture, then runs the department's own StartGame.
    void onStart() final;

    GamePanel department() const { return department_; }
    const std::string& wantedName() const { return needBuyName; }
    int wantedId() const { return needBuyId; }
    bool isBought() const { return isSucceed; }
    // Sends `flyer` to the wanted picture in `seconds` (a tween owned by the panel, so it ends with
    // it); `onArrival` runs when it lands. The flyer may be a helper's node (a shelf copy). The wanted
    // item lands on the picture; any other lands beside the picture's frame, on the side it comes
    // from, so a wrong pick never hides what is wanted. `endScale` is how much the flyer grows on
    // the way (its own scale tween), so it lands clear of the frame at its final size.
    void FlyToWantedPicture(eng::Node& flyer, bool isWanted, float seconds, std::function<void()> onArrival,
                            float endScale = 1);
    // Where a flyer of `flyerHalfWidth` (world units) that is not the wanted item lands: level with
    // the wanted picture, just clear of its frame, on the side of `from`.
    eng::Vec3 BesideWantedPicture(eng::Vec3 from, float flyerHalfWidth) const;

protected:
    explicit DepartmentPanel(GamePanel department) : department_(department) {}

    // The department's own set-up on its first frame, after the entry is known.
    virtual void StartGame() = 0;
    // The wanted picture's sprite below "Sprites/"; by default the catalog's wanted image of the item.
    virtual std::string WantedSprite() const;
    // How far the wanted picture swells in its opening pulse, times its scale.
    virtual float WantedPulsePeak() const { return 1.8f; }

    // The department's tap switch (ToolBool): open lets the child act, close holds taps back.
    void OpenTaps();
    void CloseTaps();
    bool TapsOpen() const;

    // A wrong choice: the guide counts it, ChooseError plays and the error overlay flashes.
    void JudgeWrong();
    // The purchase (ShowRightChoice on the success overlay and the wanted picture, timed by `how`).
    // Only the first call counts.
    void JudgeRight(const RightChoice& how = {});

    // ---- The shared steps the two above are made of, for departments with their own overlays.
    // Index in Model::needToBuy of the first entry of `department`; -1 when the list has none.
    int FindNeedToBuyIndex(GamePanel department) const;
    // The list entry at `index`; a default entry kept by the panel when `index` is -1 or out of range.
    NeedToBuy& NeedToBuyAt(int index);
    // Shows `sprite` (a path below "Sprites/") in `image` at its own size, then pulses the image's
    // node: to peak*s in 0.2 s, to 0.85*s in 0.35 s, back to s in 0.2 s (s = its local x scale).
    void ShowWantedPicture(eng::Image& image, const std::string& sprite, float peak = 1.8f);
    // Counts the wrong choice for the guide hand, plays ChooseError and flashes `errorOverlay`
    // three times (to 1 in 0.1 s, to 0 in 0.1 s).
    void ShowWrongChoice(eng::FadeGroup& errorOverlay);
    // The purchase in its parts, for departments that end their own way (the produce shelf hands over
    // to the weighing station, the burger counter keeps its finished burger in view):
    // Guide complete, Chooseright (at once, or once faded in with `soundAfterFade`), `rightOverlay` to
    // 1 in 0.2 s, then the sparkle on `sparkleAt` (none: no sparkle) and `then` (only while the panel
    // lives).
    void ShowRightOverlay(eng::FadeGroup& rightOverlay, eng::Node* sparkleAt, std::function<void()> then,
                          bool soundAfterFade = false);
    // Reports the entry at `index` bought to the hub.
    void ReportBought(int index);
    // Reports the entry at `index` bought after `how.reportDelay` s, then closes `how.closeAfterReport` s later.
    eng::Routine ReportAndClose(int index, RightChoice how);
    // The three in order: the overlay and the sparkle on `sparkleAt`; `how.reportDelay` s after the
    // sparkle the entry at `index` is reported bought, and the panel closes `how.closeAfterReport` s later.
    void ShowRightChoice(eng::FadeGroup& rightOverlay, eng::Node& sparkleAt, int index, const RightChoice& how = {});

    int nb = -1;  // index of the entry being bought in Model::needToBuy; -1 plays the default entry
    int needBuyId = 0;
    std::string needBuyName;

private:
    void FindTheEntry();

    GamePanel department_;
    bool isSucceed = false;  // the purchase is under way or reported: no second one
    NeedToBuy defaultEntry_;
};

}  // namespace game
