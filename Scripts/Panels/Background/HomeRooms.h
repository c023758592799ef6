#pragma once

#include <cstdint>
#include <string>

#include "Platform/Widgets/ScrollView.h"
#include "Scripts/Core/UI/BasePanel.h"
#include "Scripts/Panels/Background/BackgroundDataSet.h"
#include "Scripts/Panels/Shared/ModelOf.h"

namespace Tamberlis::Panels {

/// The rooms of the home, each made once, and the changes of their parts that the server is not told of.
class HomeRooms : public Tracked {
public:
    explicit HomeRooms(ModelOf<BackgroundDataSet> view) : view(std::move(view)) {}

    /// Tells of the scroll view of each room that is shown.
    Listeners<ScrollView&> Shown;

    /// Shows the room, if the user owns it.
    Task<> SetBgOn(std::uint32_t roomId);

    /// Takes the part out when it is placed, and else places it.
    void BtnChangeBgParts(std::uint32_t partId);
    /// Furnish the first room for the tutorial, and clear it again.
    void GuideSetPartsOn();
    void GuideSetPartsOff();

private:
    Task<> AddRoom(std::string key);
    void Reveal(BasePanel& room);
    void SetSinglePartOn(std::uint32_t partId);

    ModelOf<BackgroundDataSet> view;
    /// By the room's four digits; empty while it loads, and after its load has failed.
    OrderedMap<std::string, Handle<BasePanel>> bgFragments;
};

} // namespace Tamberlis::Panels
