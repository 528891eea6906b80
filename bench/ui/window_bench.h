// What the window benchmarks share: each iteration builds a window, shows it and paints it once
// (QT_QPA_PLATFORM=offscreen); qt_bench_main.cpp gives them the QApplication.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

namespace dux {

// Times `make(fixture)` with the showing and painting of the window it returns. The fixture is
// ready before the clock starts.
template <typename Fixture, typename Make>
void OpenWindow(benchmark::State& state, Fixture& fixture, Make make) {
  for (auto _ : state) {
    auto window = make(fixture);
    window->show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window->grab());
  }
}

}  // namespace dux
