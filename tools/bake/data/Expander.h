#pragma once

#include "data/Schema.h"

#include <optional>

namespace bake {

/// Turns the shorthand of a layout (`use`, `repeat`, `each` and `{n}`) into plain nodes.
class Expander {
public:
    Expander(Json templates, Report& report) : _templates(std::move(templates)), _report(report) {}

    /// The list of nodes that the list `children` stands for.
    Json expand(const Json& children);

private:
    /// The numbers of the copies that a node lies in.
    struct Numbers {
        std::optional<int> inner;
        std::optional<int> outer;
    };

    Json applyTemplates(Json node);
    void multiply(Json node, Numbers numbers, std::vector<Json>& copies) const;
    Json finish(Json node, Numbers numbers) const;
    void fillIn(Json& value, std::string_view mark, std::optional<int> number) const;

    Json _templates;
    Report& _report;
    std::vector<std::string> _applying;
};

} // namespace bake
