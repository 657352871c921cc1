#pragma once

#include "core/Color.h"
#include "core/Geometry.h"

#include <rapidjson/fwd.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// Strict JSON of any depth; null when the text is none. A number that no double holds becomes null.
std::shared_ptr<const rapidjson::Value> parseJson(const std::string& text);

/// A forgiving view of a value in one of the engine's own files: whatever is absent or of another type reads as the
/// fallback. Each view keeps its document alive.
class Json {
public:
    Json() = default;

    /// The object that a file holds. When it holds none, the file is reported and the view is absent.
    static Json load(const std::string& file);

    explicit operator bool() const { return _value != nullptr; }
    Json operator[](const char* key) const;
    Json at(unsigned index) const;
    std::vector<Json> items() const;
    std::vector<std::pair<std::string, Json>> members() const;

    /// A flag reads as 0 or 1.
    float number(float fallback = 0) const;
    int integer(int fallback = 0) const;
    bool flag(bool fallback = false) const;
    std::string text(const std::string& fallback = "") const;
    /// Two numbers, or one that stands for both.
    Vec2 pair(Vec2 fallback = {}) const;
    Size size(Size fallback = {}) const;
    Color color(Color fallback = kWhite) const;

private:
    Json view(const rapidjson::Value& value) const;

    std::shared_ptr<const rapidjson::Value> _value;
};

} // namespace engine
