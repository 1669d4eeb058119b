/*
 * Checks where a remembered window is put on the displays now present: it stays while enough of it
 * shows or no display is known, and is otherwise centred on the remaining display, shrunk if it is
 * larger.
 */
#include "engine/render/WindowFit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

struct WindowFitCase {
    std::string name;
    WindowPlace remembered;
    std::vector<WindowPlace> displays;
    WindowPlace expected;
};

class WindowFitTest : public testing::TestWithParam<WindowFitCase> {};

TEST_P(WindowFitTest, KeepsAPlaceThatCanBeFoundAndBringsBackOneThatCannot) {
    const WindowFitCase& c = GetParam();
    EXPECT_EQ(FitWindowPlace(c.remembered, c.displays), c.expected);
}

const WindowPlace laptop{0, 0, 1920, 1080};
const WindowPlace rightMonitor{1920, 0, 2560, 1440};

// Centring 540 x 960 on 1920 x 1080 gives (1920 - 540) / 2 = 690 and (1080 - 960) / 2 = 60. At x
// 1800 and y 900 a corner of 120 x 180 pixels still shows and the place is kept; at x 1890 the
// strip is only 30 pixels wide and the window is moved.
INSTANTIATE_TEST_SUITE_P(
    Places, WindowFitTest,
    testing::Values(
        WindowFitCase{"InsideTheOnlyDisplay", {100, 80, 540, 960}, {laptop}, {100, 80, 540, 960}},
        WindowFitCase{"OnTheSecondDisplay", {2400, 100, 540, 960}, {laptop, rightMonitor}, {2400, 100, 540, 960}},
        WindowFitCase{"HalfOffTheEdgeButStillShowingEnough", {1800, 900, 540, 960}, {laptop}, {1800, 900, 540, 960}},
        WindowFitCase{"OnADisplayThatIsGone", {2400, 100, 540, 960}, {laptop}, {690, 60, 540, 960}},
        WindowFitCase{"ShowingOnlyASliver", {1890, 100, 540, 960}, {laptop}, {690, 60, 540, 960}},
        WindowFitCase{"FarAboveTheDesktop", {100, -5000, 540, 960}, {laptop}, {690, 60, 540, 960}},
        WindowFitCase{"LargerThanTheDisplayLeft", {5000, 0, 2560, 1440}, {laptop}, {0, 0, 1920, 1080}},
        WindowFitCase{"NoDisplaysKnown", {2400, 100, 540, 960}, {}, {2400, 100, 540, 960}}),
    [](const testing::TestParamInfo<WindowFitCase>& info) { return info.param.name; });

}  // namespace
}  // namespace Engine
