#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "game/core/StaticRegistries.h"

namespace Tarvolin {

/// Base of every parameter asset: an authored record of tuning values loaded on first use from
/// "Parameters/<T::AssetName>.json" and shared, read-only, afterwards.
///
///     class GeneralParameters : public StaticParameterAsset<GeneralParameters> {
///     public:
///         static constexpr std::string_view AssetName = "GeneralParameters";
///         void Reflect(Engine::Fields&);
///     };
template <typename T>
class StaticParameterAsset {
public:
    /// The loaded asset, or null when its file is missing or unreadable (logged by Assets) or the path holds an
    /// asset of another type; every call tries again until it loads. Once loaded it stays until ResetInstance, or
    /// until a live reload replaces its file: then the next call returns the new one (the old stays valid).
    [[nodiscard]] static const T* Instance() {
        if (!instance || loadedRevision != Engine::Assets::Revision()) {
            StaticRegistries::Add(&ResetInstance);
            loadedRevision = Engine::Assets::Revision();
            instance = Engine::Assets::Load<T>(std::string("Parameters/") + std::string(T::AssetName));
        }
        return instance.get();
    }
    /// Forgets the loaded asset (test teardown); pointers taken before dangle afterwards.
    static void ResetInstance() { instance.reset(); }

protected:
    StaticParameterAsset() = default;

private:
    static inline std::shared_ptr<const T> instance;
    static inline uint64_t loadedRevision = 0;
};

}  // namespace Tarvolin
