#pragma once

namespace Tamberlis::inline Logic {

/// The ids of the app's events on the event bus. A comment names the parameter where there is one.
struct PanelEventHandlerId {
    // Cat and room
    static constexpr int ChangeBgParts = 3000; // uint32_t part id
    static constexpr int ChangeCat = 3001;     // uint32_t cat id
    static constexpr int TouchCat = 3002;
    static constexpr int CatNear = 3003;
    static constexpr int CatGoAway = 3004;
    static constexpr int ChangeCatClothes = 3005; // Ref<ConsumeItemResponse>
    static constexpr int CatDisable = 3006;
    static constexpr int CatUseItem = 3007; // Ref<ConsumeItemResponse>
    static constexpr int GuideSetPartsOn = 3008;
    static constexpr int GuideSetPartsOff = 3009;
    static constexpr int CatTurnLeft = 3010; // std::string, the id of the item the cat wants
    static constexpr int CatTurnRight = 3011;
    static constexpr int CatTurnClose = 3012; // Vector3
    static constexpr int SetBgOnInit = 3013;  // uint32_t room id
    static constexpr int BtnCatEnable = 3014;
    static constexpr int SetBgOn = 3015;
    static constexpr int ItemChange = 3016;

    // Dream inputs
    static constexpr int SetDreamDate = 3100;
    static constexpr int DreamGuideConfirm = 3101;
    static constexpr int DreamFixIncomeUpdate = 3102;
    static constexpr int DreamFixExpenseUpdate = 3103;
    static constexpr int SetDreamMoney = 3104;

    // Item use
    static constexpr int BtnSpineCatParticles = 3200; // uint32_t item id
    static constexpr int SpineCatParticlesOver = 3201;
    static constexpr int BtnUseItemProcessComplete = 3202;
    static constexpr int DialogueMainOver = 3203;
    static constexpr int BtnUseItemComplete = 3204;
    static constexpr int CatStateValueChange = 3205; // Ref<IPetDataSet>
    static constexpr int OnShopItemChange = 3206;

    // Store
    static constexpr int SpineNPCGuideInit = 3300;
    static constexpr int GuideShopOver = 3301;
    static constexpr int LotteryMoneyBind = 3302;
    static constexpr int FundMoneyBind = 3303;
    static constexpr int StoreNPCActive = 3304; // bool

    // Lucky draw
    static constexpr int LuckyDrawClosePrompt = 3400;
    static constexpr int GuideLuckyDrawOver = 3401;
    static constexpr int LuckyDrawPrompt = 3402;

    // Tutorial overlay
    static constexpr int GuideClickAreaChange = 3500; // Vector3
    static constexpr int GuideHideClickArea = 3501;
    static constexpr int GuideShowClickArea = 3502;
    static constexpr int GuideClose = 3503;
    static constexpr int SetDreamMoneyPast = 3504;

    // Summary and room scrolling
    static constexpr int DreamInfoReset = 3600;
    static constexpr int StickerChange = 3601; // int calendar cell
    static constexpr int EditBillRemark = 3602;
    static constexpr int AssetPassworld = 3603;
    static constexpr int TweenMove = 3610;
    static constexpr int TweenMoveStop = 3611;
    static constexpr int DoBGMove = 3612; // uint32_t part id

    // Bookkeeping
    static constexpr int SetCounterDate = 3700;
    static constexpr int GuideBookkeepingOver = 3701;
    static constexpr int AddReceipt = 3702; // Ref<IReceiptDataSet>

    // Assets
    static constexpr int AssetsDreamInfoReset = 3800;
    static constexpr int InvestDeleteRefresh = 3801; // int position
    static constexpr int InvestAddRefresh = 3802;    // int position
    static constexpr int InvestEditRefresh = 3803;   // int position
    static constexpr int BankDeleteRefresh = 3804;   // int position
    static constexpr int BankAddRefresh = 3805;      // int position
    static constexpr int BankEditRefresh = 3806;     // int position
    static constexpr int BankDefaultRefresh = 3807;  // int position
    static constexpr int ResetPassWord = 3808;

    // Prompt
    static constexpr int ShowPrompt = 3900;

    // Fixed records
    static constexpr int RecordListRefresh = 4000;

    // Shop
    static constexpr int FundMoneyShopBind = 4100;
    static constexpr int ShopItemListRefresh = 4101;
    static constexpr int FundMoneyShop2Bind = 4200;
    static constexpr int CatMoneyBind = 4201;
    static constexpr int ClothesMoneyBind = 4202;
    static constexpr int BgMoneyBind = 4203;
    static constexpr int ShopDecorationListRefresh = 4204; // Ref<BuyItemResponse>

    // Bills
    static constexpr int DeleteBill = 4300; // int position on screen
    static constexpr int EditBill = 4301;   // int position on screen

    // Sign-in and activity
    static constexpr int SigninUIUpdata = 4401;
    static constexpr int ActivityUIUpdata = 4402; // int state

    // Message-box confirmation
    static constexpr int PromptConfirmEvent = 4501; // int id of the event to raise on confirmation
    static constexpr int SceneAssemblyChange = 4502;

    // Login
    static constexpr int EnterLogin = 4601; // Ref<LoginResponse>
    static constexpr int EnterGuidance = 4602;

    // Dialogue and mail
    static constexpr int DiaLoguefinish = 4701; // uint32_t
    static constexpr int DialogueNext = 4702;   // uint32_t, or the dialogue's own parameter
    static constexpr int MailboxStar = 4703;
};

} // namespace Tamberlis::inline Logic
