#pragma once

#include <string>

#include "Platform/Base/Object.h"
#include "Platform/Scene/Fields.h"
#include "Platform/Tween/ValueTween.h"

namespace Tamberlis {

class DOSequence;

/// An ease in a layout: its number, or its name ("OutBack").
void ReadField(Ease& value, std::string_view text, SceneObject& owner);

/// A component with one tween, built from its widget's state when it is first played and again after it has completed.
class TweenBase : public Component {
public:
    void Describe(Fields& fields) override;

    /// Builds the tween if there is none.
    Ref<Tween> GetTween();

    // These four build the tween; the others act only on one that is built. All refuse a part of a sequence.
    void Play();
    void Play(bool forward) { forward ? PlayForward() : PlayBackwards(); }
    void PlayForward();
    /// Takes a completed tween back to where it began.
    void PlayBackwards();

    void Pause() { Control(&Tween::Pause); }
    void TogglePause() { Control(&Tween::TogglePause); }
    void Rewind() { Control(&Tween::Rewind); }
    void Restart() { Control(&Tween::Restart); }
    void Complete() { Control(&Tween::Complete); }
    void Kill() { Control(&Tween::Kill); }

protected:
    virtual Ref<Tween> CreateTween() = 0;
    virtual void SetupTween(Tween&) {}

    void OnStart() override;
    void OnDestroy() override;

private:
    friend class DOSequence;

    /// False, with an error line, once a sequence has adopted it.
    bool IsFree() const;
    void Control(void (Tween::*control)());

    bool autoPlay = false;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    std::string id;
    bool isIndependentUpdate = false;

    Ref<Tween> tween;
    Ref<Tween> completed;
    bool hasParent = false;
};

/// The settings that every tween of one value has.
class SingleTween : public TweenBase {
public:
    void Describe(Fields& fields) override;

protected:
    void SetupTween(Tween& built) override;

    float duration = 1;

private:
    float delay = 0;
    Ease easeType = Ease::OutQuad;
    /// Keys of time and value, for Ease::Custom.
    List<Vector2> easeCurve = EaseCurve().Keys;
    bool isRelative = false;
    bool isFrom = false;
    bool isSpeedBased = false;
};

} // namespace Tamberlis
