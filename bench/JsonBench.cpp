// Reading a hostile document: one object of 300 000 keys (about 4 MB, the size a saved document may have), every
// tenth key a repeat of an earlier one. The reader must stay linear in the text: a few tens of milliseconds, where
// looking through the earlier keys for each new one took minutes.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>

#include "engine/assets/JsonValue.h"

namespace {

std::string ManyKeys(int count) {
    std::string text = "{";
    for (int i = 0; i < count; ++i)
        text += fmt::format(R"({}"key{:06}":{})", i ? "," : "", i % 10 == 9 ? i - 5 : i, i);
    return text + "}";
}

void ParseManyKeys(benchmark::State& state) {
    const std::string text = ManyKeys(int(state.range(0)));
    std::string error;
    for (auto _ : state) {
        auto value = Engine::JsonValue::Parse(text, error);
        if (!value) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    state.counters["bytes"] = double(text.size());
}
// Ten times the keys should cost about ten times the time.
BENCHMARK(ParseManyKeys)->Arg(30000)->Arg(300000)->Unit(benchmark::kMillisecond);

}  // namespace
