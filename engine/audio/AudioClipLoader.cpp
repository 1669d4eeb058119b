/*
 * Turns a sound file into a clip, choosing the reader by extension. Recipes are parsed here and
 * rendered later by the clip itself, while WAV and OGG files go to whichever backend is installed
 * at that moment. Failures found here are logged and give null.
 */
#include "engine/audio/AudioClipLoader.h"

#include <fmt/format.h>
#include <fstream>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/assets/JsonValue.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {
std::shared_ptr<AudioClip> Synthesise(const std::filesystem::path& file, std::string path) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // This text is what gets logged when the stream did not open, since parsing is then skipped.
    std::string error = "cannot open the file";
    std::optional<JsonValue> document;
    if (in) document = JsonValue::Parse(text.str(), error);
    if (!document) {
        Log::Error("Audio", fmt::format("cannot load sound '{}': {}", path, error));
        return nullptr;
    }
    SoundRecipe recipe;
    FieldsContext context;
    context.source = path;
    if (!Fields::Read(*document, recipe, context)) return nullptr;
    // Made when first played: the main music alone takes longer to make than the rest of start-up.
    size_t frames = SoundSynthesizer::SampleCount(recipe);
    // `frames` is counted before this call because the lambda moves `recipe` away, and the order
    // in which arguments are evaluated is not fixed.
    return std::make_shared<AudioClip>(std::move(path), frames,
                                       [recipe = std::move(recipe)] { return SoundSynthesizer::Render(recipe); });
}
}  // namespace

void AudioClipLoader::Register() { Assets::RegisterLoader<AudioClip>({".wav", ".ogg", ".json"}, &AudioClipLoader::Load); }

std::shared_ptr<AudioClip> AudioClipLoader::Load(const std::filesystem::path& file) {
    // Named as authored (relative to assets/), so messages and what the null backend records read the same.
    std::string path = file.lexically_relative(Assets::Root()).generic_string();
    // The relative path is empty when none can be formed and starts with ".." for a file outside
    // the root; both keep the full path as the name.
    if (path.empty() || path.starts_with("..")) path = file.string();
    std::string extension = file.extension().string();
    if (extension == ".json") return Synthesise(file, std::move(path));
    if (extension == ".wav" || extension == ".ogg") return Audio::Backend().LoadFile(file, std::move(path));
    Log::Error("Audio", fmt::format("cannot load sound '{}': only .wav, .ogg and .json (recipe) files are sounds", path));
    return nullptr;
}

}  // namespace Engine
