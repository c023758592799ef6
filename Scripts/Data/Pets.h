#pragma once

#include "Scripts/Data/Field.h"

namespace Tamberlis::inline Data {

/// One cat as the server last reported it.
struct PetDataSet : JsonDataSet {
    JsonField<float> CleanValue{this, "CleanValue", "clean", ReadOnly};
    JsonField<SharedMap<int, uint32_t>> Clothes{this, "Clothes"};                   // part slot to item id
    JsonField<SharedList<uint32_t>> DisLike{this, "DisLike", "lighten2", ReadOnly}; // the dislikes found out so far
    JsonField<std::string> FavoriteItem{this, "FavoriteItem", "want",
                                        ReadOnly}; // id of the item it wants now, or empty
    JsonField<DateTime> GetBuffTimeA{this, "GetBuffTimeA", "tBaoHu100", ReadOnly}; // start of the food boost
    JsonField<DateTime> GetBuffTimeB{this, "GetBuffTimeB", "tBaoHu200", ReadOnly}; // start of the cleaning boost
    JsonField<DateTime> GetBuffTimeC{this, "GetBuffTimeC", "tBaoHu300", ReadOnly}; // start of the mood boost
    JsonField<DateTime> GetPetDate{this, "GetPetDate", "t", ReadOnly};             // adoption
    JsonField<DateTime> GetStatTime{this, "GetStatTime", "tStat1", ReadOnly};      // start of the companionship count
    JsonField<bool> HasAdopted{this, "HasAdopted"};
    JsonField<float> HungryValue{this, "HungryValue", "food", ReadOnly};
    JsonField<uint32_t> Id{this, "Id", ReadOnly};
    JsonField<SharedList<uint32_t>> Like{this, "Like", "lighten", ReadOnly}; // the likes found out so far
    JsonField<float> MoodValue{this, "MoodValue", "happy", ReadOnly};
    JsonField<std::string> Name{this, "Name"};
    JsonField<std::string> ObjectId{this, "ObjectId", "objid", ReadOnly}; // names the cat in requests
    JsonField<int> State{this, "State", "stat", ReadOnly};                // 1: the current cat; 11: run away
    JsonField<float> Weight{this, "Weight", ReadOnly};                    // kilograms
};
using IPetDataSet = PetDataSet;

/// The user's cats by cat id.
struct PetsDataSet : DataSet {
    Field<SharedMap<uint32_t, Ref<IPetDataSet>>> PetInfo{this, "PetInfo"};
};
using IPetsDataSet = PetsDataSet;

/// What is placed in a room: part slot to item id.
struct PartsDataSet : DataSet {
    Field<SharedMap<int, uint32_t>> parts{this, "parts"};
};
using IPartsDataSet = PartsDataSet;

/// The current room, under its id.
struct SceneDataSet : DataSet {
    Field<SharedMap<uint32_t, Ref<IPartsDataSet>>> SceneInfo{this, "SceneInfo"};
};
using ISceneDataSet = SceneDataSet;

} // namespace Tamberlis::inline Data
