// The process-wide input switches: whether the child may act right now. Each handler returns while its
// switch is false, clears it when it accepts a touch, and the action it started sets it again at its end.
#pragma once

namespace game {

// Plain switches that keep their values across scene loads. Main thread only.
class ToolBool {
public:
    static inline bool isCanHandle = true;           // the shopper takes a command
    static inline bool isCanDragTheMap = false;      // the shop floor may be dragged
    static inline bool isFruitCanClick = false;
    static inline bool isDrinkCanClick = false;
    static inline bool isCommodityCanClick = false;
    static inline bool isToysCanClick = false;
    static inline bool isSugarCanClick = false;
    static inline bool isCakeCanClick = false;        // also the checkout's tap switch
    static inline bool isHaumberCanClick = false;
    static inline bool isFishCanClick = false;
    static inline bool isClothesCanClick = false;
    static inline bool isCanSeeHellow = true;         // after a greeting the shopper goes back to resting
    static inline bool isCanInstanceTheGamePanel = false;  // panels other than the sticker album may open
    static inline bool isOpeningPanel = false;        // a locking panel is open: no panel may open

    // What every scene load resets (the scene builder calls it once a scene is built, whichever scene
    // it is); the department switches are left alone, since each department game sets its own.
    static void ResetOnSceneLoad() {
        isCanHandle = true;
        isCanDragTheMap = false;
        isCanSeeHellow = true;
        isCanInstanceTheGamePanel = false;
        isOpeningPanel = false;
    }
};

}  // namespace game
