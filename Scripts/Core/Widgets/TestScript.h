#pragma once

#include "Platform/Base/Color.h"
#include "Platform/Base/List.h"
#include "Platform/Graphics/Sprite.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tween/Tween.h"

namespace Tamberlis::inline UI {

/// A developer's aid: fills the pie chart on its object with samples, and tries out a tween.
class TestScript : public Component {
public:
    /// Takes the tween that the controls act on, and reports what happens to it on the console.
    void SetTween(Ref<Tween> value);
    /// Pauses or resumes.
    void Stop();
    void SetAccelerate() { tween->SetTimeScale(tween->TimeScale() - 0.1f); }
    void SetDecline() { tween->SetTimeScale(tween->TimeScale() + 0.1f); }

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;

private:
    void SwapSprite() const;

    List<Color> colors;
    List<Ref<Sprite>> sprites;
    Ref<Tween> tween;
};

} // namespace Tamberlis::inline UI
