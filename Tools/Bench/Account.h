#pragma once

#include <filesystem>

#include "Platform/Tasks/FrameLoop.h"
#include "Scripts/Data/Bills.h"
#include "Tools/Drive/Driver.h"

namespace Tamberlis::Bench {

/// The runs start at this instant, late in a month.
constexpr auto Now = "2026-03-28T12:00:00+08:00";

/// Makes a data folder with a grown cat in a fully furnished room, plenty of everything, and 200 entries today.
void PrepareFullHome(const std::filesystem::path& folder);
/// Makes one with ten entries on each of so many days up to today, and a dream that has run all that time.
void PrepareBooks(const std::filesystem::path& folder, int days);

/// An expense with a note.
Ref<IReceiptDataSet> Expense(DateTime time, int number);

/// Runs frames until the task has ended.
template <class T>
T Await(Drive::Driver& app, Task<T> task) {
    while (task.IsPending()) app.Wait(FrameLoop::FrameSeconds);
    return task.Result();
}

} // namespace Tamberlis::Bench
