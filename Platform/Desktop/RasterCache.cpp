/*
 * Keeps rasterised shapes in a list ordered by use, with a hash index that points into it. A hit
 * moves to the front; a miss is drawn, added there, and paid for by dropping entries from the end.
 */
#include "Platform/Desktop/RasterCache.h"

#include "Platform/Desktop/Shapes.h"

namespace Tamberlis::Desktop {
namespace {

constexpr qsizetype Capacity = 40 << 20;

qsizetype CostOf(const QImage& image) {
    // An entry also keeps its sprite or set text alive.
    return image.sizeInBytes() + 4096;
}

} // namespace

QImage RasterCache::Get(const DrawItem& item, QSize pixels) {
    // Opacity and position are not in the key, so a fading or moving item keeps its picture.
    const Key key{item.Shape, pixels, item.Tint.WithAlpha(1), item.Grey};
    if (const auto found = index.find(key); found != index.end()) {
        // Splicing moves the node itself, so the iterators in the index stay valid.
        entries.splice(entries.begin(), entries, found->second);
        return found->second->second;
    }
    entries.emplace_front(key, Rasterise(item, pixels));
    index.emplace(key, entries.begin());
    // The newest entry stays even if it alone exceeds the capacity, since it is about to be
    // returned.
    for (bytes += CostOf(entries.front().second); bytes > Capacity && entries.size() > 1; entries.pop_back()) {
        bytes -= CostOf(entries.back().second);
        index.erase(entries.back().first);
    }
    return entries.front().second;
}

std::size_t RasterCache::Hash::operator()(const Key& key) const {
    // Only part of the key is hashed; equality settles the rest.
    const std::size_t seed = qHashMulti(0, key.Pixels, key.Tint.r, key.Tint.g, key.Tint.b);
    if (const auto* sprite = std::get_if<SpriteShape>(&key.Shape)) return qHashMulti(seed, sprite->Picture.get());
    if (const auto* text = std::get_if<TextShape>(&key.Shape)) return qHashMulti(seed, text->Block.get(), text->Ink.r);
    const Color fill = std::get<BoxShape>(key.Shape).Fill;
    return qHashMulti(seed, fill.r, fill.g, fill.b);
}

} // namespace Tamberlis::Desktop
