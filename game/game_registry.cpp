// Registers the engine's and the game's component types with the template loader.
#include "game/game_registry.h"

#include "engine/engine_components.h"
#include "engine/resources/component_registry.h"
#include "game/ads/ad_controler.h"
#include "game/ads/ad_icon_tool.h"
#include "game/ads/rewarded_offer.h"
#include "game/ads/test_my_ad.h"
#include "game/core/audio_controler.h"
#include "game/core/background_music.h"
#include "game/hub/game_controler.h"
#include "game/hub/game_manager.h"
#include "game/core/model.h"
#include "game/core/save_controler.h"
#include "game/core/switch_recorder.h"
#include "game/departments/cake/cake_components.h"
#include "game/departments/clothes/clothes_components.h"
#include "game/departments/commodity/commodity_components.h"
#include "game/departments/drinks/drinks_components.h"
#include "game/departments/fish/fish_components.h"
#include "game/departments/hamburger/hamburger_components.h"
#include "game/departments/sugar/sugar_components.h"
#include "game/departments/toys/toys_components.h"
#include "game/departments/vegetables/vegetables_components.h"
#include "game/effects/cloud_anim.h"
#include "game/effects/do_tween_tool.h"
#include "game/effects/move_bezier_curvet.h"
#include "game/panels/base_gruid_controler.h"
#include "game/panels/drag_to_tap.h"
#include "game/panels/press_squash.h"
#include "game/panels/swap_or_click.h"
#include "game/rewards/checkstand_panel.h"
#include "game/rewards/choose_big_car_panel.h"
#include "game/rewards/pay_money_script.h"
#include "game/rewards/smash_eggs_panel.h"
#include "game/rewards/smashing_the_egg_panel.h"
#include "game/rewards/sticket_swaper.h"
#include "game/rewards/stickers_panel.h"
#include "game/shopfloor/fixture_wiggle.h"
#include "game/shopfloor/animation_show_controler.h"
#include "game/shopfloor/direction_ui_controler.h"
#include "game/shopfloor/horizontal_swap.h"
#include "game/shopfloor/item_list_need_to_buy_panel.h"
#include "game/shopfloor/item_show_controler.h"
#include "game/shopfloor/mian_bg_controler.h"
#include "game/shopfloor/need_to_buy_button.h"
#include "game/shopfloor/player_controler.h"
#include "game/shopfloor/ui_controler.h"
#include "game/startup/load_controler.h"
#include "game/startup/logo_change.h"
#include "game/grownups/grownups_corner.h"
#include "game/grownups/grownups_panel.h"
#include "game/grownups/second_tap_gate.h"
#include "game/startup/logo_show_controler.h"
#include "game/startup/test_call_back.h"
#include "game/startup/turn_to_next_scence.h"

namespace game {

// Fills the component registry for the whole game: the engine's types first, then the shared game
// types one by one, then a function for each department. The loader finds components by the names
// registered here, so this has to run before a template or scene that uses a game component is
// loaded. Nothing is returned or created; the registry is the only state touched directly.
void registerGameComponents() {
    // Callers make this one call for the engine's types as well as the game's, so start-up needs
    // no separate engine step.
    eng::registerEngineComponents();
    // Held by reference, so that the adds below reach the shared registry and not a local copy.
    auto& registry = eng::ComponentRegistry::instance();
    // The type is the only thing passed, so its class has to be defined by a header included
    // above. A new shared component needs both that include and a line here.
    registry.add<ADControler>();
    registry.add<ADIconTool>();
    registry.add<TestMyAd>();
    registry.add<RewardedOffer>();
    registry.add<Model>();
    registry.add<SaveControler>();
    registry.add<AudioControler>();
    registry.add<BackgroundMusic>();
    // GameControler::onCreate looks for Model, AudioControler, UIControler, AnimationShowControler
    // and ADControler on its own node, so the hub node depends on those registrations too.
    registry.add<GameControler>();
    registry.add<SwitchRecorder>();
    registry.add<GameManager>();
    registry.add<LogoShowControler>();
    registry.add<LogoChange>();
    registry.add<LoadControler>();
    registry.add<TurnToNextScence>();
    registry.add<CloudAnim>();
    registry.add<DoTweenTool>();
    registry.add<BaseGruidControler>();
    registry.add<SwapOrClick>();
    registry.add<DragToTap>();
    registry.add<PressSquash>();
    registry.add<TestCallBack>();
    registry.add<MianBgControler>();
    registry.add<FixtureWiggle>();
    registry.add<PlayerControler>();
    registry.add<AnimationShowControler>();
    registry.add<UIControler>();
    registry.add<ItemShowControler>();
    registry.add<DirectionUIControler>();
    registry.add<HorizontalSwap>();
    registry.add<NeedToBuyButton>();
    registry.add<ItemListNeedToBuyPanel>();
    registry.add<ChooseBigCarPanel>();
    registry.add<GrownUpsCorner>();
    // GrownUpsCorner makes this panel at run time from a template, so the type must be known
    // although the corner's code never names the class.
    registry.add<GrownUpsPanel>();
    // GoHome looks for a gate on the button before adding one, so a button made from a template
    // may also bring its own.
    registry.add<SecondTapGate>();
    // The end of a visit: checkout, egg machine, egg smashing, sticker album.
    registry.add<CheckstandPanel>();
    registry.add<PayMoneyScript>();
    registry.add<SmashEggsPanel>();
    registry.add<SmashingTheEggPanel>();
    registry.add<StickersPanel>();
    registry.add<SticketSwaper>();
    registry.add<MoveBezierCurvet>();
    // Each department registers its own components (one line each).
    registerCakeComponents();
    // These functions take no registry argument, so a new department component is added in that
    // department's own function and this list stays as it is. A new department needs its include
    // above and its call here.
    registerClothesComponents();
    registerCommodityComponents();
    registerDrinksComponents();
    registerFishComponents();
    registerHamburgerComponents();
    registerSugarComponents();
    registerToysComponents();
    registerVegetablesComponents();
}

}  // namespace game
