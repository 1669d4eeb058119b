#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Fields;
}

namespace Tarvolin::UI {

/// A level's mark on a track, lit while its level is the current one.
class LevelMark final : public Engine::Component {
public:
    void ToggleMarkVisibility(bool enable);

    /// "activeMark".
    void Reflect(Engine::Fields& fields) override;
    [[nodiscard]] const char* TypeName() const override { return "LevelMark"; }

private:
    Engine::Ref<Engine::Entity> activeMark;
};

}  // namespace Tarvolin::UI
