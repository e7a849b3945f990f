// The sweets counter: the child scoops sweets from one of six bins with the spoon and pours them
// into that kind's jar, where they fall and settle as physics bodies. Enough spoonfuls of the wanted
// kind buy it; a spoonful of another kind flashes red and that jar is emptied.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/fields.h"
#include "engine/base/object.h"
#include "engine/time/routine.h"
#include "game/core/audio_controler.h"
#include "game/core/item_catalog.h"
#include "game/panels/department_panel.h"

namespace eng {
class FadeGroup;
class Node;
}  // namespace eng

namespace game {

class SugarButtonTool;
class SpoonTool;

// On the root of "UIPanel/SugarPanel" (and its tablet variant). Each bin carries a SugarButtonTool,
// the spoon a SpoonTool; the jars are wired by the panel.
class SugarPanel final : public DepartmentPanel {
    ENG_COMPONENT(SugarPanel)
public:
    SugarPanel() : DepartmentPanel(GamePanel::SugarPanel) {}

    using SugarType = game::SugarType;
    static constexpr int kKinds = 6;

    // What each kind of sweet needs, by SugarType.
    struct Kind {
        std::string_view name;     // the bin's name, the item's name and the stem of its piece templates
        eng::Vec2 scoopPhone;      // the spoon's local position in the bin
        eng::Vec2 scoopTablet;
        int spoonChild;            // the spoon's child that shows this sweet lying in it
        int spoonfulsNeeded;
        int pieceVariants;         // templates "SugarItems/" + name + 0 .. variants - 1
        int basePieces;            // a spoonful drops basePieces - 1 or basePieces pieces
        AudioControler::SoundEffectEnum dropSound;
    };
    static const std::array<Kind, kKinds>& Kinds();

    static constexpr float kTabletSpoonScale = 0.7709f;
    // Where the spoon pours: over the jars' mouths, on the phone and on the tablet.
    static constexpr eng::Vec2 kPourPhone{-560, 725};
    static constexpr eng::Vec2 kPourTablet{-435, 650};

    float spoonfulScaleCount = 1;
    eng::Handle<eng::Node> spoonTrans;     // the spoon; its six children show a sweet lying in it
    std::string lastClick;                 // the bin used last
    bool isClickNew = false;               // the spoon was just emptied and still belongs to lastClick
    eng::Handle<eng::Node> rongqiHolder;   // where the guide points while the spoon is full
    std::vector<eng::Handle<eng::Node>> rongqis;  // the six jars, by SugarType
    eng::Handle<SugarButtonTool> sugarPanel;      // the bin used last
    bool isClickHolder = false;            // the spoon is full
    eng::Vec3 pos;                         // where the spoon goes back after a pour
    std::vector<int> thisItemHaveCount = std::vector<int>(kKinds, 0);
    std::vector<int> thisItemMaxCount = {3, 3, 3, 1, 3, 3};
    eng::Handle<eng::Node> insTrans;       // where poured pieces appear, above the jars

    void fields(eng::Fields& f) override;

    // The one input of the game: a bin tap (that bin, false), or a spoon tap, the end of a spoon
    // drag or a jar tap (the last bin, true). Ignored while the spoon moves and before a bin is chosen.
    void OnButtonClick(SugarButtonTool* bin, bool isSpoonDrag);
    // A jar tap: as a spoon tap.
    void SpoonDragEnd();
    // The jar while the spoon is full, else the bin of the wanted kind.
    eng::Node* getCorrectTransform() override;

    bool isTablet() const;
    // The pieces lying in the jar of `kind` (its descendants with a physics body).
    std::vector<eng::Node*> PiecesIn(SugarType kind) const;
    SpoonTool* spoon() const;

private:
    void StartGame() override;
    void MakeTappable(eng::Node& node, bool isJar);
    void FirstScoop(const Kind& kind, SugarType type);
    void Rescoop(const Kind& kind);
    // The spoon dips into the bin and comes up full; `onDone` runs at the end.
    void PlayScoop(const Kind& kind, std::function<void()> onDone);
    void ShowOnlyJar(SugarType type, bool fadeIn);
    eng::Routine OnSpoonDownFood(SugarType itemType, int thisItemChildId, int rongqiIndex, bool isSpoon);
    eng::Node* DropPiece(const Kind& kind, eng::Vec3 at);
    void ShowSuccess();
    void Defeat(SugarType itemType, int rongqiIndex);
    eng::Vec3 ScoopPoint(const Kind& kind) const;
    eng::Vec3 PourPoint() const;
};

}  // namespace game
