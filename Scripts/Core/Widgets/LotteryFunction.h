#pragma once

#include "Platform/Graphics/Sprite.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Tween/Tween.h"

namespace Tamberlis::inline UI {

/// The field of icons that rise behind the draw machine.
class LotteryFunction : public Component {
public:
    /// Makes the icons, at rest.
    void LotteryInit();
    void LotteryStart();
    /// Stops the icons until the next start.
    void LotteryDestory();

    void Describe(Fields& fields) override;

private:
    struct IconInfo {
        Handle<SceneObject> Icon;
        Ref<Tween> Rise;
    };

    IconInfo Generate(int index);
    void Reroll(int index);
    void RandomSprite(SceneObject& icon) const;
    void RandomPosition(SceneObject& icon) const;
    bool RandomEnable(bool lastEnable);

    Handle<SceneObject> instance;
    Handle<SceneObject> imagePool;
    Handle<SceneObject> targetObject;
    int randomDensity = 20;
    int minDensity = 10;
    float moveSpeed = 1;
    float moveEase = 0;

    /// How far from the middle an icon may rise.
    float spread = 0;
    int enableNumber = 0;
    List<Ref<Sprite>> sprites;
    List<IconInfo> poolInfos;
};

} // namespace Tamberlis::inline UI
