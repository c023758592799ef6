/*
 * Hands the app's UI types to the registries in one call at start-up. Shared kinds, bind functions
 * and actors go first, then the panels in groups by theme, with the panels of each group in
 * alphabetical order. The launch code calls this before it starts the first scene, so the types
 * are known by then.
 */
#include "App/Screens.h"

#include "Scripts/Actors/Actors.h"
#include "Scripts/Core/UI/UIKinds.h"
#include "Scripts/Panels/Activity/ActivityPanel.h"
#include "Scripts/Panels/Assets/AssetsPanel.h"
#include "Scripts/Panels/AssetsPassword/AssetsPasswordPanel.h"
#include "Scripts/Panels/Background/BackgroundPanel.h"
#include "Scripts/Panels/Book/BookPanel.h"
#include "Scripts/Panels/Bookkeeping/BookkeepingPanel.h"
#include "Scripts/Panels/Calendar/CalendarPanel.h"
#include "Scripts/Panels/DailyDetail/DailyDetailPanel.h"
#include "Scripts/Panels/DecorationPrompt/DecorationPromptPanel.h"
#include "Scripts/Panels/Dialogue/DialoguePanel.h"
#include "Scripts/Panels/Dream/DreamPanel.h"
#include "Scripts/Panels/DreamComplete/DreamCompletePanel.h"
#include "Scripts/Panels/DreamRecord/DreamRecordPanel.h"
#include "Scripts/Panels/Guidance/GuidancePanel.h"
#include "Scripts/Panels/Guide/GuidePanel.h"
#include "Scripts/Panels/Loading/LoadingPanel.h"
#include "Scripts/Panels/LuckyDraw/LuckyDrawPanel.h"
#include "Scripts/Panels/LuckyPrompt/LuckyPromptPanel.h"
#include "Scripts/Panels/Mailbox/MailboxPanel.h"
#include "Scripts/Panels/MainPage/MainPagePanel.h"
#include "Scripts/Panels/Private/PrivatePanel.h"
#include "Scripts/Panels/Shared/UIBindFunctions.h"
#include "Scripts/Panels/ShopDecoration/ShopDecorationPanel.h"
#include "Scripts/Panels/ShopItem/ShopItemPanel.h"
#include "Scripts/Panels/ShopPrompt/ShopPromptPanel.h"
#include "Scripts/Panels/SignIn/SignInPanel.h"
#include "Scripts/Panels/StorePage/StorePagePanel.h"
#include "Scripts/Panels/Summary/SummaryPanel.h"
#include "Scripts/Panels/System/SystemPanel.h"
#include "Scripts/Panels/SystemPrompt/SystemPromptPanel.h"
#include "Scripts/Panels/TestCommand/TestCommandPanel.h"
#include "Scripts/Panels/TestPanel/TestPanel.h"
#include "Scripts/Panels/TestPanel/TestSpine.h"
#include "Scripts/Rooms/RoomFragment.h"

namespace Tamberlis {

// Including a panel's header does not register it: a new panel needs a line of its own in one of
// the groups below.
void RegisterScreens() {
    using namespace Panels;
    RegisterUIKinds();
    UIBindFunctions::AddToResolvers();
    RegisterActors();

    // The shell
    RegisterPanel<DialoguePanel>();
    RegisterPanel<GuidancePanel>();
    RegisterPanel<GuidePanel>();
    RegisterPanel<LoadingPanel>();
    RegisterPanel<PrivatePanel>();
    RegisterPanel<SystemPanel>();
    RegisterPanel<SystemPromptPanel>();

    // For developers
    RegisterPanel<TestCommandPanel>();
    // No condition guards this group, so its types are registered on each run like the rest.
    RegisterPanel<TestPanel>();
    // This is a component and not a panel, so it goes to ComponentKinds under a name written out
    // as text. Renaming the class would leave that name as it is.
    ComponentKinds::Add<TestSpine>("TestSpine");

    // The cat's home
    RegisterPanel<BackgroundPanel>();
    RegisterPanel<BookPanel>();
    RegisterPanel<MainPagePanel>();
    // Fragments have a registration call of their own, made once for each class; registering the
    // background panel does not cover them.
    RegisterFragment<Fragments::Background9001Fragment>();
    RegisterFragment<Fragments::Background9002Fragment>();
    RegisterFragment<Fragments::Background9003Fragment>();

    // The books
    RegisterPanel<BookkeepingPanel>();
    RegisterPanel<CalendarPanel>();
    RegisterPanel<DailyDetailPanel>();

    // Statistics and assets
    RegisterPanel<AssetsPanel>();
    RegisterPanel<AssetsPasswordPanel>();
    RegisterPanel<SummaryPanel>();

    // Dreams
    RegisterPanel<DreamCompletePanel>();
    RegisterPanel<DreamPanel>();
    RegisterPanel<DreamRecordPanel>();

    // Rewards
    RegisterPanel<ActivityPanel>();
    RegisterPanel<LuckyDrawPanel>();
    RegisterPanel<LuckyPromptPanel>();
    RegisterPanel<MailboxPanel>();
    RegisterPanel<SignInPanel>();

    // The store
    RegisterPanel<DecorationPromptPanel>();
    RegisterPanel<ShopDecorationPanel>();
    RegisterPanel<ShopItemPanel>();
    RegisterPanel<ShopPromptPanel>();
    RegisterPanel<StorePagePanel>();
}

} // namespace Tamberlis
