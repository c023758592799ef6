#pragma once

#include <filesystem>

// Each of these measures on the data folder, and prints a line "name value" for each of its figures.
namespace Tamberlis::Bench {

/// open_ms and peak_mb. It must be the first thing that the process does.
void MeasureOpenings(const std::filesystem::path& home);
/// frame_ratio, frame_p99_ms and idle_cpu_percent.
void MeasureFrames(const std::filesystem::path& home);
/// scale_ratio.
void MeasureScale(const std::filesystem::path& oneMonth, const std::filesystem::path& tenYears);

/// Starts the app and returns once its first screen is drawn.
void ShowFirstScreen(const std::filesystem::path& home);

void Print(const char* name, double value);

} // namespace Tamberlis::Bench
