#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class Fields;
}

namespace Tarvolin::Utilities {

/// Drops the render quality to low for good when the game runs slowly for a while. Every frame, while a
/// GameController exists, it keeps the frame rates (whole frames per real second) of the last frameRange frames,
/// starting from a buffer of zeros; while their mean (a whole number) is at or below lowFPSTriggerValue, the real
/// time of every low frame after the first adds up, and once it reaches lowFPSDuration seconds the quality goes to
/// low and the component removes itself. A frame above the trigger starts the count again. A frame of zero length
/// has no rate and is skipped.
class QualityChanger : public Engine::Component {
public:
    void OnCreated() override;
    void OnFrame() override;
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "QualityChanger"; }

private:
    float lowFPSTriggerValue = 20;
    float lowFPSDuration = 5;
    int frameRange = 60;

    std::vector<int> frameRates;
    size_t next = 0;
    bool lowRate = false;
    float lowRateSeconds = 0;
};

}  // namespace Tarvolin::Utilities
