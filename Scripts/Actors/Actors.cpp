/*
 * Registers the cats, the shopkeeper and their helpers under the names by which layouts refer to
 * them.
 */
#include "Scripts/Actors/Actors.h"

#include "Platform/Scene/ComponentKinds.h"
#include "Scripts/Actors/BoySpine.h"
#include "Scripts/Actors/CatBubble.h"
#include "Scripts/Actors/CatManager.h"
#include "Scripts/Actors/LuckyDrawSpine.h"
#include "Scripts/Actors/ScreenCats.h"
#include "Scripts/Actors/ShopCatTailSpine.h"

namespace Tamberlis {

void RegisterActors() {
    // No role is passed for these components. Each string must stay as the layouts spell it, even
    // if its class is renamed.
    ComponentKinds::Add<BookKeepingCat>("BookKeepingCat");
    ComponentKinds::Add<BoySpine>("BoySpine");
    ComponentKinds::Add<CatBubble>("CatBubble");
    ComponentKinds::Add<CatManager>("CatManager");
    ComponentKinds::Add<CatSpine>("CatSpine");
    ComponentKinds::Add<LuckyDrawCat>("LuckyDrawCat");
    ComponentKinds::Add<LuckyDrawSpine>("LuckyDrawSpine");
    ComponentKinds::Add<ShopCatTailSpine>("ShopCatTailSpine");
}

} // namespace Tamberlis
