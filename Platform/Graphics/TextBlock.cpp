/*
 * Strips colour tags from a text in one pass and records the coloured pieces as spans. Open
 * colours form a stack whose top applies, so a closing tag brings back the colour around it.
 */
#include "Platform/Graphics/TextBlock.h"

#include <algorithm>

#include "Platform/Base/Text.h"
#include "Platform/Graphics/Palette.h"

namespace Tamberlis {

TextRequest ParseMarkup(std::string_view text) {
    constexpr std::string_view Open = "<color=";
    constexpr std::string_view Close = "</color>";
    TextRequest request;
    List<Color> colors;
    const auto take = [&](std::size_t length) {
        const std::u16string piece = Text::ToUtf16(text.substr(0, length));
        if (!colors.empty()) request.Spans.push_back({int(request.Text.size()), int(piece.size()), colors.back()});
        request.Text += piece;
        return length;
    };

    while (!text.empty()) {
        const std::size_t end = text.starts_with(Open) ? text.find('>') : text.npos;
        // A tag whose colour can't be read stays in the text as ordinary characters.
        const auto color = end == text.npos ? std::nullopt : TryParseColor(text.substr(Open.size(), end - Open.size()));
        if (color) {
            colors.push_back(*color);
            text.remove_prefix(end + 1);
        } else if (text.starts_with(Close)) {
            if (!colors.empty()) colors.pop_back();
            text.remove_prefix(Close.size());
        } else {
            // Searching from 1 takes in a leading '<' that opens no tag, so each round consumes
            // something.
            text.remove_prefix(take(std::min(text.find('<', 1), text.size())));
        }
    }
    return request;
}

} // namespace Tamberlis
