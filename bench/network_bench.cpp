// The receive path's framing: whole messages as a partner sends them, and
// one message of many fields as a damaged stream brings it, in bytes per
// second through TFramer::Feed.
#include <benchmark/benchmark.h>

#include "network/protocol.h"

namespace canasta::net {
namespace {

void Frame(benchmark::State& state, const std::string& bytes) {
  TFramer framer;
  size_t parts = 0;
  for (auto _ : state) {
    const std::vector<TReceived> got = framer.Feed(bytes);
    parts += got.size();
    benchmark::DoNotOptimize(got.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
  state.counters["parts/s"] =
      benchmark::Counter(static_cast<double>(parts), benchmark::Counter::kIsRate);
}

void BM_FrameTurn(benchmark::State& state) {
  std::string turn;
  for (const TMessage& m : {TMessage{moves::DrawNew{}}, TMessage{moves::Meld{49}},
                            TMessage{moves::MeldWildcard{53, 10}}, TMessage{moves::Discard{5}}})
    turn += Encode(m);
  Frame(state, turn);
}
BENCHMARK(BM_FrameTurn);

// Up to the largest message a partner may send: the fields of a LOADGAME,
// or a damaged stream's separators, each read as a message of its own.
void BM_FrameManyFields(benchmark::State& state) {
  std::string bytes;
  while (bytes.size() + 4 < static_cast<size_t>(state.range(0)))
    bytes += "12" + std::string(1, FieldSeparator);
  Frame(state, bytes + MessageTerminator);
}
BENCHMARK(BM_FrameManyFields)->Arg(4 * 1024)->Arg(MaxMessageBytes);

}  // namespace
}  // namespace canasta::net
