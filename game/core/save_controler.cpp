// Sticker counts in the preferences store. Writing as soon as a count changes keeps a win when the
// phone ends the game without letting the scene finish.
#include "game/core/save_controler.h"

#include "engine/base/log.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/node.h"

namespace game {

Model* SaveControler::model() {
    if (!model_) model_ = node().getComponent<Model>();
    if (!model_ && !missingReported_) {
        eng::log::error("SaveControler: no Model on \"" + node().name() + "\"; sticker counts are not loaded or saved");
        missingReported_ = true;
    }
    return model_.get();
}

void SaveControler::Load() {
    Model* m = model();
    if (!m) return;
    eng::Prefs& prefs = eng::Prefs::shared();
    for (int i = 0; i < kStickerCount; ++i) m->isHaveStickers[static_cast<size_t>(i)] = prefs.getInt(KeyFor(i), 0);
    saved_ = m->isHaveStickers;
}

void SaveControler::Save() {
    if (Model* m = model()) write(*m);
}

void SaveControler::WinSticker(int index) {
    Model* m = model();
    if (!m || index < 0 || index >= kStickerCount) return;
    m->isHaveStickers[static_cast<size_t>(index)] += 1;
    Save();
}

void SaveControler::write(const Model& counts) {
    eng::Prefs& prefs = eng::Prefs::shared();
    for (int i = 0; i < kStickerCount; ++i) prefs.setInt(KeyFor(i), counts.isHaveStickers[static_cast<size_t>(i)]);
    saved_ = counts.isHaveStickers;
}

void SaveControler::onFrame(float) {
    Model* m = model();
    if (m && m->isHaveStickers != saved_) Save();
}

// When the hub node goes, its components are marked gone before their destruction steps run, so the
// Model no longer answers look-ups; it is still held by the node until the whole node is freed.
Model* SaveControler::modelBeingDestroyed() const {
    for (size_t i = 0; i < node().componentCount(); ++i)
        if (Model* m = eng::detail::asComponent<Model>(node().component(i))) return m;
    return nullptr;
}

void SaveControler::onDestroy() {
    if (const Model* m = modelBeingDestroyed()) write(*m);
}

void SaveControler::onAppPause(bool paused) {
    if (paused) Save();
}

}  // namespace game
