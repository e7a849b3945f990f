// Shared set-up for the panel tests: the core fixture's hub, a canvas, and a small test panel with
// a close button, a target to point at, a wanted picture and two overlays.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/resources/component_registry.h"
#include "engine/resources/template.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "engine/scene/rect_size.h"
#include "game/core/tool_bool.h"
#include "game/panels/base_gruid_controler.h"
#include "game/panels/base_panel.h"
#include "game/panels/department_panel.h"
#include "tests/game/core/core_fixture.h"

namespace game::test {

// A panel with nothing of its own: the shared steps are opened up for the tests, and the target
// can come from its own getter instead of the base's stored node.
class FixturePanel : public BasePanel {
    ENG_COMPONENT(FixturePanel)
public:
    eng::Handle<eng::Node> ownTarget;
    bool useOwnTarget = false;

    eng::Node* getCorrectTransform() override {
        return useOwnTarget ? ownTarget.get() : BasePanel::getCorrectTransform();
    }
    GameControler* hub() const { return Ctrl.get(); }

    using BasePanel::SetContinue;
    using BasePanel::SetSuccess;
    using BasePanel::ShowTheGruid;
};

// A department with no game of its own (it sells toys): the shared steps are opened up for the
// tests. It shows no wanted picture on its first frame, so a test's own pulse runs alone.
class FixtureDepartment final : public DepartmentPanel {
    ENG_COMPONENT(FixtureDepartment)
public:
    FixtureDepartment() : DepartmentPanel(GamePanel::ToysPanel) {}
    int started = 0;

    using DepartmentPanel::CloseTaps;
    using DepartmentPanel::FindNeedToBuyIndex;
    using DepartmentPanel::JudgeRight;
    using DepartmentPanel::JudgeWrong;
    using DepartmentPanel::NeedToBuyAt;
    using DepartmentPanel::OpenTaps;
    using DepartmentPanel::ShowRightChoice;
    using DepartmentPanel::ShowWantedPicture;
    using DepartmentPanel::ShowWrongChoice;
    using DepartmentPanel::TapsOpen;

private:
    void StartGame() override { ++started; }
    std::string WantedSprite() const override { return ""; }
};

// A panel whose Close does its own thing and never calls the base.
class KeepOpenPanel final : public FixturePanel {
    ENG_COMPONENT(KeepOpenPanel)
public:
    int closes = 0;
    void Close() override { ++closes; }
};

class PanelTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        auto& registry = eng::ComponentRegistry::instance();
        registry.add<FixturePanel>();
        registry.add<KeepOpenPanel>();
        registry.add<FixtureDepartment>();
        ToolBool::isOpeningPanel = false;
        hub = makeHub()->getComponent<GameControler>();
        canvas = world().createNode("Canvas");
        canvas->setLocalScale({0.01f, 0.01f, 1});
        holder = world().createNode("panelHolder", canvas);
    }
    void TearDown() override {
        ToolBool::isOpeningPanel = false;
        CoreTest::TearDown();
    }

    // The test panel under the holder, made from its template as the game makes panels.
    template <class Panel = FixturePanel>
    Panel* openPanel(bool isLockPanel = false) {
        auto element = [](const char* name, nlohmann::json position, nlohmann::json size) {
            return nlohmann::json{{"name", name}, {"position", position}, {"size", size},
                                  {"components", {{{"type", "Image"}}}}};
        };
        nlohmann::json close = element("CloseButton", {640, 390}, {110, 110});
        close["components"].push_back({{"type", "Button"}});
        nlohmann::json error = {{"name", "ErrorOverlay"}, {"components", {{{"type", "FadeGroup"}, {"alpha", 0}}}}};
        nlohmann::json right = {{"name", "RightOverlay"}, {"components", {{{"type", "FadeGroup"}, {"alpha", 0}}}}};
        nlohmann::json component = {{"type", std::string(Panel::kTypeName)}, {"closeButton", "CloseButton"},
                                     {"isLockPanel", isLockPanel}};
        if constexpr (std::is_base_of_v<DepartmentPanel, Panel>) {
            component["needBuyImage"] = "Wanted";
            component["rightCg"] = "RightOverlay";
            component["errorCg"] = "ErrorOverlay";
        }
        nlohmann::json panel = {
            {"name", "TestPanel"},
            {"size", {1400, 900}},
            {"components", {component}},
            {"children", {element("Target", {300, -200}, {120, 120}), element("Other", {-300, 100}, {120, 120}),
                          element("Wanted", {0, 300}, {100, 100}), error, right, close}},
        };
        eng::Node* root = eng::instantiateJson(world(), panel, "TestPanel", holder);
        EXPECT_NE(root, nullptr);
        return root ? root->getComponent<Panel>() : nullptr;
    }

    // Guide hands on screen now, anywhere in the scene.
    int handsShown() const { return countHands(driver->world().sceneRoot()); }
    static int countHands(const eng::Node& node) {
        int n = node.name() == "Hind(Clone)" ? 1 : 0;
        for (size_t i = 0; i < node.childCount(); ++i) n += countHands(*node.child(i));
        return n;
    }
    static eng::Vec2 flat(eng::Vec3 v) { return {v.x, v.y}; }

    GameControler* hub = nullptr;
    eng::Node* canvas = nullptr;
    eng::Node* holder = nullptr;
};

}  // namespace game::test
