#pragma once

#include "Platform/Base/Bytes.h"
#include "Platform/Base/Failure.h"

namespace Tamberlis {

/// Reads values one after another from bytes that outlive it. Reading past the end raises InvalidData.
class ByteReader {
public:
    explicit ByteReader(ByteView bytes) : rest(bytes) {}

    size_t Remaining() const { return rest.size(); }

    ByteView Take(size_t count) {
        if (count > rest.size()) throw InvalidData("The data ends too early.");
        ByteView taken = rest.first(count);
        rest = rest.subspan(count);
        return taken;
    }

    template <class T>
        requires std::is_trivially_copyable_v<T>
    T Read() {
        T value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

private:
    ByteView rest;
};

} // namespace Tamberlis
