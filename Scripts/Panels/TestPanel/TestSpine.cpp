/*
 * Dresses the doll on start by merging named skins in two stages, body parts first and clothes on
 * top.
 */
#include "Scripts/Panels/TestPanel/TestSpine.h"

namespace Tamberlis::Panels {

void TestSpine::OnStart() {
    // Comes first, as the skins are looked up in the skeleton's data.
    Init();
    Skin base("character-base");
    for (const char* part : {"skin-base", "nose/short", "eyelids/girly", "eyes/violet", "hair/brown"})
        base.AddSkin(*Data().FindSkin(part));

    const auto combined = New<Skin>("character-combined");
    combined->AddSkin(base);
    for (const char* part : {"clothes/hoodie-orange", "legs/pants-jeans"}) combined->AddSkin(*Data().FindSkin(part));
    SetSkin(combined);
}

} // namespace Tamberlis::Panels
