// The grown-ups' panel, opened by GrownUpsCorner: first a sum with big numbers and three answers
// (a wrong answer closes the panel), then the settings: sound effects volume, music volume,
// rewarded-video offers on or off, a second tap for the home button, and emptying the sticker
// album (with a confirmation of its own). Every change goes to the preferences store at once
// (grownup_settings.h).
#pragma once

#include <array>

#include "engine/scene/fields.h"
#include "engine/scene/component.h"
#include "engine/base/object.h"

namespace eng {
class Button;
class Node;
class Text;
}  // namespace eng

namespace game {

class GrownUpsPanel final : public eng::Component {
    ENG_COMPONENT(GrownUpsPanel)
public:
    static constexpr int kAnswers = 3;

    // The sum.
    eng::Handle<eng::Node> question;
    eng::Handle<eng::Text> sumText;
    std::array<eng::Handle<eng::Button>, kAnswers> answerButtons;
    std::array<eng::Handle<eng::Text>, kAnswers> answerTexts;
    // The settings.
    eng::Handle<eng::Node> settings;
    eng::Handle<eng::Button> effectsDown, effectsUp, musicDown, musicUp, offersButton, homeButton, resetButton;
    eng::Handle<eng::Text> effectsText, musicText, offersText, homeText;
    eng::Handle<eng::Text> resetText;  // the empty button's label: says so once the album is emptied
    eng::Handle<eng::Node> confirm;  // "empty the album?" with its yes and no
    eng::Handle<eng::Button> confirmYes, confirmNo;
    eng::Handle<eng::Button> closeButton;

    void fields(eng::Fields& f) override;
    void onCreate() override;

    int Sum() const { return first_ + second_; }
    // The answer on button `index` (0 to 2).
    int AnswerOn(int index) const { return answers_[static_cast<size_t>(index)]; }
    void Answer(int index);
    void Close();

private:
    void AskASum();
    void Wire(const eng::Handle<eng::Button>& button, void (GrownUpsPanel::*action)());
    void EffectsDown();
    void EffectsUp();
    void MusicDown();
    void MusicUp();
    // One volume step (up when `steps` is 1, down when -1) of a volume setting.
    void StepVolume(int (*volume)(), void (*setVolume)(int), int steps);
    void ToggleOffers();
    void ToggleHome();
    void AskReset();
    void Reset();
    void KeepAlbum();
    void Refresh();

    int first_ = 0, second_ = 0;
    std::array<int, kAnswers> answers_{};
};

}  // namespace game
