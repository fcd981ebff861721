/*
 * Runs the registered benchmarks through a reporter that prints the usual console output and also
 * keeps medians, then prints a table of each against the entry named "bare loop".
 * RunAgainstBareLoop initialises and shuts down the library itself, so callers register their
 * benchmarks first. It returns 1 for an unknown flag and otherwise 0, even without a table.
 */
#include "ratios.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {
namespace {

// Keeps each benchmark's median throughput.
class TMedianReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const auto items = run.counters.find("items_per_second");
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" &&
          items != run.counters.end()) {
        // Has to be checked before the next line inserts the key. The map sorts by name, so order
        // keeps the sequence of the reports.
        if (!medians.count(run.run_name.function_name)) order.push_back(run.run_name.function_name);
        medians[run.run_name.function_name] = items->second.value;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  std::vector<std::string> order;
  std::map<std::string, double> medians;
};

} // namespace

int RunAgainstBareLoop(int argc, char** argv) {
  // Defaults first: flags given on the command line come later and win.
  std::vector<char*> arguments = {argv[0]};
  // Writable arrays, because Initialize takes char** and not pointers to constant text.
  char repetitions[] = "--benchmark_repetitions=15";
  char interleaving[] = "--benchmark_enable_random_interleaving=true";
  char aggregates[] = "--benchmark_report_aggregates_only=true";
  char minTime[] = "--benchmark_min_time=0.1";
  for (char* flag : {repetitions, interleaving, aggregates, minTime}) arguments.push_back(flag);
  for (int i = 1; i < argc; ++i) arguments.push_back(argv[i]);
  int count = static_cast<int>(arguments.size());
  // Removes the flags it knows and lowers count, so what is left over is unrecognised.
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
  TMedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  const auto bare = reporter.medians.find("bare loop");
  // No table if a filter left the bare loop out or a single repetition gave no median.
  if (bare == reporter.medians.end() || bare->second <= 0) return 0;
  std::printf("\nmedians per sample and channel, against the bare loop in the same run:\n");
  // Throughput is items per second: 250 million against a bare 500 million prints 4.000 ns and
  // 2.00x.
  for (const std::string& name : reporter.order)
    std::printf("  %-40s %7.3f ns  %5.2fx\n", name.c_str(), 1e9 / reporter.medians[name],
                bare->second / reporter.medians[name]);
  return 0;
}

} // namespace bench
