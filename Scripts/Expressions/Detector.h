#pragma once

#include <string>

#include "Scripts/Expressions/ParserSettings.h"

namespace Tamberlis::Expressions {

/// The names in a text, each once, in the order in which they first appear.
struct IdentifiersInfo {
    List<std::string> UnknownIdentifiers;
    List<Identifier> Identifiers;
    List<ReferenceType> Types;
};

/// Lists the names that a text uses, without parsing it. Members and the contents of literals are not names.
class Detector {
public:
    explicit Detector(const ParserSettings& settings) : settings(settings) {}

    IdentifiersInfo DetectIdentifiers(const std::string& text) const;

private:
    const ParserSettings& settings;
};

} // namespace Tamberlis::Expressions
