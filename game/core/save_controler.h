// The saved sticker counts: loads them into the Model when the hub is made, and writes them back
// whenever a count changes, when the app goes to the background and when the main scene ends.
#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "game/core/model.h"

namespace game {

// Sits on the hub node next to the Model. Keys are "isHaveStickers0" to "isHaveStickers8".
class SaveControler final : public eng::Component {
    ENG_COMPONENT(SaveControler)
public:
    // The Model of the same node, looked up once; null (logged once) when the node has none.
    Model* model();

    // Reads the nine counts from the preferences store (a missing key reads as 0).
    void Load();
    // Writes all nine counts to the preferences store.
    void Save();
    // One more win of sticker `index` (0 to 8), on disk before this returns; other numbers are ignored.
    void WinSticker(int index);

    // The store key of sticker `index`.
    static std::string KeyFor(int index) { return "isHaveStickers" + std::to_string(index); }

    void onCreate() override { Load(); }
    void onFrame(float dt) override;
    void onAppPause(bool paused) override;
    void onDestroy() override;

private:
    Model* modelBeingDestroyed() const;
    void write(const Model& counts);

    eng::Handle<Model> model_;
    bool missingReported_ = false;
    std::array<int, kStickerCount> saved_{};  // the counts as the store holds them
};

}  // namespace game
