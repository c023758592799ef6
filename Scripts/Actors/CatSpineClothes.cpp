/*
 * Edits the clothes in the cat's record and then rebuilds the combined skin from them through
 * EnableResetClothes, so that the look follows the data.
 */
#include "Scripts/Actors/CatSpine.h"
#include "Scripts/Config/ShopDecorationConfig.h"
#include "Scripts/Game/Hub/DataSetManager.h"

namespace Tamberlis {
namespace {

uint32_t CurrentCat() {
    return DataSetManager::MyUser()->PetID;
}

// The clothes are keyed by this slot, so a cat wears at most one piece for each slot.
int SlotOf(uint32_t id) {
    return static_cast<int>(ShopDecorationConfig::At(id).PartsTypo);
}

void DressFromInventory(IPetDataSet& cat) {
    auto& clothes = *cat.Clothes();
    clothes.clear();
    for (const auto& [group, items] : *DataSetManager::MyInventory()->InventoryInfo()) {
        // Looks at the first character of the group key: "81" passes, "18" does not.
        if (!group.starts_with('8')) continue;
        for (const auto& item : *items) {
            // The first matching item wins a slot; a later one for the same slot is passed over.
            if (item->CatObjId() == cat.ObjectId() && !clothes.Contains(SlotOf(item->Id)))
                clothes.Add(SlotOf(item->Id), item->Id);
        }
    }
}

} // namespace

List<std::string> CatSpine::ResortClothesInfo() {
    return CatSkins(CurrentCat() != ShopCatsConfig::NoSpecialSkin());
}

bool CatSpine::IsHasSkinPart(uint32_t id) {
    // Another piece in the same slot counts as not worn, so the toggle replaces it instead of
    // taking it off.
    return DataSetManager::GetPetInfo(0)->Clothes->ValueOr(SlotOf(id)) == id;
}

void CatSpine::AddCatSkin(uint32_t id) {
    (*DataSetManager::GetTempCat(CurrentCat())->Clothes())[SlotOf(id)] = id;
    EnableResetClothes();
}

void CatSpine::RemoveCatSkin(uint32_t id) {
    DataSetManager::GetPetInfo(0)->Clothes->Remove(SlotOf(id));
    EnableResetClothes();
}

void CatSpine::ResetCatClothes(uint32_t id) {
    IsHasSkinPart(id) ? RemoveCatSkin(id) : AddCatSkin(id);
}

void CatSpine::ResetCatClothes() {
    // Without such a cat the record stays as it is, and just the skin is rebuilt.
    if (DataSetManager::IsHasCat(CurrentCat())) DressFromInventory(*DataSetManager::GetPetInfo(0));
    EnableResetClothes();
}

} // namespace Tamberlis
