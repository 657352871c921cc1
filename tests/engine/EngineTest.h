#pragma once

#include "support/Child.h"

#include <gmock/gmock.h>

/// An engine with an empty scene, at one pixel per point.
class EngineTest : public testing::Test {
protected:
    EngineTest() { device.launch(); }

    static engine::Scene* scene() { return engine::stage().runningScene(); }

    /// Makes a node and adds it to the scene.
    template <class T = engine::Node, class... Arguments>
    static T* add(Arguments&&... arguments) {
        T* node = engine::make<T>(std::forward<Arguments>(arguments)...);
        scene()->addChild(node);
        return node;
    }

    /// Adds a square of 100 points with its corner there.
    static engine::Panel* addSquare(engine::Vec2 corner, engine::Color color = engine::kWhite) {
        auto* panel = add<engine::Panel>(engine::Size{100, 100});
        panel->setPosition(corner);
        panel->setBackground(color);
        return panel;
    }

    /// Provides a picture of 32 x 32 points whose left and right halves have these colours.
    void providePicture(const std::string& name, engine::Color left, engine::Color right) {
        constexpr int kPixels = 64;
        engine::Bitmap bitmap(kPixels, kPixels);
        for (int index = 0; index < kPixels * kPixels; ++index)
            bitmap.data()[index] = index % kPixels < kPixels / 2 ? left : right;
        device.provide(name, "");
        ASSERT_TRUE(bitmap.savePng(engine::files().locate(name).value_or("")));
    }

    Device device{{.width = 960, .height = 640}};
    Child child{device};
};

inline constexpr engine::Color kRed{255, 0, 0};
inline constexpr engine::Color kYellow{255, 255, 0};
inline constexpr engine::Color kBlue{0, 0, 255};

MATCHER_P(LooksLike, color, "") {
    *result_listener << fmt::format("({}, {}, {}, {})", arg.r, arg.g, arg.b, arg.a);
    const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    return near(arg.r, color.r) && near(arg.g, color.g) && near(arg.b, color.b) && near(arg.a, color.a);
}

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << fmt::format("({}, {})", arg.x, arg.y);
    return std::abs(arg.x - x) < 0.05f && std::abs(arg.y - y) < 0.05f;
}
