// The names of a component's declared fields, in the order it declares them.
#pragma once

#include <string>
#include <vector>

namespace eng {

class Component;

std::vector<std::string> fieldNames(Component& component);

}  // namespace eng
