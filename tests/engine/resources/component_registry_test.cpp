// The component registry: creation by type name, repeats and name clashes.
#include "engine/engine_components.h"
#include "engine/resources/component_registry.h"

#include <gtest/gtest.h>

#include "tests/engine/resources/resources_fixture.h"

namespace eng::resources_test {
namespace first {
// Exercises the registry through its shared instance: creation by type name, unknown names,
// repeated registration and two types that claim one name. The two Twin structs sit in separate
// namespaces, which makes them different C++ types with the same component name. ResourcesTest
// registers the engine components and Wiring before each test and captures log lines, which the
// last two tests inspect.
struct Twin : Component {
    ENG_COMPONENT(Twin)
};
}  // namespace first
namespace second {
struct Twin : Component {
    ENG_COMPONENT(Twin)
};
}  // namespace second

namespace {

using ComponentRegistryTest = ResourcesTest;

TEST_F(ComponentRegistryTest, EngineComponentsAreMadeByName) {
    for (std::string_view name : {"Image", "Button", "Text", "FadeGroup", "RectSize", "DrawingLayer", "Mask"}) {
        auto component = ComponentRegistry::instance().create(name);
        ASSERT_NE(component, nullptr) << name;
        EXPECT_EQ(component->typeName(), name);
    }
}

TEST_F(ComponentRegistryTest, UnknownNameMakesNothing) {
    EXPECT_EQ(ComponentRegistry::instance().create("NoSuchComponent"), nullptr);
    EXPECT_FALSE(ComponentRegistry::instance().has("NoSuchComponent"));
}

// SetUp has already registered both the engine components and Wiring, so the two calls here are
// repeats.
TEST_F(ComponentRegistryTest, RegisteringAgainIsHarmless) {
    registerEngineComponents();
    ComponentRegistry::instance().add<Wiring>();
    EXPECT_NE(dynamic_cast<Wiring*>(ComponentRegistry::instance().create("Wiring").get()), nullptr);
    EXPECT_TRUE(log_.empty());
}

TEST_F(ComponentRegistryTest, ClashingNameKeepsTheFirstTypeAndLogs) {
    ComponentRegistry::instance().add<first::Twin>();
    ComponentRegistry::instance().add<second::Twin>();
    // Both types answer to "Twin", so only the dynamic_cast can tell which one was made.
    EXPECT_NE(dynamic_cast<first::Twin*>(ComponentRegistry::instance().create("Twin").get()), nullptr);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors().front().find("\"Twin\""), std::string::npos);
}

}  // namespace
}  // namespace eng::resources_test
