/*
 * Tests how a background picture is placed in world units from its settings, where that placement
 * lands in device pixels under a view transform, which piece of it is visible in a clip rectangle,
 * and how the dialog state holds the settings as text. Each test builds `BackgroundSettings` by
 * hand and checks the exact numbers that come out. `PlaceBackground` feeds `BackgroundTarget` and
 * `VisibleBackground`, and an empty result from any of them means nothing is drawn.
 */
#include <gtest/gtest.h>

#include "core/geometry/background_dialog_state.h"
#include "core/geometry/background_placement.h"

namespace quill {
namespace {

// Stretched pictures span 512 units on their longer side, centred on the origin: 1000 x 500 gives
// 512/1000 = 0.512 units per pixel, with left -256 and top -250*0.512 = -128. Centred pictures
// keep the 1.0 scale but ignore x and y: 200 x 100 gives -100, -50.
TEST(BackgroundPlacement, ScaleAndCorner) {
    struct Case {
        const char* name;
        BackgroundSettings settings;
        int w, h;
        double left, top, unitsPerPixel;
    };
    BackgroundSettings plain;
    plain.x = 10;
    plain.y = -20;
    plain.pixels = 10;
    plain.metres = 48.768;  // one unit per pixel
    BackgroundSettings stretched = plain;
    stretched.stretch = true;
    BackgroundSettings centred = plain;
    centred.centre = true;
    const Case cases[] = {
        {"own size at its position", plain, 200, 100, 10, -20, 1.0},
        {"stretched: the longer side spans the world", stretched, 1000, 500, -256, -128, 0.512},
        {"stretched tall picture", stretched, 256, 1024, -64, -256, 0.5},
        {"centred keeps the scale", centred, 200, 100, -100, -50, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = PlaceBackground(c.settings, c.w, c.h);
        ASSERT_TRUE(p);
        EXPECT_NEAR(p->left, c.left, 1e-9);
        EXPECT_NEAR(p->top, c.top, 1e-9);
        EXPECT_NEAR(p->unitsPerPixel, c.unitsPerPixel, 1e-12);
    }
}

// A zero or negative pixel count, zero metres, or a zero picture side gives no placement, so later
// steps never divide by zero.
TEST(BackgroundPlacement, NothingToDrawNeverDividesByZero) {
    BackgroundSettings s;
    s.pixels = 0;
    EXPECT_FALSE(PlaceBackground(s, 100, 100));
    s.pixels = -2;
    EXPECT_FALSE(PlaceBackground(s, 100, 100));
    s.pixels = 1;
    s.metres = 0;
    EXPECT_FALSE(PlaceBackground(s, 100, 100));
    s.metres = 1;
    EXPECT_FALSE(PlaceBackground(s, 0, 100));
    EXPECT_FALSE(PlaceBackground(s, 100, 0));
    s.stretch = true;
    EXPECT_FALSE(PlaceBackground(s, 0, 0));
    s.pixels = 0;  // stretching ignores the scale fields
    EXPECT_TRUE(PlaceBackground(s, 10, 10));

    // A picture that shrinks below one pixel at this zoom draws nothing.
    s = BackgroundSettings{};
    auto tiny = PlaceBackground(s, 1, 1);
    ASSERT_TRUE(tiny);
    EXPECT_FALSE(BackgroundTarget(*tiny, 1, 1, ViewTransform{}));
}

// At zoom 1 with origin 256, the device corner is 256+10 = 266 and 256-20 = 236, and the size is
// 200 x 100. The ViewTransform fields are zoom, origin x, origin y, scroll x and scroll y.
TEST(BackgroundPlacement, DevicePlaceAndTheVisiblePiece) {
    BackgroundSettings s;
    s.x = 10;
    s.y = -20;
    s.pixels = 10;
    s.metres = 48.768;
    auto p = PlaceBackground(s, 200, 100);
    ASSERT_TRUE(p);

    ViewTransform zoom1;  // zoom 1, origin 256, no scroll
    auto whole = BackgroundTarget(*p, 200, 100, zoom1);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->left, 266);
    EXPECT_EQ(whole->top, 236);
    EXPECT_EQ(whole->width, 200);
    EXPECT_EQ(whole->height, 100);

    // Zoom 4 on a scrolled view: only the visible part is copied.
    ViewTransform zoom4{4.0, 1024.0, 1024.0, 1000, 900};
    // The clip is 300 x 200, so the target is 300-64 = 236 by 200-44 = 156 device pixels, which is
    // 236/4 = 59 by 156/4 = 39 source pixels.
    auto piece = VisibleBackground(*p, 200, 100, zoom4, PixelRect{0, 0, 300, 200});
    ASSERT_TRUE(piece);
    // The picture starts at device (1064, 944) - scroll = (64, 44), is 800 x 400.
    EXPECT_EQ(piece->target.left, 64);
    EXPECT_EQ(piece->target.top, 44);
    EXPECT_EQ(piece->target.width, 236);
    EXPECT_EQ(piece->target.height, 156);
    EXPECT_DOUBLE_EQ(piece->sourceLeft, 0);
    EXPECT_DOUBLE_EQ(piece->sourceWidth, 59);
    EXPECT_DOUBLE_EQ(piece->sourceHeight, 39);

    // Scrolled into the middle of the picture.
    ViewTransform inside{4.0, 1024.0, 1024.0, 1264, 1044};
    piece = VisibleBackground(*p, 200, 100, inside, PixelRect{0, 0, 100, 100});
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->target.left, 0);
    EXPECT_EQ(piece->target.width, 100);
    EXPECT_DOUBLE_EQ(piece->sourceLeft, 50);
    EXPECT_DOUBLE_EQ(piece->sourceTop, 25);
    EXPECT_DOUBLE_EQ(piece->sourceWidth, 25);

    // Scrolled away from it.
    ViewTransform away{4.0, 1024.0, 1024.0, 0, 0};
    // With no scroll the picture starts at (1064, 944), which lies wholly outside the 50 x 50
    // clip.
    EXPECT_FALSE(VisibleBackground(*p, 200, 100, away, PixelRect{0, 0, 50, 50}));
}

// The dialog holds each number as text. Centre hides the position and stretch controls, and
// stretch hides every control but itself.
TEST(BackgroundDialogState, VisibilityNumbersAndBrowse) {
    BackgroundSettings s;
    s.path = "/pics/old.png";
    s.pixels = 10;
    s.metres = 48.768;
    s.x = -12.5;
    BackgroundDialogState state = BackgroundDialogState::From(s);
    EXPECT_EQ(state.Number(BackgroundNumber::Metres), "48.768");
    EXPECT_EQ(state.Number(BackgroundNumber::PosX), "-12.5");
    EXPECT_EQ(state.Number(BackgroundNumber::PosY), "0");

    BackgroundVisibility v = state.Visibility();
    EXPECT_TRUE(v.posX && v.posY && v.pixels && v.metres && v.centre && v.stretch);
    state.centre = true;
    v = state.Visibility();
    EXPECT_TRUE(!v.posX && !v.posY && !v.stretch && v.pixels && v.metres && v.centre);
    state.centre = false;
    state.stretch = true;
    v = state.Visibility();
    EXPECT_TRUE(!v.posX && !v.posY && !v.pixels && !v.metres && !v.centre && v.stretch);

    // A number typed before "Browse" is still there after it.
    state.Number(BackgroundNumber::Pixels) = "20";
    // An empty path from Browse leaves the old path in place.
    state.Browse("");
    EXPECT_EQ(state.path, "/pics/old.png");
    state.Browse("/pics/new.jpg");
    EXPECT_EQ(state.Number(BackgroundNumber::Pixels), "20");

    BackgroundSettings confirmed;
    ASSERT_TRUE(state.Confirm(confirmed));
    EXPECT_EQ(confirmed.path, "/pics/new.jpg");
    EXPECT_EQ(confirmed.pixels, 20);
    EXPECT_EQ(confirmed.x, -12.5);
    EXPECT_TRUE(confirmed.stretch);

    state.Number(BackgroundNumber::PosY) = "1,5";
    BackgroundDialogState::Problem problem;
    const BackgroundSettings before = confirmed;
    // Text that does not parse names its field and a message, and leaves the output settings as
    // they were.
    EXPECT_FALSE(state.Confirm(confirmed, &problem));
    EXPECT_EQ(problem.field, BackgroundNumber::PosY);
    EXPECT_EQ(problem.message, "Please enter a number.");
    EXPECT_EQ(confirmed, before);
    // Spaces around the text and exponent notation are both accepted, so " 1e2 " gives 100.
    state.Number(BackgroundNumber::PosY) = " 1e2 ";
    ASSERT_TRUE(state.Confirm(confirmed));
    EXPECT_EQ(confirmed.y, 100);
}

}  // namespace
}  // namespace quill
