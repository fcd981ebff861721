// One full repaint of the editor (face, fifteen knobs, the read-out text, the glass), beside one
// opaque copy of the face into the same buffer, timed in the same iterations; the counters
// give both times and their ratio.

#include "editor/BrovaneGUISkins.h"
#include "editor_session.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using TClock = std::chrono::steady_clock;

double Seconds(TClock::duration d) {
  return std::chrono::duration<double>(d).count();
}

void BM_EditorRepaintBesideFaceCopy(benchmark::State& state) {
  TEditorSession session;
  session.Apply({.Program = 0, .Pointer = {}, .AnimationCounter = 0});
  session.Paint();
  const gfx::TBitmap32& face = *EditorSkins().SkinBackground;
  gfx::TBitmap32 copy(face.Width(), face.Height());
  double repaint = 0, faceCopy = 0;
  for (auto _ : state) {
    const auto start = TClock::now();
    benchmark::DoNotOptimize(session.Paint().ScanLine(0).data());
    const auto painted = TClock::now();
    copy.Draw(0, 0, face);
    benchmark::DoNotOptimize(copy.ScanLine(0).data());
    benchmark::ClobberMemory();
    repaint += Seconds(painted - start);
    faceCopy += Seconds(TClock::now() - painted);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["repaint_us"] = repaint / n * 1e6;
  state.counters["face_copy_us"] = faceCopy / n * 1e6;
  state.counters["repaint/face_copy"] = faceCopy > 0 ? repaint / faceCopy : 0;
}

BENCHMARK(BM_EditorRepaintBesideFaceCopy)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
