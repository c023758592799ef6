/*
 * Ties each node class to the string by which a layout asks for it. RegisterBindKinds calls one
 * helper per family, and the helpers do nothing but add entries to ComponentKinds, so none needs
 * another's result. It has to run before a layout that names one of these kinds is read. A new
 * node class gets its entry by hand here, along with the include of its header. The keys match the
 * C++ names letter for letter and stand in ASCII order within each helper.
 */
#include "Scripts/Core/UIBind/BindKinds.h"

#include "Platform/Scene/ComponentKinds.h"
#include "Scripts/Core/UIBind/Binds/ObjectBinds.h"
#include "Scripts/Core/UIBind/Binds/SpineBinds.h"
#include "Scripts/Core/UIBind/Binds/TweenBinds.h"
#include "Scripts/Core/UIBind/Binds/UIBindData.h"
#include "Scripts/Core/UIBind/Binds/UIBindExpression.h"
#include "Scripts/Core/UIBind/Binds/WidgetBinds.h"
#include "Scripts/Core/UIBind/Events/Paging.h"
#include "Scripts/Core/UIBind/Events/PointerEvents.h"
#include "Scripts/Core/UIBind/Events/UIEventPointerPass.h"
#include "Scripts/Core/UIBind/Events/UIEventSpineTrack.h"
#include "Scripts/Core/UIBind/Events/WidgetEvents.h"
#include "Scripts/Core/UIBind/UIBindArray.h"
#include "Scripts/Core/UIBind/UIReference.h"
#include "Scripts/Core/UIBind/Unused.h"

namespace Tamberlis::inline UIBind {
namespace {

void RegisterContainers() {
    ComponentKinds::Add<UIBindArray>("UIBindArray");
    ComponentKinds::Add<UIBindArrayConstant>("UIBindArrayConstant");
    // BindScope::Visit looks for this type and turns back there, so the nodes on and below such an
    // object stay unbound by a walk that comes from above.
    ComponentKinds::Add<UIBindArrayTemplate>("UIBindArrayTemplate");
    ComponentKinds::Add<UIBindGroup>("UIBindGroup");
}

void RegisterReferences() {
    ComponentKinds::Add<UIReferenceAssets>("UIReferenceAssets");
    ComponentKinds::Add<UIReferenceComponent>("UIReferenceComponent");
    ComponentKinds::Add<UIReferenceComponents>("UIReferenceComponents");
}

void RegisterWidgetBinds() {
    ComponentKinds::Add<UIBindAudioSourcePlay>("UIBindAudioSourcePlay");
    ComponentKinds::Add<UIBindDropDownOptions>("UIBindDropDownOptions");
    ComponentKinds::Add<UIBindGraphicColor>("UIBindGraphicColor");
    ComponentKinds::Add<UIBindImageAlpha>("UIBindImageAlpha");
    ComponentKinds::Add<UIBindImageFillAmount>("UIBindImageFillAmount");
    ComponentKinds::Add<UIBindImageSprite>("UIBindImageSprite");
    ComponentKinds::Add<UIBindImageSpriteByIndex>("UIBindImageSpriteByIndex");
    ComponentKinds::Add<UIBindImageSpriteByName>("UIBindImageSpriteByName");
    ComponentKinds::Add<UIBindInputField>("UIBindInputField");
    // The key is spelled just as the class is. A layout has to use this very spelling, and
    // changing it here alone would leave such layouts without their node.
    ComponentKinds::Add<UIBindRawImageTextrue>("UIBindRawImageTextrue");
    ComponentKinds::Add<UIBindRichText>("UIBindRichText");
    ComponentKinds::Add<UIBindRowSpacing>("UIBindRowSpacing");
    ComponentKinds::Add<UIBindSelectableSpriteByName>("UIBindSelectableSpriteByName");
    ComponentKinds::Add<UIBindSliderValue>("UIBindSliderValue");
    ComponentKinds::Add<UIBindSpineAnimation>("UIBindSpineAnimation");
    // An alias of a UIBindSetter instantiation with no class of its own, so it is this key that
    // carries the short name at run time. The same holds for UIBindRectRotation and the two
    // CatParticle kinds below.
    ComponentKinds::Add<UIBindSpineSkin>("UIBindSpineSkin");
    ComponentKinds::Add<UIBindSubtreeAlpha>("UIBindSubtreeAlpha");
    ComponentKinds::Add<UIBindSubtreeInteractable>("UIBindSubtreeInteractable");
    ComponentKinds::Add<UIBindText>("UIBindText");
    ComponentKinds::Add<UIBindTextFormatted>("UIBindTextFormatted");
    ComponentKinds::Add<UIBindToggleValue>("UIBindToggleValue");
}

void RegisterObjectBinds() {
    ComponentKinds::Add<UIBindBackToOriginPosition>("UIBindBackToOriginPosition");
    ComponentKinds::Add<UIBindComponentEnabled>("UIBindComponentEnabled");
    // The general node: it reads its value type, component type and function from the layout,
    // where a node such as UIBindRectWidth fixes them in its class.
    ComponentKinds::Add<UIBindData>("UIBindData");
    ComponentKinds::Add<UIBindExpression>("UIBindExpression");
    ComponentKinds::Add<UIBindLocalPositionMoveY>("UIBindLocalPositionMoveY");
    ComponentKinds::Add<UIBindRebuildLayout>("UIBindRebuildLayout");
    ComponentKinds::Add<UIBindRectAnchoredPosition>("UIBindRectAnchoredPosition");
    // The same type as UIBindTransformPosition below, which is an alias of it. Both keys therefore
    // make nodes that a lookup by type cannot tell apart.
    ComponentKinds::Add<UIBindRectPosition>("UIBindRectPosition");
    ComponentKinds::Add<UIBindRectRotation>("UIBindRectRotation");
    ComponentKinds::Add<UIBindRectWidth>("UIBindRectWidth");
    ComponentKinds::Add<UIBindSceneObjectActive>("UIBindSceneObjectActive");
    ComponentKinds::Add<UIBindScrollViewAnchoredPosition>("UIBindScrollViewAnchoredPosition");
    ComponentKinds::Add<UIBindTabActive>("UIBindTabActive");
    ComponentKinds::Add<UIBindTransformPosition>("UIBindTransformPosition");
    ComponentKinds::Add<UIBindTransformSetSibling>("UIBindTransformSetSibling");
}

// UIBindTweenTO has no entry because it is abstract: it leaves BindFunction to the four kinds
// below whose names begin with its own.
void RegisterTweenBinds() {
    ComponentKinds::Add<UIBIndCatParticleTweenShake>("UIBIndCatParticleTweenShake");
    ComponentKinds::Add<UIBindCatParticleTweenMove>("UIBindCatParticleTweenMove");
    // Drives a TweenBase component, whereas the UIBindTweenTO kinds build their own tweens and
    // work on the Transform.
    ComponentKinds::Add<UIBindTween>("UIBindTween");
    ComponentKinds::Add<UIBindTweenDynamic>("UIBindTweenDynamic");
    ComponentKinds::Add<UIBindTweenTOLocalMoveX>("UIBindTweenTOLocalMoveX");
    ComponentKinds::Add<UIBindTweenTOLocalMoveY>("UIBindTweenTOLocalMoveY");
    ComponentKinds::Add<UIBindTweenTOMoveX>("UIBindTweenTOMoveX");
    ComponentKinds::Add<UIBindTweenTOSizeX>("UIBindTweenTOSizeX");
}

// The first two keys begin with UIBind although they stand among the event nodes, so look here and
// not in the helpers above when tracing one of them.
void RegisterEvents() {
    ComponentKinds::Add<UIBindGridScrollViewDragClamp>("UIBindGridScrollViewDragClamp");
    ComponentKinds::Add<UIBindScrollViewChang>("UIBindScrollViewChang");
    ComponentKinds::Add<UIEventButtonClick>("UIEventButtonClick");
    ComponentKinds::Add<UIEventButtonClickWithParam>("UIEventButtonClickWithParam");
    ComponentKinds::Add<UIEventDrag>("UIEventDrag");
    ComponentKinds::Add<UIEventDrop>("UIEventDrop");
    ComponentKinds::Add<UIEventDropDownChange>("UIEventDropDownChange");
    ComponentKinds::Add<UIEventPointerClick>("UIEventPointerClick");
    ComponentKinds::Add<UIEventPointerFlexiblePress>("UIEventPointerFlexiblePress");
    ComponentKinds::Add<UIEventPointerPass>("UIEventPointerPass");
    ComponentKinds::Add<UIEventPointerPress>("UIEventPointerPress");
    ComponentKinds::Add<UIEventSpineTrack>("UIEventSpineTrack");
    ComponentKinds::Add<UIEventTextInputChange>("UIEventTextInputChange");
    ComponentKinds::Add<UIEventToggleChange>("UIEventToggleChange");
}

} // namespace

// The helpers have internal linkage, so this is the way in from other files. A helper that is
// written but not called here leaves its keys unknown to layouts.
void RegisterBindKinds() {
    RegisterContainers();
    RegisterReferences();
    RegisterWidgetBinds();
    RegisterObjectBinds();
    RegisterTweenBinds();
    RegisterEvents();
    ComponentKinds::Add<Unused>("Unused");
}

} // namespace Tamberlis::inline UIBind
