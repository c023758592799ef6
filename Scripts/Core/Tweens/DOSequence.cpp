/*
 * Builds one sequence from the tween components listed in the layout, and lets callers add more to
 * it later. Each child passes through Adopt, after which its own start, controls and destruction
 * leave its tween to the sequence.
 */
#include "Scripts/Core/Tweens/DOSequence.h"

namespace Tamberlis {

void DOSequence::Describe(Fields& fields) {
    TweenBase::Describe(fields);
    fields.Add("tweenBases", tweenBases);
}

Ref<Tween> DOSequence::CreateTween() {
    const auto sequence = New<Sequence>(this);
    for (const TweenBaseInfo& info : tweenBases) sequence->Insert(info.position, Adopt(*info.tweenBase));
    return sequence;
}

Ref<Tween> DOSequence::Adopt(TweenBase& child) {
    child.hasParent = true;
    // GetTween does not ask IsFree, so it still builds for a child just marked as adopted.
    return child.GetTween();
}

void DOSequence::Append(TweenBase& child) {
    if (child.IsFree()) Timeline()->Append(Adopt(child));
}

void DOSequence::Insert(float position, TweenBase& child) {
    if (child.IsFree()) Timeline()->Insert(position, Adopt(child));
}

void DOSequence::Join(TweenBase& child) {
    if (child.IsFree()) Timeline()->Join(Adopt(child));
}

void DOSequence::Prepend(TweenBase& child) {
    if (child.IsFree()) Timeline()->Prepend(Adopt(child));
}

} // namespace Tamberlis
