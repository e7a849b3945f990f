// The grown-ups' panel: the sum, then the settings.
#include "game/grownups/grownups_panel.h"

#include <algorithm>
#include <string>

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/grownup_settings.h"

namespace game {
namespace {

// Takes a grown-up from the sum to the settings. onCreate wires the buttons, hides the settings
// and asks a sum; Answer then either destroys the panel or swaps the question for the settings.
// The volume and switch buttons write through the grownups functions and call Refresh, which reads
// the values back into the labels, so the panel holds no copy of a setting that could go stale.
std::string onOff(bool on) { return on ? "on" : "off"; }
constexpr const char* kAlbumEmptied = "Sticker album emptied";

}  // namespace

void GrownUpsPanel::fields(eng::Fields& f) {
    f.required("question", question);
    f.required("sumText", sumText);
    for (int i = 0; i < kAnswers; ++i) {
        // The names run from answerButton0 to answerButton2. Button and text with the same number
        // must belong together, since one index serves both arrays and answers_.
        f.required("answerButton" + std::to_string(i), answerButtons[static_cast<size_t>(i)]);
        f.required("answerText" + std::to_string(i), answerTexts[static_cast<size_t>(i)]);
    }
    f.required("settings", settings);
    f.required("effectsDown", effectsDown);
    f.required("effectsUp", effectsUp);
    f.required("effectsText", effectsText);
    f.required("musicDown", musicDown);
    f.required("musicUp", musicUp);
    f.required("musicText", musicText);
    f.required("offersButton", offersButton);
    f.required("offersText", offersText);
    f.required("homeButton", homeButton);
    f.required("homeText", homeText);
    f.required("resetButton", resetButton);
    // Not required, unlike the other fields: a panel without this label still empties the album,
    // and Reset just skips the text.
    f("resetText", resetText);
    f.required("confirm", confirm);
    f.required("confirmYes", confirmYes);
    f.required("confirmNo", confirmNo);
    f.required("closeButton", closeButton);
}

void GrownUpsPanel::onCreate() {
    for (int i = 0; i < kAnswers; ++i) {
        // The index is bound to the callback, so the three buttons share one handler.
        if (eng::Button* b = answerButtons[static_cast<size_t>(i)].get())
            b->addAction(callback(&GrownUpsPanel::Answer, i));
    }
    Wire(effectsDown, &GrownUpsPanel::EffectsDown);
    Wire(effectsUp, &GrownUpsPanel::EffectsUp);
    Wire(musicDown, &GrownUpsPanel::MusicDown);
    Wire(musicUp, &GrownUpsPanel::MusicUp);
    Wire(offersButton, &GrownUpsPanel::ToggleOffers);
    Wire(homeButton, &GrownUpsPanel::ToggleHome);
    Wire(resetButton, &GrownUpsPanel::AskReset);
    Wire(confirmYes, &GrownUpsPanel::Reset);
    Wire(confirmNo, &GrownUpsPanel::KeepAlbum);
    Wire(closeButton, &GrownUpsPanel::Close);
    // The starting view is set here, whichever parts the template was saved with switched on.
    if (eng::Node* n = settings.get()) n->setActive(false);
    if (eng::Node* n = confirm.get()) n->setActive(false);
    if (eng::Node* n = question.get()) n->setActive(true);
    AskASum();
}

// Takes handlers without arguments only, which is why the answer buttons are connected separately.
// A missing button is passed over.
void GrownUpsPanel::Wire(const eng::Handle<eng::Button>& button, void (GrownUpsPanel::*action)()) {
    eng::Button* b = button.get();
    if (!b) return;
    b->addAction(callback(action));
}

// Two numbers from 3 to 9; the right sum and two wrong ones near it, in a random order.
void GrownUpsPanel::AskASum() {
    eng::Random& random = world().random();
    first_ = random.range(3, 9);
    second_ = random.range(3, 9);
    int sum = Sum();
    // The offsets are at least 1, so the three answers always differ. With 4 + 7 the sum is 11,
    // and offsets 2 and 1 give 9 and 12. The smallest sum is 6, so no answer falls below 3.
    int below = sum - random.range(1, 3), above = sum + random.range(1, 3);
    answers_ = {sum, below, above};
    // Shuffles from the back: slot 2 swaps with one of slots 0 to 2, then slot 1 with slot 0 or 1.
    // A slot may swap with itself, so the right sum can also stay on the first button.
    for (int i = kAnswers - 1; i > 0; --i) std::swap(answers_[static_cast<size_t>(i)], answers_[static_cast<size_t>(random.range(0, i))]);
    if (eng::Text* t = sumText.get()) t->text = std::to_string(first_) + " + " + std::to_string(second_) + " = ?";
    for (int i = 0; i < kAnswers; ++i)
        if (eng::Text* t = answerTexts[static_cast<size_t>(i)].get()) t->text = std::to_string(AnswerOn(i));
}

void GrownUpsPanel::Answer(int index) {
    // AnswerOn indexes the array unchecked, so an index outside it has to be turned away here.
    if (index < 0 || index >= kAnswers) return;
    // The numbers are compared, so nothing has to remember which button the shuffle gave the right
    // sum.
    if (AnswerOn(index) != Sum()) {
        eng::log::message("grown-ups' corner: wrong answer, closed");
        Close();
        return;
    }
    eng::log::message("grown-ups' corner: open");
    if (eng::Node* n = question.get()) n->setActive(false);
    if (eng::Node* n = settings.get()) n->setActive(true);
    Refresh();
}

// The getter and setter of one setting come in as a pair, so effects and music share this code.
// The label is refreshed from the getter and so shows the value that was stored, not the one asked
// for.
void GrownUpsPanel::StepVolume(int (*volume)(), void (*setVolume)(int), int steps) {
    setVolume(volume() + steps * grownups::kVolumeStep);
    Refresh();
}

void GrownUpsPanel::EffectsDown() { StepVolume(grownups::EffectsVolume, grownups::SetEffectsVolume, -1); }
void GrownUpsPanel::EffectsUp() { StepVolume(grownups::EffectsVolume, grownups::SetEffectsVolume, 1); }
void GrownUpsPanel::MusicDown() { StepVolume(grownups::MusicVolume, grownups::SetMusicVolume, -1); }
void GrownUpsPanel::MusicUp() { StepVolume(grownups::MusicVolume, grownups::SetMusicVolume, 1); }

void GrownUpsPanel::ToggleOffers() {
    grownups::SetOffersOn(!grownups::OffersOn());
    Refresh();
}

void GrownUpsPanel::ToggleHome() {
    grownups::SetHomeNeedsSecondTap(!grownups::HomeNeedsSecondTap());
    Refresh();
}

// Only shows the confirmation; the album is untouched until confirmYes calls Reset.
void GrownUpsPanel::AskReset() {
    if (eng::Node* n = confirm.get()) n->setActive(true);
}

void GrownUpsPanel::Reset() {
    grownups::ResetStickerAlbum();
    eng::log::message("grown-ups' corner: sticker album emptied");
    if (eng::Text* t = resetText.get()) t->text = kAlbumEmptied;
    // Called here just to hide the confirmation; the album has already been emptied.
    KeepAlbum();
}

void GrownUpsPanel::KeepAlbum() {
    if (eng::Node* n = confirm.get()) n->setActive(false);
}

void GrownUpsPanel::Refresh() {
    if (eng::Text* t = effectsText.get()) t->text = "Sound effects " + std::to_string(grownups::EffectsVolume()) + " %";
    int music = grownups::MusicVolume();
    // Music at 0 reads "Music off", while the effects label keeps its number and reads "0 %".
    if (eng::Text* t = musicText.get()) t->text = music > 0 ? "Music " + std::to_string(music) + " %" : "Music off";
    if (eng::Text* t = offersText.get()) t->text = "Video offers " + onOff(grownups::OffersOn());
    if (eng::Text* t = homeText.get()) t->text = "Home needs two taps " + onOff(grownups::HomeNeedsSecondTap());
}

// Destroys the whole panel node, so the next opening builds a new panel with a new sum.
void GrownUpsPanel::Close() { node().destroy(); }

}  // namespace game
