#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "Platform/Skeleton/SkeletonView.h"
#include "Scripts/Actors/Actors.h"
#include "Tests/Support/GameRun.h"
#include "Tests/Support/Stage.h"

namespace Tamberlis {

/// A stage for actors, with the first cat on its first day.
class ActorRun : public GameRun {
protected:
    void SetUp() override {
        GameRun::SetUp();
        LogIn();
        stage.emplace();
        RegisterActors();
    }

    /// From now on, notes the animations that the skeleton of that object starts.
    void Watch(std::string_view name) {
        Stage::The<SkeletonView>(name).GetTracks().Started.Add([this](const Playback& playback) {
            played.push_back(playback.AnimationName().substr(playback.AnimationName().find('/') + 1));
        });
    }
    List<std::string> PlayedWithin(double seconds) {
        FrameLoop::RunFor(seconds);
        return std::exchange(played, {});
    }
    static IPetDataSet& Pet() { return *DataSetManager::MyCat()->PetInfo->At(User().PetID); }

    std::optional<Stage> stage;
    List<std::string> played;
};

} // namespace Tamberlis
