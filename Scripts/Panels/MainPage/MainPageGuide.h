#pragma once

#include "Platform/Tasks/Task.h"
#include "Scripts/Panels/MainPage/MainPageDataSet.h"
#include "Scripts/Panels/Shared/ModelOf.h"

namespace Tamberlis::Panels {

/// The first-run tutorial's steps on the main page, where it also ends.
class MainPageGuide : public Tracked {
public:
    explicit MainPageGuide(ModelOf<MainPageDataSet> view) : view(std::move(view)) {}

    // These four do nothing outside the tutorial.
    void GuideInit();
    void OnLeavingForStore();
    void OnWidgetOpened();
    void OnGroupExpanded();

    /// Goes on after each of the two dialogues in the furnished room.
    Task<> DialogueClose();

private:
    ModelOf<MainPageDataSet> view;
};

} // namespace Tamberlis::Panels
