#pragma once

#include <cstdint>

#include "Scripts/Core/UI/Fragment.h"
#include "Scripts/Core/UIBind/DataEventSet.h"
#include "Scripts/Rooms/RoomDataSet.h"

namespace Tamberlis::Fragments {

/// A room of the cat's home. It shows the parts that are placed in it, and while it is active scrolls to one on
/// request. Loading it again binds it to the room's latest set of parts.
class RoomFragment : public Fragment<> {
protected:
    virtual std::uint32_t RoomId() const = 0;
    virtual RoomDataSet& View() const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLoad() override;
    void OnUnload() override;

    void PartsHandler(const OrderedMap<int, std::uint32_t>& parts);
    void DoBGMove(const Object& partId);

    DataEventSet eventSet;
};

template <class T>
class RoomFragmentOf : public WithDataSet<RoomFragment, T> {
public:
    static constexpr std::uint32_t BackgroundId = T::RoomId;

private:
    std::uint32_t RoomId() const override { return BackgroundId; }
    RoomDataSet& View() const override { return *this->DataSet; }
};

/// The first room, which the tutorial shows around.
class Background9001Fragment : public RoomFragmentOf<Background9001DataSet> {
    void OnEnable() override;
    void OnDisable() override;

    void TweenMove(const Object&) { DataSet->TweenContent = true; }
    void TweenMoveStop(const Object&) { DataSet->TweenContent = false; }
};
class Background9002Fragment : public RoomFragmentOf<Background9002DataSet> {};
class Background9003Fragment : public RoomFragmentOf<Background9003DataSet> {};

} // namespace Tamberlis::Fragments
