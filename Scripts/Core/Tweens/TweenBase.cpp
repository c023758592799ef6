/*
 * Runs the life of a component's tween. GetTween has the subclass create and set it up, adds the
 * common settings and leaves it paused for the controls to move. Completion shifts it from tween
 * to completed, so the next forward play builds a fresh one, while a backwards play takes the
 * completed one up again.
 */
#include "Scripts/Core/Tweens/TweenBase.h"

#include <utility>

#include "Platform/Base/Console.h"

namespace Tamberlis {
namespace {

// The position of a name is cast to Ease, so the order must follow the enum: "Linear" is 1,
// "InSine" 2 and "OutBack" 27.
List<std::string> EaseNames() {
    List<std::string> names{"Unset", "Linear"};
    for (const std::string family :
         {"Sine", "Quad", "Cubic", "Quart", "Quint", "Expo", "Circ", "Elastic", "Back", "Bounce", "Flash"}) {
        if (family == "Flash") names.push_back(family);
        for (const char* form : {"In", "Out", "InOut"}) names.push_back(form + family);
    }
    names.insert(names.end(), {"Zero", "Custom"});
    return names;
}

} // namespace

void ReadField(Ease& value, std::string_view text, SceneObject&) {
    const int named = EaseNames().IndexOf(std::string(text));
    value = static_cast<Ease>(named >= 0 ? named : Parse<int>(text));
}

void TweenBase::Describe(Fields& fields) {
    fields.Add("autoPlay", autoPlay).Add("loopType", loopType, {"Restart", "Yoyo", "Incremental"}).Add("loops", loops);
    fields.Add("id", id).Add("isIndependentUpdate", isIndependentUpdate);
}

Ref<Tween> TweenBase::GetTween() {
    if (tween) return tween;
    completed = nullptr;
    tween = CreateTween();
    SetupTween(*tween);
    // Without auto-kill, a completed tween stays usable for PlayBackwards.
    tween->SetLoops(loops, loopType)->SetAutoKill(false)->SetId(id);
    tween->SetTimeKind(isIndependentUpdate ? TimeKind::Real : TimeKind::Game);
    tween->OnKill([this] { tween = nullptr; })->OnComplete([this] { completed = std::exchange(tween, nullptr); });
    tween->Pause();
    return tween;
}

void TweenBase::Play() {
    if (IsFree()) GetTween()->Play();
}

void TweenBase::PlayForward() {
    if (IsFree()) GetTween()->PlayForward();
}

void TweenBase::PlayBackwards() {
    if (!IsFree()) return;
    // This must precede GetTween, which would otherwise drop the completed tween and build
    // another.
    if (!tween) tween = std::exchange(completed, nullptr);
    GetTween()->PlayBackwards();
}

bool TweenBase::IsFree() const {
    if (hasParent) Console::Error("Can not control a tween managed by a parent sequence");
    return !hasParent;
}

void TweenBase::Control(void (Tween::*control)()) {
    // The temporary Ref keeps the tween alive through the call, as its callbacks may clear the
    // member.
    if (IsFree() && tween) std::invoke(control, *Ref(tween));
}

void TweenBase::OnStart() {
    // Testing hasParent first spares an adopted child the error line that Play would print.
    if (autoPlay && !hasParent) Play();
}

void TweenBase::OnDestroy() {
    if (tween && !hasParent) Kill();
}

void SingleTween::Describe(Fields& fields) {
    TweenBase::Describe(fields);
    fields.Add("delay", delay).Add("duration", duration).Add("easeType", easeType).Add("easeCurve", easeCurve);
    fields.Add("isRelative", isRelative).Add("isFrom", isFrom).Add("isSpeedBased", isSpeedBased);
}

void SingleTween::SetupTween(Tween& built) {
    Tweener& single = *Object(Share(built)).As<Ref<Tweener>>();
    // A tween takes isRelative through From or through SetRelative, never both.
    if (isFrom)
        single.From(isRelative);
    else
        single.SetRelative(isRelative);
    single.SetSpeedBased(isSpeedBased)->SetDelay(delay);
    if (easeType == Ease::Custom)
        single.SetEase(EaseCurve{easeCurve});
    else
        single.SetEase(easeType);
}

} // namespace Tamberlis
