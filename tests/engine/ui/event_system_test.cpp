// UI event system: what each press, move and release delivers, and to whom.
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "tests/engine/ui/ui_scene.h"

namespace eng::test {
namespace {

using Journal = std::vector<std::string>;

// Hears every pointer interface and notes each call as "node:event" in a
// shared journal; `then` runs after each note (handlers that destroy things).
class Probe : public Component,
              public PointerDownHandler,
              public PointerUpHandler,
              public TapHandler,
              public DragBeginHandler,
              public DragHandler,
              public DragEndHandler {
    ENG_COMPONENT(Probe)
public:
    // The journal is kept by reference and shared, so calls to several probes land in one list in
    // the order they came. It must exist for as long as events are delivered.
    Probe(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    // Empty unless a test sets it; it gets the bare event name, without the label.
    std::function<void(const std::string& event)> then;
    // Copies of the event data, one for each call this probe notes.
    std::vector<PointerEventData> received;

    void onPointerDown(const PointerEventData& e) override { note("down", e); }
    void onPointerUp(const PointerEventData& e) override { note("up", e); }
    void onTap(const PointerEventData& e) override { note("tap", e); }
    void onDragBegin(const PointerEventData& e) override { note("dragBegin", e); }
    void onDrag(const PointerEventData& e) override { note("drag", e); }
    void onDragEnd(const PointerEventData& e) override { note("dragEnd", e); }

private:
    // The note is made before then runs, because then may destroy the node this probe sits on; no
    // member is used after that call.
    void note(const std::string& event, const PointerEventData& e) {
        journal_.push_back(label_ + ":" + event);
        received.push_back(e);
        if (then) then(event);
    }
    Journal& journal_;
    std::string label_;
};

class EventSystemTest : public UiScene {
protected:
    Journal journal;

    // Without a label the node's name is used, giving entries such as "Card:down". Two probes on
    // one node need labels of their own to be told apart.
    Probe* probe(Node* n, std::string label = "") {
        return n->addComponent<Probe>(journal, label.empty() ? n->name() : label);
    }
    // The counter is captured by reference, so it has to outlive every tap the button may receive.
    Button* button(Node* n, int& taps) {
        auto* b = n->addComponent<Button>();
        b->addAction([&taps] { ++taps; });
        return b;
    }
};

TEST_F(EventSystemTest, TapDeliversDownUpAndTapInTheFrameOfEachEvent) {
    Node* e = element("Card", nullptr);
    probe(e);
    world.pointer().down(screenOf(e));
    // The down is delivered in the frame run here, the same one in which wentDownThisFrame holds.
    step();
    EXPECT_EQ(journal, Journal{"Card:down"});
    EXPECT_TRUE(world.pointer().wentDownThisFrame());
    // The up and the tap arrive together in the release's frame, the up first.
    release(screenOf(e));
    EXPECT_EQ(journal, (Journal{"Card:down", "Card:up", "Card:tap"}));
    EXPECT_FALSE(world.pointer().wentDownThisFrame());

    journal.clear();
    world.pointer().down(screenOf(e));  // down and up in one frame still tap
    world.pointer().up(screenOf(e));
    step();
    EXPECT_EQ(journal, (Journal{"Card:down", "Card:up", "Card:tap"}));
}

TEST_F(EventSystemTest, MovementPastTheThresholdDragsInsteadOfTapping) {
    // The threshold is 12 points on a screen 1080 points tall and follows the screen's height, never
    // its width: 8 points at 720 lines, 17.07 on a 2048 x 1536 tablet, 24 at 2160 lines.
    struct Case {
        int width, height;
        ScreenPoint move;  // pixels from the press point; lengths are whole numbers
        bool drags;
    };
    // A move of exactly the threshold still taps: 12 points at 1080 lines and 24 at 2160. {5, 12}
    // has length 13 and drags at 1080, while {12, 16}, length 20, drags at 1536 lines but not at
    // 2160.
    const Case cases[] = {
        {1920, 1080, {0, 0}, false},   {1920, 1080, {6, 8}, false},    {1920, 1080, {12, 0}, false},
        {1920, 1080, {5, 12}, true},   {1920, 1080, {-48, -64}, true},
        {1280, 720, {0, 8}, false},    {1280, 720, {-6, 0}, false},    {1280, 720, {6, 8}, true},
        {2048, 1536, {12, 9}, false},  {2048, 1536, {0, -17}, false},  {2048, 1536, {-8, 15}, false},
        {2048, 1536, {12, 16}, true},  {2048, 1536, {0, 18}, true},
        {3840, 2160, {12, 16}, false}, {3840, 2160, {0, -24}, false},  {3840, 2160, {-18, 24}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + ", moved " +
                     std::to_string(c.move.length()));
        world.camera().setScreenSize(c.width, c.height);
        // The card is large beside the moves, so the pointer is still over it at the release and a
        // short move can tap.
        Node* e = element("Card", nullptr, {}, {400, 400});
        probe(e);
        ScreenPoint start = screenOf(e);
        ScreenPoint end = start + c.move;
        press(start);
        moveTo(end);
        release(end);
        // The move that crosses the threshold brings both dragBegin and the first drag. The
        // release at the same point adds no further drag, and a press that has dragged ends with
        // dragEnd in place of the tap.
        Journal expected = c.drags ? Journal{"Card:down", "Card:dragBegin", "Card:drag", "Card:up", "Card:dragEnd"}
                                   : Journal{"Card:down", "Card:up", "Card:tap"};
        EXPECT_EQ(journal, expected);
        // The cases share the journal and the scene, so both are cleared; an old card would
        // otherwise lie under the next press.
        journal.clear();
        e->destroy();
    }
}

TEST_F(EventSystemTest, TapNeedsTheReleaseOverTheSameTapTarget) {
    int leftTaps = 0, rightTaps = 0;
    Node* left = element("Left", nullptr, {-200, 0});
    Node* right = element("Right", nullptr, {200, 0});
    button(left, leftTaps);
    button(right, rightTaps);
    Node* label = element("Label", left);  // a child without handlers taps its button

    // The tap belongs to the button that was pressed, and the release is not over it, so neither
    // counter moves.
    press(screenOf(left));
    moveTo(screenOf(right));
    release(screenOf(right));
    EXPECT_EQ(leftTaps + rightTaps, 0);

    // Without a drag target nothing drags: wandering off and back still taps.
    press(screenOf(left));
    moveTo(screenOf(right));
    moveTo(screenOf(label));
    // The label has no handlers, so the search for a tap target climbs to Left, the button that
    // was pressed.
    release(screenOf(label));
    EXPECT_EQ(leftTaps, 1);
    EXPECT_EQ(rightTaps, 0);
}

TEST_F(EventSystemTest, DragGoesToTheNearestDragHandlerAndFollowsThePointerOutside) {
    Node* panel = element("Panel", nullptr, {}, {300, 300});
    Probe* panelProbe = probe(panel);
    Node* row = element("Row", panel);  // no handlers: passes everything up
    Node* item = element("Item", row);
    int taps = 0;
    button(item, taps);

    ScreenPoint start = screenOf(item);
    press(start);
    moveTo(start + ScreenPoint{100, 0});
    moveTo(start + ScreenPoint{400, 50});  // far outside the panel
    release(start + ScreenPoint{500, 50});

    // Three drags for two moves: the release lies 100 pixels further on, and that last stretch is
    // delivered as a drag before the up. The down reaches the panel because neither the button nor
    // the row takes it.
    EXPECT_EQ(journal, (Journal{"Panel:down", "Panel:dragBegin", "Panel:drag", "Panel:drag", "Panel:drag",
                                "Panel:up", "Panel:dragEnd"}));
    EXPECT_EQ(taps, 0);
    ScreenPoint dragged;  // the drag calls' deltas add up to the whole movement
    // The panel's probe is the only one writing to the journal, so index i means the same call in
    // both lists. The deltas are {100, 0}, {300, 50} and {100, 0}, which add up to {500, 50}.
    for (size_t i = 0; i < panelProbe->received.size(); ++i) {
        const PointerEventData& e = panelProbe->received[i];
        EXPECT_EQ(e.pressScreen, start);
        // The hit stays the element first pressed, even once the pointer has left the panel.
        EXPECT_EQ(e.hit, item);
        if (journal[i] == "Panel:drag") dragged = dragged + e.delta;
    }
    EXPECT_EQ(dragged, (ScreenPoint{500, 50}));
    EXPECT_EQ(panelProbe->received.back().screen, (start + ScreenPoint{500, 50}));
}

TEST_F(EventSystemTest, DisabledHandlerPassesTheEventToTheNextAncestor) {
    Node* outer = element("Outer", nullptr, {}, {300, 300});
    probe(outer);
    Node* inner = element("Inner", outer);
    // Here the component is off and its node still active; Hidden below is the reverse, an enabled
    // probe on an inactive node. Both must be passed over, which leaves Outer.
    probe(inner)->setEnabled(false);
    Node* hidden = element("Hidden", inner);
    probe(hidden);
    hidden->setActive(false);

    tap(screenOf(inner));
    EXPECT_EQ(journal, (Journal{"Outer:down", "Outer:up", "Outer:tap"}));
}

TEST_F(EventSystemTest, HandlerThatEndsItsTargetMidPressStopsFurtherCalls) {
    struct Case {
        const char* event;  // the call after which the handler acts
        void (*act)(Node& node);
        Journal expected;  // from the pressed element's journal
    };
    auto destroyNode = [](Node& n) { n.destroy(); };
    auto deactivate = [](Node& n) { n.setActive(false); };
    // Switches off both probes, so B falls silent as well although the node stays active.
    auto disable = [](Node& n) {
        for (Probe* p : n.getComponents<Probe>()) p->setEnabled(false);
    };
    const Case cases[] = {
        {"down", destroyNode, {"A:down"}},
        {"dragBegin", destroyNode, {"A:down", "A:dragBegin"}},
        {"drag", deactivate, {"A:down", "A:dragBegin", "A:drag"}},
        {"drag", disable, {"A:down", "A:dragBegin", "A:drag"}},
        {"up", destroyNode, {"A:down", "A:dragBegin", "A:drag", "A:drag", "A:up"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        Node* e = element("E", nullptr, {}, {300, 300});
        // Tells the clean-up below whether the case has already destroyed the node, which the raw
        // pointer e could not.
        Handle<Node> alive(e);
        Probe* first = probe(e, "A");
        probe(e, "B");  // the node's second receiver: gets nothing once the first ended the node
        std::string trigger = c.event;
        // The trigger and the action are copied into the handler, while e is captured by reference
        // and stays in scope for the whole round.
        first->then = [&, trigger, act = c.act](const std::string& event) {
            if (event == trigger) act(*e);
        };
        ScreenPoint start = screenOf(e);
        press(start);
        moveTo(start + ScreenPoint{50, 0});
        moveTo(start + ScreenPoint{90, 0});
        release(start + ScreenPoint{90, 0});
        Journal fromA;
        for (const std::string& line : journal)
            if (line.starts_with("A:")) fromA.push_back(line);
        EXPECT_EQ(fromA, c.expected);
        // A is called before B for each event, so B misses just the call in which A ends the
        // target. In the "up" case that is 5 entries from A and 4 from B, 9 in all.
        EXPECT_EQ(journal.size(), 2 * c.expected.size() - 1);  // B heard everything before the end but that call
        journal.clear();
        // The cases that deactivate or disable leave the node in the scene, so it is removed
        // before the next round.
        if (Node* n = alive.get()) n->destroy();
        step();
    }
}

TEST_F(EventSystemTest, HandlerThatReloadsTheSceneAtOnceEndsDeliveryQuietly) {
    // The builder adds nothing to the new scene, so further journal entries could come only from
    // the old nodes.
    world.setSceneBuilder([](World&, int) { return true; });
    Node* e = element("E", nullptr);
    Probe* first = probe(e, "A");
    probe(e, "B");
    first->then = [this](const std::string& event) {
        if (event == "up") world.loadSceneNow(1);  // frees every scene node now
    };
    tap(screenOf(e));
    // B hears the down but not the up, and no tap follows, because A's up handler has freed the
    // node in between.
    EXPECT_EQ(journal, (Journal{"A:down", "B:down", "A:up"}));
    EXPECT_EQ(world.sceneIndex(), 1);
}

TEST_F(EventSystemTest, ButtonActsOnlyWhileItsFadeGroupsAllowIt) {
    Node* group = world.createNode("Group", canvas);
    auto* fade = group->addComponent<FadeGroup>();
    // The group's flag and the button's own must both allow the tap. Each is switched off once
    // while the other is on, so each is shown to block by itself.
    fade->interactable = false;
    int taps = 0;
    Node* e = element("Buy", group);
    Button* b = button(e, taps);

    tap(screenOf(e));
    EXPECT_EQ(taps, 0);
    fade->interactable = true;
    tap(screenOf(e));
    EXPECT_EQ(taps, 1);
    b->interactable = false;
    tap(screenOf(e));
    EXPECT_EQ(taps, 1);
}

TEST_F(EventSystemTest, LostOrStrayEventsAreReportedAndDoNotTap) {
    std::vector<std::string> warnings;
    log::ScopedListener listen([&](log::Level level, std::string_view text) {
        if (level == log::Level::Warning) warnings.emplace_back(text);
    });
    Node* a = element("A", nullptr, {-200, 0});
    Node* b = element("B", nullptr, {200, 0});
    probe(a);
    probe(b);

    // Nothing is pressed, so no handler hears this up; it gives the first of the two warnings.
    release(screenOf(a));  // up without a press
    EXPECT_TRUE(journal.empty());
    press(screenOf(a));
    // The new press first closes the old one: A gets its up but no tap, and only then does B get
    // its down. This gives the second warning.
    press(screenOf(b));  // the up of the first press was lost
    release(screenOf(b));
    EXPECT_EQ(journal, (Journal{"A:down", "A:up", "B:down", "B:up", "B:tap"}));
    EXPECT_EQ(warnings.size(), 2u);
}

}  // namespace
}  // namespace eng::test
