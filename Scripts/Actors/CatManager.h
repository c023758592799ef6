#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Platform/Widgets/ScrollView.h"
#include "Scripts/Actors/CatSpine.h"

namespace Tamberlis {

/// Shows one of the home's cats, keeps it moving with the room, and ties its reactions to the rest of the app.
/// Without a cat, whatever is meant for the cat does nothing.
class CatManager : public Component {
public:
    void AddCatSpine(uint32_t id, Handle<CatSpine> cs) { catInfo[id].push_back(cs); }
    /// Keeps the first scroll view of each name; that name is its room's four digits.
    void AddScrollRect(Handle<ScrollView> sr);
    /// Shows that cat in place of the last, and tells it how wide the room is.
    void ChangeCat(uint32_t id);
    void SetCatEnable() { ShowCat(true); }
    void SetCatDisable() { ShowCat(false); }

    /// The cat's reaction with its particles and sounds; afterwards the cats are pulled again.
    Task<> UseCatItem(uint32_t id);
    static void CatParticleInit(uint32_t id);
    static void CatParticleOver();
    void UseItemComplete(uint32_t) {}

    void TouchCat();
    void CatNear();
    void CatGoAway();
    void SetItemWidgetIdleFalse();
    void ResetCatClothes();
    void ResetCatClothes(uint32_t id);

    bool IsUsingItem() const { return catSpine && catSpine->IsUsingItem(); }
    bool IsNotDropParticle() const { return catSpine && catSpine->IsNotDropParticle(); }
    bool IsNotDropParticleOver() const { return catSpine && catSpine->IsNotDropParticleOver(); }

    void Describe(Fields& fields) override;

    /// Holds the cats.
    Handle<Transform> SpineLayer;
    /// Takes the taps on the cat; it lies in the same layer.
    Handle<SceneObject> BtnCatClick;

private:
    void OnUpdate() override;
    void ShowCat(bool shown);
    void SwitchTo(uint32_t id);
    Task<> DropParticles(uint32_t id, bool withSound);
    /// The scroll view of the current room, if it is registered.
    Handle<ScrollView> Room() const;
    /// Where the layer stands for the room's present scroll position.
    float OffsetFor(const ScrollView& room) const;

    std::map<uint32_t, List<Handle<CatSpine>>> catInfo;
    std::map<std::string, Handle<ScrollView>> bgInfo;
    Handle<CatSpine> catSpine;
    uint32_t catID = 0;
};

} // namespace Tamberlis
