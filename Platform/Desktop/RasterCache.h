#pragma once

#include <QImage>
#include <list>

#include <unordered_map>
#include <utility>

#include "Platform/Graphics/Canvas.h"

namespace Tamberlis::Desktop {

/// The pictures of recently drawn shapes. When it is full, those unused for longest go.
class RasterCache {
public:
    QImage Get(const DrawItem& item, QSize pixels);

private:
    struct Key {
        decltype(DrawItem::Shape) Shape;
        QSize Pixels;
        Color Tint;
        bool Grey;

        friend bool operator==(const Key&, const Key&) = default;
    };
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };
    using Entries = std::list<std::pair<Key, QImage>>;

    /// The latest first.
    Entries entries;
    std::unordered_map<Key, Entries::iterator, Hash> index;
    qsizetype bytes = 0;
};

} // namespace Tamberlis::Desktop
