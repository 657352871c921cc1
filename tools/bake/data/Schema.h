#pragma once

#include "data/Json.h"

#include <functional>
#include <map>

namespace bake {

/// What a value must look like.
struct Shape {
    std::string description;
    std::function<bool(const Json&)> fits;
};

namespace shape {

Shape flag();
Shape number();
Shape between(double low, double high);
Shape amount(); ///< 0 or more
Shape whole();
Shape count(); ///< whole, and 1 or more
Shape opacity();
Shape pair();
Shape scale();
Shape text();
Shape colour();
Shape names(); ///< a text or a list of them
Shape object();
Shape oneOf(const std::vector<std::string>& texts);
Shape listOf(const Shape& item);
Shape tuple(const std::string& description, const std::vector<Shape>& items);
Shape either(const Shape& first, const Shape& second);

} // namespace shape

/// The keys that an object may have.
using Schema = std::map<std::string, Shape>;

/// Both report each misfit and are true if there was none. `what` names the thing, as in "a bone".
bool check(const Json& value, const Shape& shape, std::string_view what, Report& report);
bool checkKeys(const Json& object, const Schema& schema, std::string_view what, Report& report);

/// Reports it if `object` lacks `key`.
bool require(const Json& object, std::string_view key, Report& report);

} // namespace bake
