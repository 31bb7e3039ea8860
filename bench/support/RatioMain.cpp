#include "RatioMain.h"

#include <cstdio>
#include <map>
#include <string>

namespace {

const std::string baselineSuffix = "_Baseline";

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                FTimes[run.benchmark_name()] = run.GetAdjustedRealTime();
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nRatios to the baseline of the same run:\n");
        for (const auto &[name, time] : FTimes) {
            const auto base = FTimes.find(baselineOf(name));
            if (base != FTimes.end() && base->second > 0)
                std::printf("  %-50s %6.2fx\n", name.c_str(), time / base->second);
        }
    }

private:
    // "Paint/Round/12" pairs with "Paint_Baseline/Round/12".
    static std::string baselineOf(const std::string &name)
    {
        const std::size_t slash = name.find('/');
        if (slash == std::string::npos)
            return name + baselineSuffix;
        return name.substr(0, slash) + baselineSuffix + name.substr(slash);
    }

    std::map<std::string, double> FTimes;
};

} // namespace

int runBenchmarksWithRatios(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
