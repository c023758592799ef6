/*
 * Runs a field of icons cloned from one template, each moved along y by an endlessly looping
 * tween. LotteryInit makes them with their tweens paused, and LotteryStart restarts the tweens.
 * From then on the end of each loop rerolls that icon's sprite, place, visibility and speed.
 * LotteryDestory keeps the icons and tweens, so LotteryStart can follow it again; before
 * LotteryInit the pool is empty and both do nothing.
 */
#include "Scripts/Core/Widgets/LotteryFunction.h"

#include "Platform/Base/Random.h"
#include "Platform/Scene/Fields.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Widgets/Image.h"

namespace Tamberlis::inline UI {
namespace {

constexpr float RiseSeconds = 4;

} // namespace

void LotteryFunction::LotteryInit() {
    poolInfos.clear();
    // A field 500 wide with an icon 100 wide gives 200, so x is drawn between -200 and 200.
    spread = (GetTransform().Size().x - instance->GetTransform().Size().x) / 2;
    sprites.clear();
    for (const auto& child : imagePool->Children()) sprites.push_back(child->GetComponent<Image>()->GetSprite());
    // Comes after spread and sprites are set, since Generate reads both.
    for (int index = 0; index < randomDensity; ++index) poolInfos.push_back(Generate(index));
    enableNumber = randomDensity;
}

void LotteryFunction::LotteryStart() {
    for (int index = 0; index < poolInfos.Count(); ++index) {
        poolInfos[index].Rise->Restart();
        Reroll(index);
    }
}

void LotteryFunction::LotteryDestory() {
    for (const auto& [icon, rise] : poolInfos) {
        RandomPosition(*icon);
        rise->Pause();
    }
}

void LotteryFunction::Describe(Fields& fields) {
    fields.Add("instance", instance).Add("imagePool", imagePool).Add("targetObject", targetObject);
    fields.Add("RandomDensity", randomDensity).Add("MinDensity", minDensity);
    fields.Add("MoveSpeed", moveSpeed).Add("MoveEase", moveEase);
}

LotteryFunction::IconInfo LotteryFunction::Generate(int index) {
    SceneObject& icon = instance->Clone(&Owner());
    RandomSprite(icon);
    icon.SetActive(true);
    RandomPosition(icon);

    const auto rise = Tweens::LocalMove(icon.GetTransform(), targetObject->GetTransform().LocalPosition(), RiseSeconds);
    // Only y is tweened, which leaves the random x alone. With moveEase 0 there is no delay; with
    // 0.5 it lies between 0 and 2 seconds.
    rise->SetAxes(AxisY)->SetEase(Ease::Linear)->SetLoops(-1)->SetDelay(Random::Range(0.0f, RiseSeconds * moveEase));
    // Passes the index because the entry joins poolInfos only after Generate returns.
    rise->OnStepComplete([self = Handle(this), index] { self->Reroll(index); });
    // Paused, not merely slowed to nothing, so that the frame loop can sleep.
    rise->SetTimeScale(0)->Pause();
    return {icon, rise};
}

void LotteryFunction::Reroll(int index) {
    const auto& [icon, rise] = poolInfos[index];
    RandomSprite(*icon);
    RandomPosition(*icon);
    icon->SetActive(RandomEnable(icon->ActiveSelf()));
    // Generate left the scale at 0, so the icon would stand still without this. With moveSpeed 1
    // the scale is 1.5 to 2, and a rise of 4 seconds takes about 2.7 to 2.
    rise->SetTimeScale(moveSpeed + Random::Range(0.5f, 1.0f));
}

void LotteryFunction::RandomSprite(SceneObject& icon) const {
    // Needs at least one sprite, so imagePool must not be empty.
    icon.GetComponent<Image>()->SetSprite(sprites[Random::Range(0, sprites.Count())]);
}

void LotteryFunction::RandomPosition(SceneObject& icon) const {
    icon.GetTransform().SetAnchoredPosition({Random::Range(-spread, spread), 0});
}

bool LotteryFunction::RandomEnable(bool lastEnable) {
    if (enableNumber <= minDensity) return true;
    const bool shown = Random::Range(0, 100) > 50;
    enableNumber += lastEnable || !shown ? -1 : 1;
    return shown;
}

} // namespace Tamberlis::inline UI
