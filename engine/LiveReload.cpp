/*
 * Feeds edits of authored files back into the running game. A hook at the input stage of each
 * frame drains the folder watcher, and every reported path is checked, then sent either to the
 * localisation tables or to Assets. The watcher and its hook handle share one static state, filled
 * only once watching has begun, so a watcher being present is what counts as running.
 */
#include "engine/LiveReload.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/FolderWatcher.h"
#include "engine/platform/Localization.h"
#include "engine/time/FrameLoop.h"

namespace Engine {
namespace {
constexpr const char* liveReloadLog = "LiveReload";
constexpr std::string_view localizationFolder = "Localization/";

struct LiveReloadState {
    std::unique_ptr<FolderWatcher> watcher;
    // Negative while no hook is registered; Stop relies on this to know whether there is one to
    // remove.
    int hook = -1;
};
LiveReloadState& SharedLiveReload() {
    static LiveReloadState state;
    return state;
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// A sprite's pivot and borders sit beside it in "<name>.svg.json": a change there is a change of the sprite.
std::string_view SpriteOfSidecar(std::string_view file) {
    // Only the trailing ".json" is cut, so "UI/Panel.svg.json" gives "UI/Panel.svg". The result is
    // a view into `file` and lives no longer than its text.
    for (std::string_view picture : {".svg.json", ".png.json"})
        if (EndsWith(file, picture)) return file.substr(0, file.size() - std::string_view(".json").size());
    return {};
}

// "Localization/ru.json" -> "ru"; empty for any other file.
std::string_view LanguageOfTable(std::string_view file) {
    if (!file.starts_with(localizationFolder) || !EndsWith(file, ".json")) return {};
    std::string_view name = file.substr(localizationFolder.size());
    name.remove_suffix(std::string_view(".json").size());
    // A table must sit directly in the folder: "Localization/old/ru.json" leaves "old/ru", whose
    // slash makes it an ordinary file.
    return name.find('/') == std::string_view::npos ? name : std::string_view{};
}
}  // namespace

bool LiveReload::Start() {
    // Starting twice would otherwise leave the earlier hook registered beside the new one.
    Stop();
    auto watcher = std::make_unique<FolderWatcher>();
    if (!watcher->Start(Assets::Root())) {
        Log::Error(liveReloadLog, "live reload is off: the assets folder cannot be watched");
        return false;
    }
    LiveReloadState& state = SharedLiveReload();
    state.watcher = std::move(watcher);
    state.hook = FrameLoop::AddHook(EFrameStage::Input, &LiveReload::Poll);
    Log::Info(liveReloadLog, fmt::format("watching {} for changes", Assets::Root().string()));
    return true;
}

void LiveReload::Stop() {
    LiveReloadState& state = SharedLiveReload();
    if (state.hook >= 0) FrameLoop::RemoveHook(state.hook);
    // Destroys the watcher and puts the handle back to -1, so a repeated Stop finds nothing to do.
    state = LiveReloadState{};
}

bool LiveReload::IsRunning() { return SharedLiveReload().watcher != nullptr; }

void LiveReload::Poll() {
    LiveReloadState& state = SharedLiveReload();
    if (!state.watcher) return;
    for (const std::string& file : state.watcher->Poll()) ReloadFile(file);
}

void LiveReload::ReloadFile(std::string_view file) {
    if (!Assets::IsSafePath(file)) {
        Log::Error(liveReloadLog, fmt::format("refused to reload '{}': it must stay inside the assets folder", file));
        return;
    }
    if (std::string_view language = LanguageOfTable(file); !language.empty()) {
        if (Localization::ReloadTable(language)) Log::Info(liveReloadLog, fmt::format("reloaded {}", file));
        // A table never goes on to Assets, even when its reload fails.
        return;
    }
    std::string_view sprite = SpriteOfSidecar(file);
    std::string_view reloaded = sprite.empty() ? file : sprite;
    switch (Assets::Reload(reloaded)) {
    case Assets::EReloadResult::Reloaded: Log::Info(liveReloadLog, fmt::format("reloaded {}", file)); break;
    case Assets::EReloadResult::NotLoaded:
        Log::Debug(liveReloadLog, fmt::format("{} changed; nothing uses it yet, so it is read when first needed", file));
        break;
    case Assets::EReloadResult::Failed:    // logged by Assets, naming the file and what is wrong
    case Assets::EReloadResult::Refused: break;
    }
}

}  // namespace Engine
