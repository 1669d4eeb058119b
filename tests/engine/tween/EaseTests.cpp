/*
 * Checks the curves behind Ease, which maps progress from 0 to 1 onto an eased value. The
 * parameterised tests hold each curve in EveryEase to exact, clamped end points with no jump
 * beside them. The rest compare curves with one another or sample them at even steps to check
 * their shape, such as rising, overshooting or crossing the middle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/tween/Ease.h"

using namespace Engine;

namespace {
struct NamedEase {
    EEase ease;
    const char* name;
};
// Feeds the parameterised suite, so a curve missing here is skipped by the end point tests. The
// names become test names, which GoogleTest wants unique and made of letters, digits or
// underscores.
constexpr NamedEase EveryEase[] = {
    {EEase::Linear, "Linear"},         {EEase::InSine, "InSine"},         {EEase::OutSine, "OutSine"},
    {EEase::InOutSine, "InOutSine"},   {EEase::InQuad, "InQuad"},         {EEase::OutQuad, "OutQuad"},
    {EEase::InOutQuad, "InOutQuad"},   {EEase::InCubic, "InCubic"},       {EEase::OutCubic, "OutCubic"},
    {EEase::InOutCubic, "InOutCubic"}, {EEase::InBack, "InBack"},         {EEase::OutBack, "OutBack"},
    {EEase::InOutBack, "InOutBack"},   {EEase::InElastic, "InElastic"},   {EEase::OutElastic, "OutElastic"},
    {EEase::InOutElastic, "InOutElastic"}, {EEase::InBounce, "InBounce"}, {EEase::OutBounce, "OutBounce"},
    {EEase::InOutBounce, "InOutBounce"},
};

class EachEase : public ::testing::TestWithParam<NamedEase> {};

// Returns count + 1 values, as both ends are included: 201 by default, 0.005 of progress apart.
std::vector<float> Samples(EEase ease, int count = 200) {
    std::vector<float> values;
    for (int i = 0; i <= count; ++i) values.push_back(Ease(ease, float(i) / count));
    return values;
}
}  // namespace

TEST_P(EachEase, StartsExactlyAtZeroAndEndsExactlyAtOne) {
    EXPECT_EQ(Ease(GetParam().ease, 0.f), 0.f);
    EXPECT_EQ(Ease(GetParam().ease, 1.f), 1.f);
    EXPECT_EQ(Ease(GetParam().ease, -0.5f), 0.f) << "progress before the start is clamped";
    EXPECT_EQ(Ease(GetParam().ease, 1.5f), 1.f) << "progress past the end is clamped";
}

TEST_P(EachEase, RunsContinuouslyIntoItsPinnedEndPoints) {
    // The end points are pinned; a wrong constant in a curve shows up as a jump next to them.
    EXPECT_NEAR(Ease(GetParam().ease, 1e-4f), 0.f, 5e-3f);
    // At 0.0001 from the end a curve may be off by 0.005, so a steep approach with a slope of up
    // to 50 passes, while a larger jump fails.
    EXPECT_NEAR(Ease(GetParam().ease, 1 - 1e-4f), 1.f, 5e-3f);
}

INSTANTIATE_TEST_SUITE_P(Tween, EachEase, ::testing::ValuesIn(EveryEase),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Ease, OutIsInMirroredForEveryFamily) {
    const std::pair<EEase, EEase> families[] = {{EEase::InSine, EEase::OutSine},       {EEase::InQuad, EEase::OutQuad},
                                                {EEase::InCubic, EEase::OutCubic},     {EEase::InBack, EEase::OutBack},
                                                {EEase::InElastic, EEase::OutElastic}, {EEase::InBounce, EEase::OutBounce}};
    // Out at t must equal one minus In at 1 - t. For the quad pair at 0.25 that is 1 - 0.75 * 0.75
    // = 0.4375.
    for (auto [in, out] : families)
        for (float t = 0.05f; t < 1; t += 0.05f)
            EXPECT_NEAR(Ease(out, t), 1 - Ease(in, 1 - t), 1e-4f) << "ease " << int(out) << " at " << t;
}

TEST(Ease, InOutEasesPassTheMiddleAtHalfTime) {
    for (EEase ease : {EEase::InOutSine, EEase::InOutQuad, EEase::InOutCubic, EEase::InOutBack, EEase::InOutElastic,
                       EEase::InOutBounce})
        EXPECT_NEAR(Ease(ease, 0.5f), 0.5f, 1e-5f) << "ease " << int(ease);
}

TEST(Ease, QuadInAndOutRiseSteadilyAndBendOppositeWays) {
    for (EEase ease : {EEase::InQuad, EEase::OutQuad, EEase::InOutQuad}) {
        auto values = Samples(ease);
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end())) << "ease " << int(ease);
        // is_sorted lets equal neighbours pass; finding no such pair as well makes the rise
        // strict.
        EXPECT_EQ(std::adjacent_find(values.begin(), values.end()), values.end()) << "strictly rising";
    }
    EXPECT_FLOAT_EQ(Ease(EEase::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Ease(EEase::OutQuad, 0.5f), 0.75f);
}

TEST(Ease, BackOvershootsPastBothEndsByAboutTenPercent) {
    auto in = Samples(EEase::InBack), out = Samples(EEase::OutBack), inOut = Samples(EEase::InOutBack);
    EXPECT_NEAR(*std::min_element(in.begin(), in.end()), -0.1f, 0.01f);
    EXPECT_NEAR(*std::max_element(out.begin(), out.end()), 1.1f, 0.01f);
    // InOut must both dip below 0 and rise above 1 in one run, but only 0.05 is asked on each
    // side, not the 0.1 of the single curves.
    EXPECT_LT(*std::min_element(inOut.begin(), inOut.end()), -0.05f);
    EXPECT_GT(*std::max_element(inOut.begin(), inOut.end()), 1.05f);
}
