#pragma once

namespace Tamberlis::Server {

/// Why a request is refused. The value is the code of the reply and the id of the tip that the app shows for it.
enum class Refusal {
    CatIsContent = 5,
    ActivityOver = 108,
    TooLittleMoney = 322,
    SoldOut = 329,
    Malformed = 400,
    NotLoggedIn = 401,
    IdentityTaken = 402,
    SwitchedOff = 403,
    NoSuchRecord = 404,
    BadDate = 405,
    BadAmount = 406,
    BadQuantity = 407,
    TextTooLong = 408,
    EntryLocked = 409,
    ListFull = 410,
    DreamRunning = 411,
    NotOnSale = 420,
    AlreadyOwned = 421,
    NotOwned = 422,
    BagFull = 423,
    BagChanged = 424,
    Expired = 425,
    TooEarlyForClothes = 426,
    SetIncomplete = 427,
    AlreadyClaimed = 430,
    NoMoreVideos = 431,
    VideoNotWatched = 432,
    OverBudget = 433,
    SilentNo = 434,
    NotStored = 500,
};

/// Ends the request with `refusal` unless the condition holds; whatever the request has written is rolled back.
inline void Require(bool condition, Refusal refusal) {
    if (!condition) throw refusal;
}

} // namespace Tamberlis::Server
