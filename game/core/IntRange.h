#pragma once

namespace Engine {
class Fields;
}

namespace Tarvolin {

/// An authored range of whole numbers, both ends included.
struct IntRange {
    int Min = 0;
    int Max = 0;

    /// A uniform integer from Min to Max, both included; a range authored backwards (Min > Max) draws between the
    /// same two bounds.
    [[nodiscard]] int GetRandom() const;
    void Reflect(Engine::Fields& fields);
};

}  // namespace Tarvolin
