#pragma once

#include <cstdint>
#include <fstream>

#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Network/NetworkManager.h"
#include "Scripts/Panels/MainPage/MainPagePanel.h"
#include "Tests/Support/Journey.h"

namespace Tamberlis {

/// A journey that starts on the main page, with a server that grants whatever it is asked for.
class HomeJourney : public Journey {
protected:
    using Event = Panels::MainPagePanel::PanelEventId;
    static constexpr int Main = PanelId::MainPage;

    void SetUp() override {
        std::ofstream(folder.Path() / "settings.toml") << "[server]\ndebug_grant = true\n";
        StartAtHome();
    }

    static Panels::MainPageDataSet& View() { return Model<Panels::MainPageDataSet>(Main); }

    void Grant(std::initializer_list<std::uint32_t> ids) {
        for (const std::uint32_t id : ids) NetworkManager::TestGetItem(id, 1).Forget();
        app->Wait(0.5);
    }

    /// Opens the drawer if need be, and expands the item's group on its page.
    void Expand(Event page, std::uint32_t itemId) {
        if (!View().ActiveItemWidget) Tap(Main, Event::ShowItemsWidget);
        Tap(Main, page);
        int index = 0;
        while (View().ListPageItems[index].SpriteIconType != GroupKey(itemId)) ++index;
        if (!View().ListPageItems[index].ActiveArrow) Tap(Main, Event::ShowItemsList, index);
        RequestNames();
    }

    /// The item's first place in the expanded group.
    static int PlaceOf(std::uint32_t itemId) {
        int index = 0;
        while (View().ListItem[index].TextItenid != std::to_string(itemId)) ++index;
        return index;
    }

    void TapItem(std::uint32_t itemId) { Tap(Main, Event::BtnClickItem, PlaceOf(itemId)); }

    // A supply is used by dragging it from its place in the expanded group to the cat.
    void PickUp(int index) {
        const Vector2 item = app->Find(Main, Event::BtnClickItem, index).Point();
        app->Press(item);
        app->Move(item - Vector2{0, 60});
    }
    void Drop() {
        app->Move({375, 600});
        app->Release();
    }
    void Use(int index) {
        PickUp(index);
        Drop();
        app->Wait(0.1);
    }
};

} // namespace Tamberlis
