/*
 * Runs the services around the game: provider logins, video rewards, reminders, sound, and picture
 * downloads. The fixture registers the UI kinds and components and loads the resources, after
 * which a test can place a service in the scene. Work then advances by frames through Finish,
 * Settle or RunFor, and the result is read from the texts on screen, the recorded requests, the
 * preferences or the files in the test's folder.
 */
#include <gmock/gmock.h>

#include "Platform/Desktop/Offscreen.h"
#include "Platform/Device/Files.h"
#include "Platform/Device/Lifecycle.h"
#include "Platform/Device/Preferences.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Widgets/Inspection.h"
#include "Scripts/Core/FileSystem/ResourceMgr.h"
#include "Scripts/Core/UI/UIKinds.h"
#include "Scripts/Game/Ads/AdVertising.h"
#include "Scripts/Game/Android/HskCallbackListerner.h"
#include "Scripts/Game/Services/AudioManager.h"
#include "Scripts/Game/Services/HttpManager.h"
#include "Scripts/Game/Services/NotificationSender.h"
#include "Scripts/Game/StartUp/Init.h"
#include "Tests/Support/GameRun.h"

namespace Tamberlis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class GameServices : public GameRun {
protected:
    void SetUp() override {
        GameRun::SetUp();
        RegisterUIKinds();
        RegisterGameComponents();
        Finish(ResourceMgr::Instance().Initialize());
    }

    template <class T>
    static T& Place() {
        return SceneObject::Create("Service").AddComponent<T>();
    }

    // Returns the centre of the first text that matches exactly, so the result can serve as a
    // pointer position; no match gives an empty optional.
    static std::optional<Vector2> FindText(const std::string& text) {
        for (const auto& shown : Inspection::Texts()) {
            if (shown.Text == text) return shown.Center;
        }
        return std::nullopt;
    }
};

TEST_F(GameServices, EachProviderLogsInToALastingAccountOfItsOwn) {
    const auto logInToAll = [this] {
        Place<HskCallbackListerner>();
        std::map<std::string, int> created;
        for (const auto logIn :
             {HskCallbackListerner::QQLogin, HskCallbackListerner::WXLogin, HskCallbackListerner::QuilLogin}) {
            logIn();
            Settle();
            // Maps the account type to its creation number. Three entries show three kinds of
            // account, and an equal map after the reboot shows that each provider led back to the
            // same one.
            created[NetworkManager::Account_info().account_type] = NetworkManager::Account_info().account_ctime;
        }
        Reboot();
        return created;
    };
    const auto first = logInToAll();
    EXPECT_THAT(first, SizeIs(3));
    EXPECT_EQ(logInToAll(), first);
}

TEST_F(GameServices, ALoginThatDidNotHappenStartsNoRequest) {
    auto& bridge = Place<HskCallbackListerner>();
    // All of them carry code 7, and "other" matches none of the providers, so an unknown type must
    // not start a request either.
    for (const auto* type : {"QQlogin", "WXlogin", "Quilletlogin", "other"}) {
        bridge.OnAndroidCallback(ToJson(HskCallbackListerner::Response{7, type, R"({"msg":"已取消"})"}));
    }
    Settle();
    EXPECT_THAT(web->TakeNames(), IsEmpty());
    EXPECT_TRUE(FindText("OnLoginCallbackError  code: 7 message: +已取消"));
    FrameLoop::RunFor(3);
    EXPECT_THAT(Inspection::Texts(), IsEmpty());
}

TEST_F(GameServices, AVideoEarnsItsRewardOnlyWhenWatchedToItsEnd) {
    List<AdReport> reports;
    const auto show = [&] {
        return AdVertising::Instance()->ShowAdCorouting(true, 0,
                                                        [&](const auto& report) { reports.push_back(report); });
    };
    Place<AdVertising>();
    // A single frame is too short for the SDK to get ready, so this first show has to end without
    // a report instead of hanging.
    FrameLoop::Step();
    Finish(show());
    EXPECT_THAT(reports, IsEmpty()) << "before the SDK is ready";

    Settle();
    const auto closedEarly = show();
    FrameLoop::RunFor(4);
    // The button is pressed while the video still runs, which gives the unrewarded report. The
    // next show gets no press and plays to its end, so it comes second and is rewarded.
    Pointer::Press(FindText("关闭").value());
    Pointer::Release();
    Finish(closedEarly);
    Finish(show());

    ASSERT_THAT(reports, SizeIs(2));
    EXPECT_FALSE(IsRewarded(reports[0]));
    EXPECT_TRUE(IsRewarded(reports[1]));
    EXPECT_THAT(reports[1].Keys(), ElementsAre("REWARD_AD_ID", "IsReward", "a", "network_firm_id", "adsource_id",
                                               "publisher_revenue", "channel", "sub_channel"));
    EXPECT_FALSE(FindText("关闭"));
}

TEST_F(GameServices, RemindersMoveOnWithTheFocusAndKeepTheirTexts) {
    const auto column = [this](const char* key) {
        List<std::string> values;
        for (const auto& reminder : ParseJson(AsText(ReadFile(folder / "reminders.json"))))
            values.push_back(reminder[key]);
        return values;
    };
    SetLocalTime({2024, 3, 15, 23, 59});
    NotificationSender::PushInit();
    const auto icons = column("smallIcon");
    // The order of the icons isn't fixed, so it is kept here and compared at the end: moving the
    // times must not shuffle them again.
    EXPECT_THAT(icons, testing::UnorderedElementsAre("icon_1", "icon_2", "icon_3"));

    clock->Advance(TimeSpan::FromDays(2));
    Lifecycle::SetFocused(false);
    // At 23:59 on 15 March the next noon is the 16th, and the others follow two days apart. The
    // clock has since reached the 17th, but losing the focus must leave these times alone;
    // regaining it moves them to the 18th, 20th and 22nd.
    EXPECT_THAT(column("time"), ElementsAre("2024-03-16 12:00:00", "2024-03-18 12:00:00", "2024-03-20 12:00:00"));
    Lifecycle::SetFocused(true);
    EXPECT_THAT(column("time"), ElementsAre("2024-03-18 12:00:00", "2024-03-20 12:00:00", "2024-03-22 12:00:00"));
    EXPECT_EQ(column("smallIcon"), icons);
}

TEST_F(GameServices, OneSoundOfAKindPlaysAndTheMusicFollowsItsSwitch) {
    // With 2 stored the music starts switched off, so "main" is asked for but stays silent.
    // SetAudioMusic then stores 1 and the music plays without another PlayBGM.
    Preferences::SetInt("AudioStar8Music", 2);
    AudioUtils::Init();
    AudioManager::Init();
    AudioManager::PlayBGM("main");
    AudioManager::PlayCat("purr");
    EXPECT_FALSE(AudioManager::GetAudioSound());
    Finish(AudioManager::PlayNPC("long1"));
    const auto voice = AudioManager::GetAudioSound();
    Settle();
    EXPECT_FALSE(AudioManager::IsBGMPlaying());
    EXPECT_TRUE(AudioUtils::IsPlaying({"cat"}));

    AudioManager::SetAudioMusic();
    AudioManager::PlayUI("success");
    Finish(AudioManager::PlayNPC("long2"));
    Settle();
    EXPECT_TRUE(AudioManager::IsBGMPlaying());
    EXPECT_EQ(Preferences::GetInt("AudioStar8Music"), 1);
    EXPECT_FALSE(AudioUtils::IsPlaying({"cat"}));
    // The second line is spoken by the same source as the first, so it replaces that line and
    // doesn't overlap it.
    EXPECT_EQ(AudioManager::GetAudioSound(), voice);
    EXPECT_TRUE(voice->IsPlaying());
}

TEST_F(GameServices, AnAvatarIsTriedAgainAfterAFailedLoadAndThenKept) {
    const std::string url = "https://pictures.example/me";
    const auto load = [](const std::string& address) {
        Ref<Texture> avatar;
        Finish(HttpManager::Instance().LoadHead(address, [&](Ref<Texture> texture) { avatar = texture; }));
        return avatar;
    };
    EXPECT_TRUE(load("0123456789"));
    EXPECT_FALSE(load(url));
    // The failed address has used up its attempts by now. The failure must not be remembered,
    // since the same address has to load below once a host answers.
    EXPECT_THAT(web->TakeNames(), SizeIs(10));

    Desktop::Offscreen(0.1f).Save(folder / "picture.png");
    struct PictureHost : WebTransport {
        std::string Picture;
        Task<WebResponse> Send(WebRequest, CancellationToken) override {
            // Answers one frame later, so the load really has to wait as it would for a network.
            co_await NextFrame();
            co_return {200, Picture};
        }
    };
    const auto host = New<PictureHost>();
    host->Picture = AsText(ReadFile(folder / "picture.png"));
    Web::SetTransport(host);
    const auto downloaded = load(url);
    EXPECT_TRUE(downloaded);
    // The same texture object comes back, so the second load is served from memory.
    EXPECT_EQ(load(url), downloaded);
    Settle();

    Reboot();
    EXPECT_TRUE(load(url));
    // After the reboot the picture has to come from what was kept on the device, without a request
    // in the record.
    EXPECT_THAT(web->TakeNames(), IsEmpty());
}

TEST_F(GameServices, ADownloadTriesFourTimesAndReportsOnce) {
    List<bool> outcomes;
    // The spaces around the address are trimmed, as the logged one shows. All four tries fail, yet
    // the callback runs once with false and a single error is written.
    HttpManager::Instance().DownloadBytes(" https://pictures.example/a ", true,
                                          [&](bool ok, const Bytes&) { outcomes.push_back(ok); });
    Settle();
    EXPECT_THAT(outcomes, ElementsAre(false));
    EXPECT_THAT(web->TakeNames(),
                testing::AllOf(SizeIs(4),
                               testing::Each(testing::MatchesRegex(R"(a\?type=[0-9]+&ver=[0-9]+&sign=[0-9a-f]{8})"))));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("DownloadBytes Failed!  URL: https://pictures.example/a?")));
}

} // namespace

} // namespace Tamberlis
