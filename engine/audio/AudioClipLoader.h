#pragma once
#include <filesystem>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace Engine {

/// Reads clips for Assets::Load<AudioClip>: WAV and OGG files through the audio backend in use (decoded when it
/// plays sound), and sound recipes (`.json`, see SoundRecipe) synthesised at load whatever the backend.
class AudioClipLoader {
public:
    /// Registers ".wav", ".ogg" and ".json" with Assets, tried in that order (after every Assets::Reset).
    static void Register();
    /// Reads one clip file; null after a logged error. A recipe with bad fields is reported field by field and
    /// still loads with those fields at their defaults.
    [[nodiscard]] static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);
};

}  // namespace Engine
