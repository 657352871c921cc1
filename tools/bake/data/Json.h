#pragma once

#include "core/Files.h"

namespace bake {

/// A JSON value that remembers where it was written, however often it is copied and merged. The members of an object
/// are its items, in the order written, each with its `key`.
struct Json {
    enum class Kind { Null, Flag, Number, Text, List, Object };
    enum class Comments { Allowed, Forbidden };

    Json() = default;
    explicit Json(Kind kind) : kind(kind) {}
    Json(bool flag) : kind(Kind::Flag), flag(flag) {}
    Json(int number) : kind(Kind::Number), number(number) {}
    Json(double number) : kind(Kind::Number), number(number) {}
    Json(std::string text) : kind(Kind::Text), text(std::move(text)) {}
    Json(const char* text) : Json(std::string(text)) {}

    static Json list(std::vector<Json> items = {});
    static Json object(const std::vector<std::pair<std::string, Json>>& members = {});
    /// Throws if the file is malformed.
    static Json read(const fs::path& path, Comments comments = Comments::Allowed);
    std::string write() const;

    bool isNull() const { return kind == Kind::Null; }
    bool isFlag() const { return kind == Kind::Flag; }
    bool isNumber() const { return kind == Kind::Number; }
    bool isText() const { return kind == Kind::Text; }
    bool isList() const { return kind == Kind::List; }
    bool isObject() const { return kind == Kind::Object; }

    /// Null when there is no such member or item.
    const Json& operator[](std::string_view name) const;
    const Json& at(std::size_t index) const;
    bool has(std::string_view name) const { return !(*this)[name].isNull(); }
    Json* find(std::string_view name);
    /// A member that is replaced keeps its position.
    void set(std::string name, Json value);
    /// Removes a member and returns it.
    Json take(std::string_view name);
    double numberOr(double otherwise) const { return isNumber() ? number : otherwise; }

    Kind kind = Kind::Null;
    bool flag = false;
    double number = 0;
    std::string text;
    std::vector<Json> items;
    std::string key;
    Place place;
};

} // namespace bake
