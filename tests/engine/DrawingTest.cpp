/*
 * Builds small scenes and reads back the pixels, to check order, blending, clipping, textures and
 * text. Coordinates have their origin at the lower left and one pixel per point, unless a test
 * changes the design size. Squares are placed by their corner, sprites by their centre.
 * device.colorAt and device.capture draw the scene as it is at that moment, so a test can change a
 * node and look again. Where draw calls are counted, the statistics belong to the frame drawn
 * last, which is why a capture or a colour comes first.
 */
#include "engine/EngineTest.h"

#include "gfx/Renderer.h"

#include <png.h>

using namespace engine;

using Drawing = EngineTest;

TEST_F(Drawing, FollowsZOrderThenTheOrderAdded) {
    Panel* parent = addSquare({0, 0}, kRed);
    // The square starts out in the scene and moves under the parent here. Below zero, a child lies
    // behind its own parent: at (75, 25), where both are, the parent's red wins.
    parent->addChild(addSquare({50, 0}, kBlue), -1);
    addSquare({0, 50}, kGreen);
    // Added last, but the negative order puts it behind the green square where they overlap, from
    // y = 120 to 150.
    addSquare({0, 120}, kYellow)->setZOrder(-1);

    EXPECT_THAT(device.colorAt({75, 25}), LooksLike(kRed));
    EXPECT_THAT(device.colorAt({125, 25}), LooksLike(kBlue));
    EXPECT_THAT(device.colorAt({25, 75}), LooksLike(kGreen));
    EXPECT_THAT(device.colorAt({25, 135}), LooksLike(kGreen));
}

TEST_F(Drawing, TintAndOpacityCascadeUnlessSwitchedOff) {
    add<ColorLayer>(kBlack);
    Panel* parent = addSquare({0, 0});
    parent->addChild(addSquare({100, 0}));
    parent->setColor(kYellow);
    parent->setOpacity(128);
    // White times yellow, at 128 of 255 over black, gives (128, 128, 0). The point lies on the
    // child alone, which spans x = 100 to 200.
    EXPECT_THAT(device.colorAt({150, 50}), LooksLike(Color{128, 128, 0}));

    parent->setCascadeOpacity(false);
    EXPECT_THAT(device.colorAt({150, 50}), LooksLike(kYellow));
    parent->setCascadeColor(false);
    EXPECT_THAT(device.colorAt({150, 50}), LooksLike(kWhite));
    // The switches concern what children inherit; the parent keeps its own tint and opacity.
    EXPECT_THAT(device.colorAt({50, 50}), LooksLike(Color{128, 128, 0}));
}

TEST_F(Drawing, TurnsClockwiseAndBlendsWithPremultipliedAlpha) {
    providePicture("half.png", kRed, kBlue.withAlpha(128));
    add<ColorLayer>(kWhite);
    auto* sprite = add<Sprite>("half.png");
    sprite->setPosition({100, 100});
    sprite->setRotation(90);

    // A quarter turn clockwise brings the left half to the top. Below, blue at alpha 128 lets 127
    // of the white through: (127, 127, 128 + 127).
    EXPECT_THAT(device.colorAt({100, 108}), LooksLike(kRed));
    EXPECT_THAT(device.colorAt({100, 92}), LooksLike(Color{127, 127, 255}));
}

TEST_F(Drawing, ClipsToAStencilAndToABox) {
    providePicture("mask.png", kWhite.withAlpha(40), kTransparent);
    add<ColorLayer>(kBlack);
    // With a threshold of 0, even the mask's faint alpha of 40 lets the children through, and at
    // full strength: the mask decides where to draw, not how strongly. It spans x = 84 to 116, and
    // its right half is fully transparent.
    auto* clip = add<ClipNode>(make<Sprite>("mask.png"), 0.0f);
    clip->setPosition({100, 100});
    clip->addChild(addSquare({-50, -50}, kGreen));
    Panel* box = addSquare({300, 0}, kTransparent);
    box->setClipsChildren(true);
    box->addChild(addSquare({50, 0}, kRed));
    addSquare({500, 0}, kBlue);

    EXPECT_THAT(device.colorAt({92, 100}), LooksLike(kGreen));
    EXPECT_THAT(device.colorAt({108, 100}), LooksLike(kBlack));
    EXPECT_THAT(device.colorAt({390, 50}), LooksLike(kRed));
    EXPECT_THAT(device.colorAt({410, 50}), LooksLike(kBlack));
    EXPECT_THAT(device.colorAt({550, 50}), LooksLike(kBlue)) << "neither clip outlasts its node";
}

TEST_F(Drawing, RepeatsATextureAndKeepsSlicedBorders) {
    providePicture("tile.png", kRed, kBlue);
    Picture tile = pictures().get("tile.png");
    tile.texture->setRepeating(true);
    auto* line = add<Sprite>();
    // The part is 100 points wide on a picture of 32, so it repeats: x = 72 is 2 * 32 + 8, in the
    // red half, and x = 88 is 2 * 32 + 24, in the blue one.
    line->setPicture(tile.part({0, 0, 100, 32}));
    line->setAnchor({});
    auto* sliced = add<Sprite>("tile.png");
    // The border of 18 points takes in the whole red half of 16, so only blue is stretched.
    // Stretched as a whole to 400 points, the sprite would still be red at x = 40.
    sliced->setSlice({.left = 18});
    sliced->setSize({400, 32});
    sliced->setPosition({200, 100});

    EXPECT_THAT(device.colorAt({72, 16}), LooksLike(kRed));
    EXPECT_THAT(device.colorAt({88, 16}), LooksLike(kBlue));
    EXPECT_THAT(device.colorAt({8, 100}), LooksLike(kRed));
    EXPECT_THAT(device.colorAt({40, 100}), LooksLike(kBlue));
}

TEST_F(Drawing, ARenderTargetIsPaintedAtOnceErasedAndSaved) {
    auto* target = add<RenderTarget>(100, 100);
    target->setAnchor({});
    target->paint(*make<ColorLayer>(kRed));
    auto* eraser = make<DrawNode>();
    eraser->addDisc({}, 20, 32, kTransparent);
    // Blended as usual, a transparent disc would change nothing. Replacing writes its zero alpha
    // into the target.
    eraser->setBlend(kBlendReplace);
    eraser->setPosition({25, 75});
    target->paint(*eraser);

    const Bitmap pixels = target->read();
    // Bitmap rows count from the top, so the disc at y = 75 of 100 is found in row 25.
    EXPECT_EQ(pixels.at(25, 25), kTransparent);
    EXPECT_EQ(pixels.at(25, 75), kRed);
    add<ColorLayer>(kBlue)->setZOrder(-1);
    EXPECT_THAT(device.colorAt({25, 75}), LooksLike(kBlue));
    EXPECT_THAT(device.colorAt({25, 25}), LooksLike(kRed));

    ASSERT_TRUE(pixels.saveJpeg(device.data().path("photo.jpg")));
    EXPECT_THAT(Bitmap::load(device.data().path("photo.jpg")).value_or(Bitmap()).at(80, 80), LooksLike(kRed));
    // On Linux, /dev/full can be opened but refuses each write, so this fails only if the result
    // of writing is checked.
    EXPECT_FALSE(pixels.saveJpeg("/dev/full"));
}

TEST_F(Drawing, SpritesThatShareATextureAreOneCallUnlessSomethingLiesBetween) {
    providePicture("a.png", kRed, kRed);
    providePicture("b.png", kBlue, kBlue);
    for (int index = 0; index < 20; ++index)
        add<Sprite>("a.png")->setPosition({20.0f + 40 * index, 50});
    add<Sprite>("b.png")->setPosition({100, 300});
    // This sprite comes after b.png but doesn't touch it, so it can join the first call without
    // changing the picture. The one added below lies right on top of b.png and needs a third call.
    add<Sprite>("a.png")->setPosition({300, 300});
    device.capture();
    EXPECT_EQ(renderer().statistics().drawCalls, 2);

    add<Sprite>("a.png")->setPosition({100, 300});
    EXPECT_THAT(device.colorAt({100, 300}), LooksLike(kRed));
    EXPECT_EQ(renderer().statistics().drawCalls, 3);
}

TEST_F(Drawing, WhatAPictureHidesIsLeftOutAndAllElseStays) {
    providePicture("window.png", kRed, kTransparent);
    providePicture("small.png", kGreen, kGreen);
    add<ColorLayer>(kBlue);
    add<Sprite>("small.png")->setPosition({600, 320});
    auto* window = add<Sprite>("window.png");
    window->setPosition(windowCenter());
    // The picture of 32 points becomes 576 wide, from x = 192 to 768. The negative scale mirrors
    // it, so red covers the right half, from 480 on, with the green sprite wholly behind it.
    window->setScale(-18, 18);

    const Bitmap frame = device.capture();
    EXPECT_EQ(renderer().statistics().drawCalls, 2);
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const bool onRed = x >= 480 && x < 768 && y >= 32 && y < 608;
            // Each of the 64 texture pixels is 9 pixels wide here, and filtering mixes the two
            // colours up to 4.5 pixels on either side of the seam.
            if (std::abs(x - 480) <= 5)
                continue;
            ASSERT_EQ(frame.at(x, y), onRed ? kRed : kBlue) << x << ", " << y;
        }
    }

    // No longer opaque, the window must stop hiding the green sprite, which shows through by half.
    window->setOpacity(0.5f * 255);
    EXPECT_THAT(device.colorAt({600, 320}), LooksLike(Color{128, 127, 0}));
}

TEST_F(Drawing, AnOpaqueFrameOfASheetHidesWhatLiesBehindIt) {
    // The page's largest opaque box is red. A flat blue frame lies beside it, over a transparent one.
    Bitmap page(64, 64);
    for (int index = 0; index < 64 * 64; ++index)
        page.data()[index] = index % 64 < 32 ? kRed : index < 64 * 16 ? kBlue : kTransparent;
    // The empty file only gives locate a path to find; savePng then overwrites it.
    device.provide("page.png", "");
    ASSERT_TRUE(page.savePng(files().locate("page.png").value_or("")));
    device.provide("sheet.plist", R"({"page": "page.png", "frames": {"blue": {"rect": [32, 0, 32, 16]},
                                                                   "clear": {"rect": [32, 16, 32, 48]}}})");
    pictures().addSheet("sheet.plist");
    add<ColorLayer>(kRed);
    add<Sprite>("clear")->setPosition({100, 100});
    auto* blue = add<Sprite>("blue");
    blue->setPosition(windowCenter());
    // The blue frame now covers the whole window. One draw call means that both the layer and the
    // clear sprite were left out, though blue isn't the page's largest opaque box.
    blue->setScale(100, 200);

    EXPECT_THAT(device.colorAt({100, 100}), LooksLike(kBlue));
    EXPECT_EQ(renderer().statistics().drawCalls, 1);
}

TEST_F(Drawing, AnOpaquePictureKeepsItsRowsWhateverItsWidth) {
    // Without alpha, a row of an odd number of pixels is no whole number of four bytes.
    constexpr int kWidth = 33;
    constexpr int kHeight = 32;
    std::vector<std::uint8_t> rows;
    for (int index = 0; index < kWidth * kHeight; ++index) {
        const Color color = index % kWidth < kWidth / 2 ? kRed : kBlue;
        rows.insert(rows.end(), {color.r, color.g, color.b});
    }
    // libpng wants the structure zeroed, its `opaque` pointer included, and the version set before
    // use.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = kWidth;
    image.height = kHeight;
    image.format = PNG_FORMAT_RGB;
    device.provide("opaque.png", "");
    ASSERT_TRUE(
        png_image_write_to_file(&image, files().locate("opaque.png").value_or("").c_str(), 0, rows.data(), 0, nullptr));

    auto* sprite = add<Sprite>("opaque.png");
    // Guards the test itself: with alpha, each pixel would take four bytes and no width could go
    // wrong.
    ASSERT_TRUE(sprite->picture().texture->isOpaque());
    sprite->setScale(8);
    sprite->setPosition(windowCenter());
    // The lowest row, read with the wrong length, would have moved by a third of the picture.
    const Vec2 lowerLeft = windowCenter() - Vec2{sprite->width() * 8 / 2, sprite->height() * 8 / 2};
    // A row has 33 * 3 = 99 bytes. Read as 100, the last row would be off by 31 bytes, some 10
    // pixels. At 4 points to a pixel, the samples lie in columns 7 and 20, on either side of the
    // change at 16.
    EXPECT_THAT(device.colorAt(lowerLeft + Vec2{30, 4}), LooksLike(kRed));
    EXPECT_THAT(device.colorAt(lowerLeft + Vec2{80, 4}), LooksLike(kBlue));
}

TEST_F(Drawing, APictureDrawnSmallIsAveraged) {
    Bitmap stripes(256, 256, kBlack);
    // The width is a multiple of four, so the white pixels line up as columns. A quarter of 255 is
    // 64. At an eighth of the size, sampling just the nearest pixels would give a brightness that
    // depends on where the sample falls.
    for (int index = 0; index < 256 * 256; index += 4)
        stripes.data()[index] = kWhite;
    auto* sprite = add<Sprite>();
    sprite->setPicture(Picture::whole(std::make_shared<Texture>(stripes), 1));
    sprite->setScale(0.125f);
    sprite->setPosition({100, 100});
    EXPECT_THAT(device.colorAt({100, 100}), LooksLike(Color{64, 64, 64}));
}

TEST_F(Drawing, ALargePictureIsDecodedAtHalfSizeWhereTheWindowIsCoarser) {
    constexpr int kSide = 1000;
    Bitmap halves(kSide, kSide);
    for (int index = 0; index < kSide * kSide; ++index)
        halves.data()[index] = index % kSide < kSide / 2 ? kRed : kBlue;
    for (const std::string name : {"large.png", "sharp.png", "shrinkable.png", "page.png"}) {
        device.provide(name, "");
        ASSERT_TRUE(halves.savePng(files().locate(name).value_or("")));
    }
    providePicture("small.png", kRed, kBlue);
    // So are the pages of the sheets that say they may be, but no others.
    device.provide("shrinkable.plist", R"({"page": "shrinkable.png", "shrinkable": true,
                                        "frames": {"hill": {"rect": [100, 200, 300, 400]}}})");
    device.provide("sheet.plist", R"({"page": "page.png", "frames": {"hill": {"rect": [100, 200, 300, 400]}}})");
    const Picture hill = pictures().loadFrames("shrinkable.plist").at("hill");
    // The sheet's rectangle counts pixels of the full page, so it's halved along with the page.
    // The size in points stays what it would have been: 300 x 400 pixels at two to a point.
    EXPECT_EQ(hill.region, (Rect{50, 100, 150, 200}));
    EXPECT_EQ(hill.size, (Size{150, 200}));
    EXPECT_EQ(pictures().loadFrames("sheet.plist").at("hill").region, (Rect{100, 200, 300, 400}));

    // At one pixel per point, the window has a quarter of the large picture's pixels.
    const Picture large = pictures().get("large.png");
    EXPECT_EQ(large.texture->width(), kSide / 2);
    constexpr float kHalf = kSide / 2.0f;
    EXPECT_EQ(large.size, (Size{kHalf, kHalf}));
    EXPECT_EQ(pictures().get("small.png").texture->width(), 64);

    auto* sprite = add<Sprite>("large.png");
    sprite->setPosition(windowCenter());
    EXPECT_THAT(device.colorAt(windowCenter() - Vec2{200, 0}), LooksLike(kRed));
    EXPECT_THAT(device.colorAt(windowCenter() + Vec2{200, 0}), LooksLike(kBlue));

    // With two pixels to a point, it needs all of its own.
    view().setDesignSize({480, 320});
    // Another file than large.png, which has already been decoded at half size.
    EXPECT_EQ(pictures().get("sharp.png").texture->width(), kSide);
}

TEST_F(Drawing, TextWrapsInEitherLanguageAndStaysInItsBox) {
    const std::pair<const char*, const char*> texts[] = {
        {"fonts/ARLRDBD.TTF", "Would you like to go back to the shop and see who has come in?"},
        {"fonts/fzsejw.ttf", "你想回到商店，看看是谁走进来了吗？我们一起去吧！"}};
    for (const auto& [font, text] : texts) {
        // Chinese has no spaces to break at, so lines must also break between characters. More
        // than 2.5 times the height of one line means at least three lines, and the limits allow 2
        // points of rounding.
        const Size oneLine = fonts().render(text, {.font = font}, 1).size;
        const Size wrapped = fonts().render(text, {.font = font, .box = {300, 400}}, 1).size;
        EXPECT_LE(wrapped.width, 302);
        EXPECT_GT(wrapped.height, 2.5f * oneLine.height);
        EXPECT_LE(fonts().render(text, {.font = font, .box = {300, 60}}, 1).size.height, 62);
    }

    add<ColorLayer>(kBlue);
    add<Text>("I", TextStyle{"fonts/ARLRDBD.TTF", 200, kYellow, kRed, 10})->setPosition({200, 200});
    // The samples go outwards from the middle of the stem: the fill, then the outline of 10
    // points, then the background.
    EXPECT_THAT(device.colorAt({200, 200}), LooksLike(kYellow));
    EXPECT_THAT(device.colorAt({218, 200}), LooksLike(kRed));
    EXPECT_THAT(device.colorAt({240, 200}), LooksLike(kBlue));
}
