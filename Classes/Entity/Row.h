#pragma once

#include "core/Color.h"
#include "core/Geometry.h"

#include <rapidjson/fwd.h>

#include <string>
#include <vector>

/// One row of a table, and the rules by which its members are read. Reading never fails: a member that is missing or
/// of another type gives 0, false or something empty, and so does every member of a row that is no object.
class Row {
public:
    /// The rows below a table's root; none when that is null or no array.
    static std::vector<Row> allOf(const rapidjson::Value* root);

    explicit Row(const rapidjson::Value& value) : _value(&value) {}

    int integer(const char* key) const;
    bool flag(const char* key) const { return integer(key) > 0; }
    float percent(const char* key) const { return static_cast<float>(integer(key)) / 100; }
    float tenths(const char* key) const { return static_cast<float>(integer(key)) / 10; }

    std::string text(const char* key) const;
    /// "null" stands for none.
    std::string optionalText(const char* key) const;
    /// In Chinese, the member with "_CN" after the key, and only that.
    std::string localizedText(const char* key) const;

    /// "{12,34}"
    engine::Vec2 point(const char* key) const;
    engine::Size size(const char* key) const;
    /// "{1,2,3}"
    std::vector<int> integers(const char* key) const;
    /// "{body,mask}": PNG files in the folder that the row's "Path" names.
    std::vector<std::string> pictures(const char* key) const;
    /// "255_0_0,0_0_255"
    std::vector<engine::Color> colors(const char* key) const;
    /// "{120_200,180_200}"
    std::vector<engine::Vec2> points(const char* key) const;

private:
    const rapidjson::Value* member(const char* key) const;

    const rapidjson::Value* _value;
};
