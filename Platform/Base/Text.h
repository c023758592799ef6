#pragma once

#include <string>
#include <string_view>

#include "Platform/Base/List.h"

/// Operations on UTF-8 text. Lengths and positions count UTF-16 units, as the user's limits do.
namespace Tamberlis::Text {

/// A malformed byte becomes the replacement character.
std::u16string ToUtf16(std::string_view text);
/// Half a surrogate pair becomes the replacement character.
std::string FromUtf16(std::u16string_view units);

int Length(std::string_view text);
/// The text's characters, one to an item.
List<std::string> Characters(std::string_view text);
/// The characters that lie wholly within the range; throws ArgumentOutOfRange when it reaches outside the text.
std::string Substring(std::string_view text, int start, int length);
std::string Substring(std::string_view text, int start);
/// As much of the text's beginning as fits the length.
std::string Left(std::string_view text, int length);

/// The pieces between the separators, empty ones included.
List<std::string> Split(std::string_view text, std::string_view separator);
List<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view piece);

/// These three know ASCII only.
std::string Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

} // namespace Tamberlis::Text
