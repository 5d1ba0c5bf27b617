// SPDX-FileCopyrightText: 2026 The Tobrelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Prints the usual table, then, for each pair of benchmarks of the same run, how many times
// longer the first took than the second. With repetitions the medians are compared.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    struct Ratio
    {
        std::string label;
        std::string numerator;
        std::string denominator;
    };

    // Colours only on a terminal, so that saved figures stay plain text.
    explicit RatioReporter(std::vector<Ratio> ratios)
        : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular), m_ratios(std::move(ratios))
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            const bool isMedian = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !isMedian)
                continue;
            if (run.error_occurred)
                continue;
            const std::string name = run.run_name.str();
            if (!isMedian && m_hasMedian[name])
                continue;
            m_hasMedian[name] = m_hasMedian[name] || isMedian;
            m_seconds[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-44s %12s %12s %8s\n", "ratio", "time", "yardstick", "x");
        for (const Ratio &ratio : m_ratios) {
            const auto numerator = m_seconds.find(ratio.numerator);
            const auto denominator = m_seconds.find(ratio.denominator);
            if (numerator == m_seconds.end() || denominator == m_seconds.end())
                continue;
            std::printf("%-44s %9.3f ms %9.3f ms %8.2f\n", ratio.label.c_str(), numerator->second * 1e3,
                        denominator->second * 1e3, numerator->second / denominator->second);
        }
        std::fflush(stdout);
    }

    // The time of a benchmark in seconds, or a negative number when it did not run.
    double seconds(const std::string &name) const
    {
        const auto found = m_seconds.find(name);
        return found == m_seconds.end() ? -1.0 : found->second;
    }

private:
    std::vector<Ratio> m_ratios;
    std::map<std::string, double> m_seconds;
    std::map<std::string, bool> m_hasMedian;
};
