// Start-up to the first presented frame on the headless host, whole and step by step: the runtime,
// the sound effects, the music, the window, every artwork builder in the game's order, the star dots,
// the first level entry and the first frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "art/builders.h"
#include "game/game.h"
#include "platform/headless_host.h"

namespace {

using namespace zel;

// The save folder lives in a scratch folder for the whole run, so no player's progress is touched.
struct ScratchDataFolder {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "zelmora-bench-data";
  ScratchDataFolder() {
    std::filesystem::create_directories(dir);
    setenv("XDG_DATA_HOME", dir.c_str(), 1);
  }
  ~ScratchDataFolder() { std::filesystem::remove_all(dir); }
};
const ScratchDataFolder scratch;

void startUpToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    HeadlessHost host;
    host.requestCloseAfter(1);
    Runtime rt(host);
    Game game(rt);
    benchmark::DoNotOptimize(startProgram(game));
  }
}
BENCHMARK(startUpToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

struct Step {
  std::string name;
  std::function<void(Game&)> run;
};

// The steps of startProgram and setUpGame, in their order.
std::vector<Step> startUpSteps() {
  std::vector<Step> steps = {
      {"runtime", [](Game& g) {
         setStartValues(g);
         g.rt.initGraphics();
         g.rt.startKeyboard();
         g.rt.startSound();
         g.rt.enableOggDecoder();
       }},
      {"sounds", [](Game& g) { loadEffects(g.rt); }},
      {"music", [](Game& g) { loadMusic(g.rt); }},
      {"window", [](Game& g) {
         g.rt.openGameWindow(0, 0, 0, ScreenWidth, ScreenHeight, " Zelmora", true);
         g.rt.attachScreen(g.rt.getWindowHandle(0), 0, 0, ScreenWidth, ScreenHeight, true, 0, 0);
       }},
  };
  for (const art::Builder& b : art::artworkBuilders())
    steps.push_back({std::string("build/") + b.name, [build = b.build](Game& g) { build(g.rt); }});
  steps.push_back({"starDots", [](Game& g) { buildStarDots(g.rt); }});
  steps.push_back({"firstLevelEntry", [](Game& g) { enterLevel(g); }});
  steps.push_back({"firstFrame", [](Game& g) { benchmark::DoNotOptimize(runFrame(g)); }});
  return steps;
}

// Each step's time is taken inside a whole start-up, so that it finds what the earlier steps left.
void startUpStep(benchmark::State& state, size_t index) {
  const std::vector<Step> steps = startUpSteps();
  for (auto _ : state) {
    HeadlessHost host;
    host.keepFrames(false); // as the headless tool runs: the first frame's time is the game's own
    Runtime rt(host);
    Game game(rt);
    double seconds = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
      const auto start = std::chrono::steady_clock::now();
      steps[i].run(game);
      if (i == index) seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.SetIterationTime(seconds);
  }
}

const bool stepsRegistered = [] {
  const std::vector<Step> steps = startUpSteps();
  for (size_t i = 0; i < steps.size(); ++i)
    benchmark::RegisterBenchmark(("startUp/" + steps[i].name).c_str(), startUpStep, i)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
  return true;
}();

} // namespace
