/*
 * Checks that a camera shake stays within a reach that shrinks from the given intensity to 0 over
 * its duration, and that the camera ends exactly where it stood. The tests start a shake by a call
 * or by the S key, step through frames and measure the distance from the resting position. They
 * end it by letting it run out, by disabling the component or by turning on reduced motion.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Entity.h"
#include "engine/input/scripted/ScriptedInput.h"
#include "game/core/ComfortSettings.h"
#include "game/core/Development.h"
#include "game/fx/CameraShake.h"
#include "tests/game/ui/UiTest.h"

using Engine::Vector3;
using GameAssets::Scripts::Cameras::CameraShake;

namespace {

// Must equal the position in the JSON of SetUp, because every offset is measured from it.
constexpr Vector3 Rest{1, 2, -10};

class CameraShakeTest : public Tarvolin::Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        shake = FromJson(R"({"name": "Camera", "transform": {"position": [1, 2, -10]},
                             "components": [{"type": "CameraShake"}]})")
                    .Find<CameraShake>();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can
        // use shake unchecked.
        ASSERT_NE(shake, nullptr);
        Frames(1);  // the resting position is taken before the first frame
    }

    [[nodiscard]] float Offset() const { return (shake->GetTransform().LocalPosition() - Rest).Length(); }
    /// The largest distance from rest over the next `count` frames.
    float LargestOffsetOver(int count) {
        // Takes the largest of several frames, because a single frame may lie anywhere within the
        // reach. The current offset counts too, before any frame runs.
        float largest = Offset();
        for (int i = 0; i < count; ++i) {
            Frames(1);
            largest = std::max(largest, Offset());
        }
        return largest;
    }

    CameraShake* shake = nullptr;
};

TEST_F(CameraShakeTest, ShakesWithinTheIntensityAndFallsOffOverTheDuration) {
    shake->Shake(2, 1);
    EXPECT_EQ(shake->DefaultPosition(), Rest);
    float early = LargestOffsetOver(10);
    EXPECT_GT(early, 1) << "the first frames reach most of the intensity";
    EXPECT_LE(early, 2 + 1e-4f);
    // With the ten frames before it, more than 0.7 of the 1 s has passed, so at most 0.3 of the
    // intensity of 2 is left, which is 0.6.
    Seconds(0.7f);
    EXPECT_LT(LargestOffsetOver(5), 2 * 0.3f + 1e-4f) << "the reach falls linearly toward 0";
}

TEST_F(CameraShakeTest, EndsExactlyAtTheRestingPosition) {
    shake->Shake(0.8f, 0.5f);
    Seconds(0.3f);
    EXPECT_NE(shake->GetTransform().LocalPosition(), Rest);
    // A total of 0.6 s is past the 0.5 s duration. The comparison is exact, so the camera must be
    // put back and not merely come close.
    Seconds(0.3f);
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_EQ(shake->GetTransform().LocalPosition(), Rest);
}

TEST_F(CameraShakeTest, ASecondShakeRestartsFromFullIntensity) {
    shake->Shake(1, 1);
    Seconds(0.9f);  // one tenth of the reach is left
    shake->Shake(1, 1);
    // The first shake could reach only 0.1 by now, so an offset above 0.5 must come from the
    // second.
    EXPECT_GT(LargestOffsetOver(10), 0.5f);
    Seconds(1.1f);
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_EQ(shake->GetTransform().LocalPosition(), Rest);
}

TEST_F(CameraShakeTest, DisablingTheShakeMidwayLeavesTheCameraAtRest) {
    shake->Shake(1, 1);
    Frames(3);
    shake->SetEnabled(false);
    // No frame runs in between, so disabling must itself reset the camera.
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_EQ(shake->GetTransform().LocalPosition(), Rest);
}

TEST_F(CameraShakeTest, AShakeBeforeTheFirstFrameStillReturnsToWhereTheCameraStood) {
    CameraShake* fresh = FromJson(R"({"name": "Camera2", "transform": {"position": [0, 0, -10]},
                                      "components": [{"type": "CameraShake"}]})")
                             .Find<CameraShake>();
    // The resting position has to be taken before the shake first moves the camera, or it would
    // settle at a displaced spot.
    fresh->Shake(1, 0.2f);
    Seconds(0.5f);
    EXPECT_EQ(fresh->GetTransform().LocalPosition(), (Vector3{0, 0, -10}));
}

struct KeyCase {
    const char* name;
    bool development;
    bool shakes;
};
constexpr KeyCase KeyCases[] = {
    {"WithoutDevelopmentDoesNothing", false, false},
    {"InADevelopmentBuildShakes", true, true},
};

class SKey : public CameraShakeTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SKey, Pressed) {
    Tarvolin::Development::SetEnabled(GetParam().development);
    Engine::ScriptedInput::PressKey(Engine::EKey::S);
    Frames(1);
    EXPECT_EQ(shake->IsShaking(), GetParam().shakes);
    Engine::ScriptedInput::ReleaseKey(Engine::EKey::S);
    // The extra 0.1 s carries the test past the end of a shake started by the key.
    Seconds(CameraShake::KeyDuration + 0.1f);
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_EQ(shake->GetTransform().LocalPosition(), Rest);
}

INSTANTIATE_TEST_SUITE_P(CameraShake, SKey, ::testing::ValuesIn(KeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

TEST_F(CameraShakeTest, ReducedMotionAsksForNoShakeAndStopsARunningOneAtRest) {
    Tarvolin::ComfortSettings::SetMotionReduced(true);
    shake->Shake(2, 1);
    EXPECT_EQ(LargestOffsetOver(20), 0) << "no shake starts";

    Tarvolin::ComfortSettings::SetMotionReduced(false);
    shake->Shake(2, 1);
    // Makes sure that a shake is running; otherwise the checks below would pass without testing
    // anything.
    ASSERT_GT(LargestOffsetOver(3), 0);
    Tarvolin::ComfortSettings::SetMotionReduced(true);
    // The running shake gets two frames to notice the setting, which is changed without calling
    // the component.
    Frames(2);
    EXPECT_EQ(shake->GetTransform().LocalPosition(), Rest) << "turned on mid-shake, the camera is back at rest";
    EXPECT_FALSE(shake->IsShaking());
}
