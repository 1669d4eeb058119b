/*
 * Reads and writes a graph state whose clip is authored either inline or as a path. A non-empty
 * clipPath marks the second form, so writing gives back a path where one was read.
 */
#include "engine/anim/AnimationState.h"

#include <fmt/format.h>

#include "engine/anim/AnimationClip.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Fields.h"

namespace Engine {

void AnimationState::Reflect(Fields& f) {
    f.Field("name", name);
    if (f.IsReading()) {
        // Read as raw JSON first to learn its kind, then read again below as the type that fits.
        JsonValue authored;
        f.Field("clip", authored);
        if (authored.IsObject()) {
            auto inlineClip = std::make_shared<AnimationClip>();
            f.Field("clip", *inlineClip);
            clip = std::move(inlineClip);
        } else if (authored.IsString()) {
            AssetRef<AnimationClip> reference;
            f.Field("clip", reference);
            // Kept even when loading fails, so a later write gives the authored path and not the
            // empty clip standing in for it.
            clipPath = reference.Path();
            clip = reference.Get();
            if (!clip) f.Error(fmt::format("state '{}': clip '{}' could not be loaded; it plays an empty clip", name, clipPath));
        } else {
            f.Error(fmt::format("state '{}': 'clip' must be a clip object or the path of a clip, got {}; it plays an empty clip",
                                name, authored.Describe()));
        }
        if (!clip) clip = std::make_shared<AnimationClip>();
    } else if (!clipPath.empty()) {
        AssetRef<AnimationClip> reference(clipPath);
        f.Field("clip", reference);
    } else if (clip) {
        f.Field("clip", const_cast<AnimationClip&>(*clip));  // a writing pass only reads the clip
    }
    f.Field("speed", speed, {0, 100});
    f.Field("speedParameter", speedParameter);
}

}  // namespace Engine
