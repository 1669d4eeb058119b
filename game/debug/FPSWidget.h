#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Fields;
class Text;
class UiGroup;
}  // namespace Engine

namespace Tarvolin::DebugUtilities {

/// The frame rate, averaged over the last AverageFromAmount frames, as a number in a corner. Hidden (opacity 0)
/// unless switched on from the debug menu; the switch is one flag for the run (off again after
/// StaticRegistries::ClearAll) applied to the widget that exists now. During its first AverageFromAmount frames the
/// widget reads low, since the samples not yet taken count as 0.
class FPSWidget final : public Engine::Component {
public:
    static constexpr int CacheNumbersAmount = 300;
    static constexpr int AverageFromAmount = 30;

    [[nodiscard]] static bool IsActive() { return isActive; }
    /// Stores the flag and shows or hides the current widget.
    static void SetIsActive(bool value);

    /// The averaged frame rate shown now (frames per second).
    [[nodiscard]] int CurrentAveraged() const { return currentAveraged; }
    /// Takes this frame's sample (one over the smoothed frame time, rounded half to even) and redraws.
    void UpdateState();
    /// What the widget shows for an averaged rate: the number below CacheNumbersAmount, "< 0" below zero, else
    /// "> 300".
    [[nodiscard]] std::string TextOf(int averaged) const;

    /// Becomes the current widget, applies the flag and fills its caches.
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;
    /// "canvasGroup", "text".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "FPSWidget"; }

private:
    void Apply();

    static inline bool isActive = false;
    static inline FPSWidget* current = nullptr;

    Engine::Ref<Engine::UiGroup> canvasGroup;
    Engine::Ref<Engine::Text> text;
    /// The texts of 0 .. CacheNumbersAmount - 1, made once so a frame formats nothing.
    std::vector<std::string> cachedNumberStrings;
    std::vector<int> frameRateSamples;
    int averageCounter = 0;
    int currentAveraged = 0;
};

}  // namespace Tarvolin::DebugUtilities
