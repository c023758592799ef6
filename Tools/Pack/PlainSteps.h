#pragma once

#include "Tools/Pack/Job.h"

namespace Tamberlis::Pack {

/// "Texts/Func.txt" becomes the text resource "Res/Others/Func.txt".
void PackText(Job& job);

/// BuiltIn/X.svg becomes the built-in texture X.
void PackTexture(Job& job);

/// The source becomes the app file of the same path in lower case.
void CopyFile(Job& job);

} // namespace Tamberlis::Pack
