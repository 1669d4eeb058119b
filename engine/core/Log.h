#pragma once
// One line per message with its level and source. Sinks let tests and tools read what was logged.
// Any thread may log; messages reach the sinks one at a time.
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class ELogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

struct LogRecord {
    ELogLevel level;
    std::string source;   ///< the module or type that logged ("Assets", "PlayerProgress")
    std::string message;  ///< UTF-8, without a trailing newline
};

class Log {
public:
    using Sink = std::function<void(const LogRecord&)>;

    static void Debug(std::string_view source, std::string_view message) { Write(ELogLevel::Debug, source, message); }
    static void Info(std::string_view source, std::string_view message) { Write(ELogLevel::Info, source, message); }
    static void Warning(std::string_view source, std::string_view message) { Write(ELogLevel::Warning, source, message); }
    static void Error(std::string_view source, std::string_view message) { Write(ELogLevel::Error, source, message); }
    static void Write(ELogLevel level, std::string_view source, std::string_view message);

    /// Messages below this level are dropped before reaching any sink (stderr included). Default: Info.
    static void SetLevel(ELogLevel level);
    [[nodiscard]] static ELogLevel Level();
    /// Parses "debug", "info", "warning", "error", "off"; false when the text names no level.
    [[nodiscard]] static bool ParseLevel(std::string_view text, ELogLevel& out);
    [[nodiscard]] static std::string_view LevelName(ELogLevel level);

    /// Adds a sink that receives every message at or above the level; returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    /// The standard error stream is a sink of its own; tests switch it off to keep their output quiet.
    static void SetStandardErrorEnabled(bool enabled);
};

}  // namespace Engine
