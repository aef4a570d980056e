/*
 * Checks the size given to a picture that has to fit an area, for each fitting type and then for a
 * real video. ShowArea builds the area and its child from text and runs one frame, so the sizing
 * is done before the rect is returned. The tests read that rect, or climb from it to the component
 * to change its source.
 */
#include "promotion/items/promot_video_aspect_adjust.h"

#include "platform/os/desktop_os.h"
#include "support/engine_test.h"

using engine::Vec2;
using Type = PromotVideoAspectAdjust::AspectAdjustType;

namespace {

class AspectAdjust : public EngineTest {
public:
    // The source text is pasted into the component's settings after the comma, so it has to be
    // written as a further setting there. Doubled braces come out of fmt as single ones.
    engine::UiRect& ShowArea(Type type, Vec2 area, std::string_view source = "") {
        PromotVideoAspectAdjust& adjust =
            Make<PromotVideoAspectAdjust>(fmt::format(R"(
            rect: {{size: [{}, {}]}}
            components: {{PromotVideoAspectAdjust: {{adjustType: {}, {}}}}}
            children: [{{name: Picture, rect: {{size: 10}}, components: {{UiImage: {{}}}}}}]
            )",
                                                      area.x, area.y, engine::ToText(type), source));
        Frames(1);
        return *adjust.Object().FindChild("Picture")->Get<engine::UiRect>();
    }
};

} // namespace

TEST_F(AspectAdjust, FitsTheSourceInSixWays) {
    // The area is twice as wide as the 100 x 100 that is assumed without a picture.
    const std::pair<Type, Vec2> cases[] = {
        {Type::NoScaling, {200, 100}},       {Type::FitVertically, {100, 100}},
        {Type::FitHorizontally, {200, 200}}, {Type::FitInside, {100, 100}},
        {Type::FitOutside, {200, 200}},      {Type::FitBetweenInsideAndOutSide, {150, 150}},
    };
    // FitBetweenInsideAndOutSide is the mean of its two neighbours: (100 + 200) / 2 = 150 on both
    // axes.
    for (const auto& [type, size] : cases)
        EXPECT_EQ(ShowArea(type, {200, 100}).Size(), size) << engine::ToText(type);
}

TEST_F(AspectAdjust, KeepsATallVideoTallAndRoundsUp) {
    const std::string tall = (BakedFolder() / "media" / "sample_tall.mp4").string();
    engine::VideoPlayer& player =
        Make<engine::VideoPlayer>(fmt::format("components: {{VideoPlayer: {{address: \"{}\"}}}}", tall));
    const engine::UiRect& picture = ShowArea(Type::FitInside, {401, 300});
    // The first frame has already sized the picture without a video, so a second one is needed
    // before the new source shows.
    picture.Object().Parent()->Get<PromotVideoAspectAdjust>()->videoPlayer = &player;
    Frames(1);
    // The height of 300 is what limits a tall video here, so the width is the derived side and is
    // rounded up to a whole number.
    EXPECT_EQ(picture.Size(), Vec2(169, 300));
}
