#include "Entity/ItemList.h"
#include "GUI/workshop/RepeatSprite.h"
#include "GUI/workshop/TailorForm.h"
#include "HandiworkTest.h"

#include <array>
#include <limits>
#include <numbers>
#include <numeric>

using namespace engine;

namespace {

class TailoringTest : public HandiworkTest {
protected:
    static std::string target() {
        const Node* pot = shown<TailorForm>()->targetPot();
        return pot ? pot->name() : "";
    }

    void placeScissors() {
        playUntil(playTailoring, [] { return Child::canTouch(kScissorsGrip); });
        child.wait(1.5f);
    }

    void cutThrough(int piece, const std::vector<int>& pots) {
        child.press(at("Img_Tool_Item2"));
        for (const int pot : pots)
            child.moveTo(at(fmt::format("Img_Pot{}_{}", piece, pot)));
    }

    /// Calls `look` for every model in each window that its cutting line is looked at in.
    void inBothWindowsForEveryModel(const std::function<void(const Model&)>& look) {
        for (const auto& [width, height] : {std::pair{960, 640}, {2400, 1080}}) {
            SCOPED_TRACE(fmt::format("{} x {}", width, height));
            setWindow(width, height);
            enterGame();
            for (const Model* model : ItemList::getInstance()->getModelList()) {
                SCOPED_TRACE(model->Key);
                look(*model);
            }
        }
    }

    /// The last dot of a piece of the first model's pattern.
    static int lastDot(int piece) { return ItemList::getInstance()->getModelById(1)->TailorPotCount.at(piece - 1); }
};

TEST_F(TailoringTest, EveryModelIsDrawnAndCutWithoutAMiss) {
    enterGame();
    for (const Model* model : ItemList::getInstance()->getModelList()) {
        SCOPED_TRACE(model->Key);
        show(WINDOW_ID_TAILOR, model->ID, model->ID);
        device.speaker().clear();
        EXPECT_EQ(Child::look("Img_Material3")->color(), model->Colors.at(static_cast<size_t>(model->ID) - 1));

        playUntilSeen(playTailoring, "Img_Line7");
        EXPECT_FALSE(Child::sees("Img_Line8"));
        shoot("tailor-drawing-" + model->Key);
        placeScissors();
        shoot("tailor-cutting-" + model->Key);
        playUntilSeen(playTailoring, kNext);

        for (int piece = 1; piece <= 4; ++piece) {
            EXPECT_FALSE(Child::sees(fmt::format("Img_Material{}", piece)));
            // The table counts every dot of the pattern.
            const int count = model->TailorPotCount.at(static_cast<size_t>(piece) - 1);
            EXPECT_TRUE(shown<TailorForm>()->search(fmt::format("Img_Pot{}_{}", piece, count)));
            EXPECT_FALSE(shown<TailorForm>()->search(fmt::format("Img_Pot{}_{}", piece, count + 1)));
        }
        EXPECT_EQ(timesHeard(RES_SOUND_ID_TOOL_MISS), 0);
        EXPECT_EQ(timesHeard(RES_SOUND_ID_STAR_DONE), 8 + 4);
        EXPECT_EQ(timesHeard(RES_SOUND_ID_ALL_DONE), 2);
    }
}

TEST_F(TailoringTest, LeadsOnToSewingInEveryWindow) {
    inEveryWindow([&] {
        show(WINDOW_ID_TAILOR, 2, 1);
        child.wait(2.5f);
        EXPECT_TRUE(Form::guide()->movingHand().isShown());
        shoot("tailor-start");
        EXPECT_THAT(menuBarOver("Img_Mat"), testing::IsEmpty());
        playUntil(playTailoring, [] { return target() == "Img_Pot3_1"; });
        child.wait(1);
        cutThrough(3, {2, 3});
        shoot("tailor-work");
        child.release();
        playUntilSeen(playTailoring, kNext);
        child.wait(0.8f);
        shoot("tailor-done");
        child.tapWhenReady(kNext);
        waitForScreen(WINDOW_ID_SEWING);
    });
}

TEST_F(TailoringTest, APencilThatIsDroppedLosesNothing) {
    startAt(WINDOW_ID_TAILOR);
    // Taken out again while it flies back to its box, it stays in the hand.
    child.drag("Panel_Tool/Panel_Item1", {700, 100});
    child.drag("Panel_Tool/Panel_Item1", at("Img_Pot1"), 6000);
    child.wait(1);
    ASSERT_TRUE(Child::canTouch(kPencilGrip));

    child.drag(kPencilGrip, at("Img_Pot2"));
    child.wait(1);
    child.drag(kPencilGrip, at("Img_Pot8"));
    child.wait(1);
    EXPECT_EQ(timesHeard(RES_SOUND_ID_TOOL_MISS), 1);
    EXPECT_TRUE(Child::sees("Img_Line1"));
    EXPECT_FALSE(Child::sees("Img_Line2"));
    EXPECT_EQ(target(), "Img_Pot3");
    EXPECT_LT(distance(at("Img_Tool_Item1"), at("Img_Pot2")), 0.1f);
}

TEST_F(TailoringTest, AFailedStrokeUndoesAllButTheFirstDot) {
    startAt(WINDOW_ID_TAILOR);
    placeScissors();

    cutThrough(1, {2, 3, 4});
    EXPECT_EQ(Child::look("Img_Pot1_4")->color(), kGreen);
    EXPECT_EQ(device.speaker().loops().size(), 1U);
    child.release();
    child.wait(1);
    EXPECT_THAT(device.speaker().loops(), testing::IsEmpty());
    EXPECT_EQ(Child::look("Img_Pot1_1")->color(), kGreen);
    EXPECT_EQ(Child::look("Img_Pot1_4")->color(), kWhite);
    EXPECT_EQ(target(), "Img_Pot1_2");
    EXPECT_LT(distance(at("Img_Tool_Item2"), at("Img_Pot1_1")), 0.1f);

    // A short cut to the last dot is no cut.
    cutThrough(1, {lastDot(1)});
    child.release();
    child.wait(1);
    EXPECT_TRUE(Child::sees("Img_Material1"));
    EXPECT_EQ(timesHeard(RES_SOUND_ID_TOOL_MISS), 2);
}

TEST_F(TailoringTest, TheScissorsTakeNoTouchWhileAPieceFliesOff) {
    startAt(WINDOW_ID_TAILOR);
    placeScissors();
    std::vector<int> allDots(static_cast<size_t>(lastDot(1)) - 1);
    std::iota(allDots.begin(), allDots.end(), 2);
    cutThrough(1, allDots);
    child.release();
    child.tap(at("Img_Tool_Item2"));
    child.tap(at("Img_Tool_Item2"));
    child.wait(2);
    EXPECT_FALSE(Child::sees("Img_Material1"));
    EXPECT_TRUE(Child::sees("Img_Material2"));
    EXPECT_EQ(target(), "Img_Pot2_1");
}

TEST_F(TailoringTest, WithoutAPatternThatCanBeFinishedTheToolsStayInTheirBoxes) {
    device.provide("config/Model.json", R"([{"ID": 1, "LinePotCount": "{1,2}", "TailorPotCount": "{2000000000,-1}"}])");
    enterGame();
    for (const int model : {0, 1}) {
        show(WINDOW_ID_TAILOR, model, 99);
        child.wait(3);
        EXPECT_FALSE(Child::canTouch("Panel_Tool/Panel_Item1"));
        EXPECT_FALSE(Form::guide()->isGuideShowing());
    }
}

/// The pattern on the screen, a part at a time, so that each dot can be held against the drawing and the cloth.
class Pattern {
public:
    Pattern(Device& device, Node* screen, int model) {
        Node* pattern = screen->search(fmt::format("Panel_Content{}", model));
        screen->search("Node_Halo")->setVisible(false);
        Form::guide()->setVisible(false);
        for (const auto& line : pattern->find("Panel_DrawLine")->children())
            line->setVisible(true);
        const auto showOnly = [&](std::string_view shown) {
            for (const char* part : kParts)
                pattern->find(part)->setVisible(part == shown);
            return device.capture();
        };
        _line = showOnly("Panel_DrawLine");
        _cloth = showOnly("Panel_Material");
        _width = _line.width();
        findOutside();
    }

    /// Whether the pencil's line passes within so many points of a point of the world.
    bool inkNear(Vec2 point, float reach) const {
        const float pixels = reach * view().pixelsPerPoint();
        const Vec2 middle = view().toPixel(point);
        for (float dy = -pixels; dy <= pixels; ++dy)
            for (float dx = -pixels; dx <= pixels; ++dx)
                if (dx * dx + dy * dy <= pixels * pixels && isInk(middle + Vec2{dx, dy}))
                    return true;
        return false;
    }

    /// Whether a point lies round the pencil's line, and not within it, where the doll is drawn.
    bool isOutside(Vec2 point) const { return _outside.at(index(view().toPixel(point))); }

    /// Whether the cloth, or the doll's piece of it, lies under a point. Undyed, it is grey to white, and the mat and
    /// the cloth's shadow on it are blue.
    bool isCloth(Vec2 point) const {
        const Vec2 pixel = view().toPixel(point);
        const Color c = _cloth.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
        return c.b - c.r < 24;
    }

private:
    size_t index(Vec2 pixel) const {
        return static_cast<size_t>(pixel.y) * static_cast<size_t>(_width) + static_cast<size_t>(pixel.x);
    }

    bool isInk(Vec2 pixel) const {
        const Color c = _line.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
        return std::abs(c.r - kInk.r) + std::abs(c.g - kInk.g) + std::abs(c.b - kInk.b) < 40;
    }

    /// Fills the screen from its corner up to the line, which is taken a pixel thicker so that no seam lets it in.
    void findOutside() {
        const int height = _line.height();
        std::vector<bool> wall(static_cast<size_t>(_width * height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < _width; ++x)
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (isInk({static_cast<float>(x + dx), static_cast<float>(y + dy)}))
                            wall[index({static_cast<float>(x), static_cast<float>(y)})] = true;
        _outside.assign(wall.size(), false);
        std::vector<std::pair<int, int>> open{{0, 0}};
        _outside[0] = true;
        while (!open.empty()) {
            const auto [x, y] = open.back();
            open.pop_back();
            for (const auto& [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) {
                if (nx < 0 || ny < 0 || nx >= _width || ny >= height)
                    continue;
                const size_t next = index({static_cast<float>(nx), static_cast<float>(ny)});
                if (!wall[next] && !_outside[next]) {
                    _outside[next] = true;
                    open.emplace_back(nx, ny);
                }
            }
        }
    }

    static constexpr std::array kParts{"Panel_Material", "Img_Print", "Panel_DrawLine", "Panel_DrawPot",
                                       "Panel_TailorPot"};
    static constexpr Color kInk{91, 58, 74};
    int _width = 0;
    Bitmap _line;
    Bitmap _cloth;
    std::vector<bool> _outside;
};

/// The world points of a piece's cutting dots, from the first.
std::vector<Vec2> dotsOf(const Model& model, int piece) {
    std::vector<Vec2> dots;
    for (int dot = 1; dot <= model.TailorPotCount.at(static_cast<size_t>(piece) - 1); ++dot)
        dots.push_back(Form::gameScene()->find(fmt::format("Img_Pot{}_{}", piece, dot))->worldPosition());
    return dots;
}

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// How far the line turns at a dot, in degrees either way.
float turnAt(Vec2 before, Vec2 dot, Vec2 after) {
    const Vec2 in = dot - before;
    const Vec2 out = after - dot;
    return std::abs(std::atan2(cross(in, out), in.x * out.x + in.y * out.y)) * 180 / std::numbers::pi_v<float>;
}

/// Points every so many points along a line from dot to dot.
std::vector<Vec2> along(const std::vector<Vec2>& dots, float step) {
    std::vector<Vec2> points{dots.front()};
    for (size_t dot = 1; dot < dots.size(); ++dot) {
        const float length = distance(dots[dot - 1], dots[dot]);
        for (float done = step; done < length; done += step)
            points.push_back(lerp(dots[dot - 1], dots[dot], done / length));
        points.push_back(dots[dot]);
    }
    return points;
}

/// A line that runs clockwise round the doll, cut straight across where it bends, as a child of three cuts it: from
/// each point to the farthest one ahead within 60 points, or within 170 where the line dips towards the doll, since the
/// cut then crosses only spare cloth.
std::vector<Vec2> straightAcross(const std::vector<Vec2>& line) {
    constexpr float kAcrossACorner = 60;
    constexpr float kAcrossADip = 170;
    constexpr size_t kLookAhead = 250;
    std::vector<Vec2> way{line.front()};
    for (size_t from = 0; from + 1 < line.size();) {
        size_t to = from + 1;
        float dip = 0;
        for (size_t next = from + 1; next < line.size() && next - from < kLookAhead; ++next) {
            // Positive while the line between runs on the doll's side of the way straight across.
            dip += cross(line[next - 1] - line[from], line[next] - line[from]);
            if (distance(line[from], line[next]) <= (dip > 0 ? kAcrossADip : kAcrossACorner))
                to = next;
        }
        way.push_back(line[to]);
        from = to;
    }
    return way;
}

/// A point for each step of a brisk finger along a way round the doll, swaying up to 20 points wide of it, away from
/// the doll.
std::vector<Vec2> swayingAlong(const std::vector<Vec2>& way) {
    constexpr float kSway = 20;
    constexpr float kSwayLength = 90;
    constexpr float kStep = 900 * Stage::kStep;
    std::vector<Vec2> points;
    float done = 0;
    for (size_t leg = 1; leg < way.size(); ++leg) {
        const float length = distance(way[leg - 1], way[leg]);
        const Vec2 ahead = (way[leg] - way[leg - 1]) / std::max(length, 1.0f);
        for (float there = 0; there < length; there += kStep, done += kStep) {
            const float sway = kSway * (1 - std::cos(2 * std::numbers::pi_v<float> * done / kSwayLength)) / 2;
            points.push_back(way[leg - 1] + ahead * there + Vec2{-ahead.y, ahead.x} * sway);
        }
    }
    points.push_back(way.back());
    return points;
}

/// A child's quick and rough cut from the first dot to the last, a point for each step.
std::vector<Vec2> roughStroke(const std::vector<Vec2>& dots) {
    return swayingAlong(straightAcross(along(dots, 2)));
}

/// That a piece's dots are few, far apart and on the cloth, that the line turns gently at each, and that it runs round
/// the doll's drawing, near it but never across it.
void expectAnEasyLine(const Pattern& pattern, const std::vector<Vec2>& dots, float dotRadius) {
    constexpr size_t kMostDots = 8;
    constexpr float kApart = 56;
    constexpr float kSharpest = 90;
    constexpr float kClear = 3;
    constexpr float kAllowance = 30;
    EXPECT_LE(dots.size(), kMostDots);
    for (size_t dot = 0; dot < dots.size(); ++dot) {
        for (size_t other = dot + 1; other < dots.size(); ++other)
            EXPECT_GE(distance(dots[dot], dots[other]), kApart) << "dots " << dot + 1 << " and " << other + 1;
        if (dot > 0 && dot + 1 < dots.size()) {
            EXPECT_LE(turnAt(dots[dot - 1], dots[dot], dots[dot + 1]), kSharpest) << "at dot " << dot + 1;
        }
        for (int degrees = 0; degrees < 360; degrees += 30) {
            const float angle = static_cast<float>(degrees) * std::numbers::pi_v<float> / 180;
            EXPECT_TRUE(pattern.isCloth(dots[dot] + Vec2{std::cos(angle), std::sin(angle)} * dotRadius))
                << "dot " << dot + 1 << " at " << degrees << " degrees";
        }
        EXPECT_TRUE(pattern.inkNear(dots[dot], kAllowance)) << "dot " << dot + 1 << " is far from the doll";
    }
    for (const Vec2 point : along(dots, 2))
        EXPECT_TRUE(pattern.isOutside(point) && !pattern.inkNear(point, kClear))
            << "the line crosses the drawing at " << point.x << ", " << point.y;
}

TEST_F(TailoringTest, EveryModelsCuttingLineRunsRoundItsDrawingOnTheCloth) {
    inBothWindowsForEveryModel([&](const Model& model) {
        show(WINDOW_ID_TAILOR, model.ID, 0);
        child.wait(1);
        const Pattern pattern(device, shown<TailorForm>(), model.ID);
        // The dot that is drawn is half as wide as its picture, whose margin makes it easier to reach.
        const float dotRadius = Form::gameScene()->find("Img_Pot1_1")->worldBounds().width / 4;
        for (int piece = 1; piece <= 4; ++piece) {
            SCOPED_TRACE(fmt::format("piece {}", piece));
            expectAnEasyLine(pattern, dotsOf(model, piece), dotRadius);
        }
        for (int pot = 1; pot <= std::ssize(model.LinePotCount); ++pot)
            EXPECT_TRUE(pattern.inkNear(at(fmt::format("Img_Pot{}", pot)), 4)) << "pencil dot " << pot;
    });
}

TEST_F(TailoringTest, ARoughStrokeCutsEveryPieceAtTheFirstTry) {
    inBothWindowsForEveryModel([&](const Model& model) {
        show(WINDOW_ID_TAILOR, model.ID, model.ID);
        placeScissors();
        device.speaker().clear();
        for (int piece = 1; piece <= 4; ++piece) {
            const std::vector<Vec2> dots = dotsOf(model, piece);
            child.waitUntil([&] { return Child::sees(fmt::format("Img_Pot{}_{}", piece, dots.size())); });
            child.waitUntil([] { return Child::canTouch(kScissorsGrip); });
            shoot(fmt::format("tailor-cut-{}-{}", model.Key, piece));
            child.press(at("Img_Tool_Item2"));
            for (const Vec2 point : roughStroke(dots))
                child.moveTo(point, std::numeric_limits<float>::infinity());
            child.release();
            child.wait(1);
            if (Child::sees(fmt::format("Img_Material{}", piece))) {
                ADD_FAILURE() << "piece " << piece << " is left on the table";
                break;
            }
        }
        EXPECT_EQ(timesHeard(RES_SOUND_ID_TOOL_MISS), 0);
    });
}

TEST_F(TailoringTest, ALineOfStitchesRunsFromPointToPoint) {
    enterGame();
    auto* line = RepeatSprite::create(kStitchPicture);
    const float tilePixels = line->picture().region.width;
    const float tile = line->width();
    line->placeSprite({10, 20}, {10, 20 + 2.5f * tile});
    EXPECT_FLOAT_EQ(line->rotation(), -90);
    EXPECT_FLOAT_EQ(line->picture().region.width, 2.5f * tilePixels);
    line->setBeginPos({50, 0});
    EXPECT_LT(distance(line->toWorld(line->size().at({1, 0.5f})), {10, 20 + 2.5f * tile}), 0.01f);

    EXPECT_EQ(RepeatSprite::create("imgs/none.png"), nullptr);
    EXPECT_EQ(device.takeErrors().size(), 1U);
}

} // namespace
