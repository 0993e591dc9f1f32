// Start-up to the first presented frame on the headless host: sounds (music decoding included),
// every artwork builder, the first level entry and one frame.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "game/game.h"
#include "platform/headless_host.h"

namespace {

void startUpToFirstFrame(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "zelmora-bench-data";
  std::filesystem::create_directories(dir);
  setenv("XDG_DATA_HOME", dir.c_str(), 1);
  for (auto _ : state) {
    zel::HeadlessHost host;
    host.requestCloseAfter(1);
    zel::Runtime rt(host);
    zel::Game game(rt);
    benchmark::DoNotOptimize(zel::startProgram(game));
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(startUpToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
