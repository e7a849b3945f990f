// The checkout: the child scans every bought item into the bag, pays from the purse and gets change,
// takes the printed ticket, turns it into the egg card and taps the egg to go on to the egg machine.
#pragma once

#include <vector>

#include "engine/scene/fields.h"
#include "engine/resources/sprite.h"
#include "engine/base/object.h"
#include "engine/time/routine.h"
#include "game/panels/base_panel.h"
#include "game/panels/hint_timer.h"
#include "game/rewards/checkout_till.h"

namespace eng {
class FadeGroup;
class Image;
class Node;
class ParticleEffect;
class Text;
}  // namespace eng

namespace game {

class PayMoneyScript;

// On the root of "UIPanel/CheckstandPanel" (and its tablet variant). Its tap switch is
// ToolBool::isCakeCanClick (the bakery's, never open at the same time).
class CheckstandPanel final : public BasePanel {
    ENG_COMPONENT(CheckstandPanel)
public:
    static constexpr float kGuideWaitSeconds = 8;
    static constexpr float kTipsSeconds = 6;      // the ticket's hint repeats this often
    static constexpr int kCartSortingOrder = 11;  // the cart copy draws over the panel
    static constexpr int kItemSortingOrder = 15;  // an item on its way draws over the counter

    eng::Handle<eng::Node> carTransform;  // where the copy of the cart stands
    eng::Handle<eng::Text> costText;      // the price display
    eng::Handle<eng::Node> daiziHolder;   // slides an item from the belt's end under the scanner
    eng::Handle<eng::Node> itemInDaiZi;   // the place in the bag items drop into
    std::vector<eng::Handle<eng::Image>> moneys;  // 0 to 2 are worth 5, 3 to 5 are worth 10
    eng::Handle<eng::Image> zhao5;        // the 5 handed back as change
    eng::Handle<eng::Image> zhao10;       // the 10 handed back as change
    eng::Handle<eng::Image> ticket;       // the ticket in the till's slot
    eng::Handle<eng::Node> ticketHolder2; // where the taken ticket is shown
    eng::Handle<eng::Node> kardTransform; // the egg card, hidden until the ticket's second tap
    eng::Handle<eng::Image> eggImage;     // the egg on the card
    eng::Handle<eng::Image> eggLightImage;  // the light rays behind the egg
    eng::Handle<eng::FadeGroup> bag;
    eng::Handle<eng::FadeGroup> moneyBag;   // the purse with the notes
    eng::Handle<eng::Image> lightImage;     // the scanner's flash

    void fields(eng::Fields& f) override;
    void onStart() override;
    void onPhysics(float dt) override;

    // A bought item was tapped: scans it unless another one is on its way.
    void OnButtonClick(PayMoneyScript& pay);
    // A note worth `value` was tapped: hands it over unless the price is already covered.
    void OnButtonClick(eng::Node& note, int value);
    // An item still to scan; none once every item is on its way.
    eng::Node* getCorrectTransform() override;
    // The visit ends: home, as from the shop floor (the second tap when the grown-ups ask for it).
    void Close() override;

    const CheckoutTill& till() const { return till_; }
    int needPayingCount() const { return needPayingCount_; }
    bool isTicketWaiting() const { return isClickTicket01_ || isClickTicket02_; }

private:
    void CopyTheCart();
    void DressTheCopy(eng::Node& copy);
    void MakeGoodsTappable(eng::Node& copy);
    eng::Routine Scan(eng::Handle<eng::Node> item);
    eng::Routine OpenThePurse();
    void SpreadTheNotes();
    void OnNoteLanded(eng::Handle<eng::Node> note, int value, bool completesPayment);
    void GiveChange();
    void TakeOutMoney(int money);
    void HandBack(eng::Image& change);
    void OnMoneyRecover();
    void OnTicketTaken();
    void OnTicketInHand();
    void OnEffectShow();
    void OnFinishCheck();

    eng::Handle<eng::Node> car;
    eng::Handle<eng::ParticleEffect> lizi;
    CheckoutTill till_;
    int needPayingCount_ = 0;
    int isPayingCount_ = 0;
    bool isClickTicket01_ = false;
    bool isClickTicket02_ = false;
    HintTimer tips_{kTipsSeconds};
    eng::SpritePtr printedTicket_;  // the ticket's picture while it is in the till
};

}  // namespace game
