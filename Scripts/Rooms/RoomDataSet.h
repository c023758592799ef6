#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "Scripts/Core/UIBind/Binds/TweenBinds.h"
#include "Scripts/Core/UIBind/UIDataSet.h"

namespace Tamberlis::Fragments {

/// The view model of a room. It has a flag "Active<id>" for each part that the decoration table gives the room.
class RoomDataSet : public UIDataSet {
public:
    explicit RoomDataSet(std::uint32_t roomId);

    static std::string FlagOf(std::uint32_t partId) { return "Active" + std::to_string(partId); }

    /// Turning true starts the scroll of UIContent.
    Member<bool> DoMovePos{this, "DoMovePos"};
    /// The parts are its children, named by their ids.
    Reference<Transform> TransformRoot{this, "TransformRoot"};
    Reference<UIBindTweenTOMoveX> UIContent{this, "UIContent"};

private:
    std::deque<std::string> flagNames;
    std::deque<Member<bool>> flags;
};

template <std::uint32_t Id>
struct RoomDataSetOf : RoomDataSet {
    static constexpr std::uint32_t RoomId = Id;
    RoomDataSetOf() : RoomDataSet(Id) {}
};

struct Background9001DataSet : RoomDataSetOf<90010101> {
    /// The tutorial's look around the room.
    Member<bool> TweenContent{this, "TweenContent"};
};
struct Background9002DataSet : RoomDataSetOf<90020101> {};
struct Background9003DataSet : RoomDataSetOf<90030101> {};

} // namespace Tamberlis::Fragments
