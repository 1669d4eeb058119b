#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

struct BootOptions {
    /// Root of the authored assets (the folder holding Scenes/, Parameters/, ...).
    std::filesystem::path assetsRoot;
    /// Requested language; empty: the system locale, else English.
    std::string language;
    /// Seed of the one random generator; empty: from the operating system's entropy (and logged).
    std::optional<uint64_t> seed;
    /// Where saves live; empty: the platform's default data folder.
    std::optional<std::filesystem::path> dataDir;
    /// No window and no audio device.
    bool headless = true;
    /// Draw every frame offscreen into a software surface of the window's size, for Renderer::SaveScreenshotPng;
    /// needs no display, with or without headless.
    bool screenshot = false;
    /// Headless without screenshots: the null backend keeps each frame's draws for tests to read
    /// (NullRenderBackend::Draws). Off, a headless run skips drawing altogether.
    bool recordDraws = false;
    /// Development runs: reload authored files edited while the game runs (LiveReload).
    bool liveReload = false;
    /// Size of the window (window coordinates) or of the offscreen surface (pixels): portrait by default.
    int windowWidth = 540;
    int windowHeight = 960;
};

/// Brings up every engine service in dependency order; returns false (with a logged error) when one fails.
bool Boot(const BootOptions& options);
/// Tears down scenes, hooks and services so that Boot can run again (program end, test teardown).
void Shutdown();

}  // namespace Engine
