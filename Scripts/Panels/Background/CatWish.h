#pragma once

#include "Scripts/Panels/Background/BackgroundDataSet.h"
#include "Scripts/Panels/Shared/ModelOf.h"

namespace Tamberlis::Panels {

/// The bubble with the item that the cat wishes for, and the hearts when it gets it.
class CatWish {
public:
    explicit CatWish(ModelOf<BackgroundDataSet> view) : view(std::move(view)) {}

    /// Shows the current cat's wish, or hides the bubble when it has none.
    void CatFavoriteLeft();
    /// A pull has named the cat's wish; "0" leaves the bubble as it is.
    void CatTurnLeft(const Object& itemId);
    /// Says in words what the bubble shows.
    void BtnClickfavorLeft();
    /// Turns the bubble into hearts, which fly to that point of the world.
    void CatTurnClose(Vector3 target);

private:
    void CatFavoriteClose();
    void AnimRedheard(Vector3 target);
    void FlyHearts(Vector3 target);

    ModelOf<BackgroundDataSet> view;
};

} // namespace Tamberlis::Panels
