// Settings store speed: reading and writing a file of many sections, as a
// settings file grown by years of players and match history (or by a hand
// that pasted into it) may hold. Both should grow in step with the file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "storage/settings_store.h"

namespace canasta {
namespace {

namespace fs = std::filesystem;

// A settings file of the given number of sections, three values each, in a
// folder of its own that goes with the object.
class TManySections {
 public:
  explicit TManySections(int64_t sections) {
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("canasta-bench-" + std::to_string(rd()));
    fs::create_directories(dir_);
    std::ofstream out(File(), std::ios::binary);
    for (int64_t i = 0; i < sections; ++i)
      out << "[Players\\Player " << i << "]\nWins=" << i << "\nLosses=" << i % 7
          << "\nLast Game=12.12.2026 20:15\n\n";
  }
  ~TManySections() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string File() const { return (dir_ / "settings.conf").string(); }

 private:
  fs::path dir_;
};

void BM_SettingsLoad(benchmark::State& state) {
  const TManySections file(state.range(0));
  for (auto _ : state) {
    SettingsStore store(file.File());
    benchmark::DoNotOptimize(store.Load());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SettingsLoad)->Arg(5554)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_SettingsSave(benchmark::State& state) {
  const TManySections file(state.range(0));
  SettingsStore store(file.File());
  store.Load();
  for (auto _ : state) {
    store.WriteSetting("Settings\\Resolution", "0,0,640x480");
    benchmark::DoNotOptimize(store.Save());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SettingsSave)->Arg(5554)->Arg(20000)->Unit(benchmark::kMillisecond);

// A start with a file of bare sections just under the size limit: the load,
// the save the start makes, and the load of what it wrote (the next start).
void BM_SettingsStartWithBareSections(benchmark::State& state) {
  std::random_device rd;
  const fs::path dir = fs::temp_directory_path() / ("canasta-bench-" + std::to_string(rd()));
  fs::create_directories(dir);
  const std::string file = (dir / "settings.conf").string();
  std::string text = "[Settings]\nDelay=100\n";
  for (int i = 0;; ++i) {
    const std::string section = "[S" + std::to_string(i) + "]\n";
    if (text.size() + section.size() > MaxSettingsFileSize) break;
    text += section;
  }
  for (auto _ : state) {
    state.PauseTiming();
    std::ofstream(file, std::ios::binary) << text;
    state.ResumeTiming();
    SettingsStore start(file);
    start.Load();
    start.Save();
    SettingsStore next(file);
    benchmark::DoNotOptimize(next.Load());
  }
  state.counters["written_bytes"] = static_cast<double>(fs::file_size(file));
  std::error_code ec;
  fs::remove_all(dir, ec);
}
BENCHMARK(BM_SettingsStartWithBareSections)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace canasta
