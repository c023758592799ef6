#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "Platform/Base/Parse.h"

namespace Tamberlis {

/// Reads a line of a skeleton's source word by word; a "#" that stands alone begins a comment.
/// Whatever is missing or malformed throws FormatError.
class Words {
public:
    explicit Words(std::string_view line) : rest(line) { Skip(); }

    bool AtEnd() const { return rest.empty() || Peek() == "#"; }
    std::string_view Peek() const { return rest.substr(0, rest.find(' ')); }
    std::string_view Rest() const { return rest; }

    std::string Next() {
        if (AtEnd()) throw FormatError("the line ends too soon");
        const std::string word(Peek());
        rest.remove_prefix(word.size());
        Skip();
        return word;
    }
    /// Passes over the next word if it is that one.
    bool Take(std::string_view word) { return Peek() == word && !Next().empty(); }
    float Number() { return Parse<float>(Next()); }

private:
    void Skip() { rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size())); }

    std::string_view rest;
};

/// The position of the item with that Name; throws FormatError without one.
template <class T>
int IndexOfNamed(const List<T>& items, std::string_view name, std::string_view kind) {
    const auto found = std::ranges::find(items, name, &T::Name);
    if (found == items.end()) throw FormatError("there is no " + std::string(kind) + " named " + std::string(name));
    return static_cast<int>(found - items.begin());
}

} // namespace Tamberlis
