// Loads a component's declared fields from its JSON object in a template.
// Declared fields absent from the JSON keep their values. References are
// paths relative to the template root ("" or "." is the root itself); a
// component reference takes the component of the field's type on that node;
// null means none. Sprites are resource paths looked up in the ResourceStore.
//
// Errors (logged, counted; the caller refuses the template): a value of the
// wrong JSON type, a reference that does not resolve, a required reference left out or null. Warnings (logged,
// loading goes on): a JSON key the component does not declare, a missing sprite.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/fields.h"
#include "engine/resources/json_place.h"

namespace eng {

class JsonFieldLoader final : public Fields {
public:
    // `object` is the component's JSON; `root` is the node references resolve
    // under; `place` names the component in messages.
    JsonFieldLoader(const nlohmann::json& object, Node& root, JsonPlace place);

    // Loads `component`'s fields and warns about undeclared keys ("type" is
    // the component's own). Answers the number of errors logged.
    int load(Component& component);

    void operator()(std::string_view name, bool& value) override;
    void operator()(std::string_view name, int& value) override;
    void operator()(std::string_view name, float& value) override;
    void operator()(std::string_view name, std::string& value) override;
    void operator()(std::string_view name, Vec2& value) override;
    void operator()(std::string_view name, Vec3& value) override;
    void operator()(std::string_view name, Color& value) override;
    void operator()(std::string_view name, SpritePtr& value) override;
    void operator()(std::string_view name, std::vector<int>& value) override;
    void operator()(std::string_view name, std::vector<float>& value) override;
    void operator()(std::string_view name, std::vector<std::string>& value) override;
    void operator()(std::string_view name, std::vector<Vec3>& value) override;
    void operator()(std::string_view name, std::vector<SpritePtr>& value) override;
    void reference(std::string_view name, ObjectId current, Object*& assigned, ComponentPicker picker) override;
    void referenceList(std::string_view name, RefList& list, ComponentPicker picker) override;
    void requiredReference(std::string_view name, bool isSet) override;

private:
    // The JSON value of a declared field, or null when the JSON leaves it out.
    const nlohmann::json* take(std::string_view name);
    template <class T, class Read>
    void loadValue(std::string_view name, T& value, std::string_view expected, Read read);
    template <class T, class Read>
    void loadList(std::string_view name, std::vector<T>& value, std::string_view expected, Read read);
    bool loadSprite(const JsonPlace& at, const nlohmann::json& v, SpritePtr& sprite);
    bool resolve(const JsonPlace& at, const nlohmann::json& v, ComponentPicker picker, Object*& out);
    // "name[index]" under this component, for list items.
    JsonPlace itemPlace(std::string_view name, size_t index) const;
    void error(const JsonPlace& at, std::string_view what);

    const nlohmann::json& object_;
    Node& root_;
    JsonPlace place_;
    std::vector<std::string> declared_;
    int errors_ = 0;
};

}  // namespace eng
