/*
 * Writes and reads the bundle format and ties open bundles to the shared table of assets. Loading
 * checks and parses the bytes, then Open enters the bundle in its path's slot, where other assets
 * can find it as a dependency. Decoding waits for LoadAsset, which first tries the asset it holds,
 * then a living one from the slot. The slot holds weak references, so whoever loads a bundle must
 * keep it for as long as it should be found.
 */
#include "Platform/Assets/AssetBundle.h"

#include <filesystem>

#include "Platform/Assets/AssetDecoders.h"
#include "Platform/Assets/Assets.h"
#include "Platform/Base/ByteReader.h"
#include "Platform/Tasks/ThreadPool.h"

namespace Tamberlis {
namespace {

constexpr int32_t Magic = FileMagic("KIBB");
// 4 bytes of magic and 8 of checksum make 12; the checksum covers everything after them.
constexpr size_t HeaderSize = sizeof Magic + sizeof(uint64_t);

// The length goes before the text in 16 bits, so a text may have at most 65535 bytes.
void WriteText(Bytes& bytes, std::string_view text) {
    Append(bytes, BytesOf(static_cast<uint16_t>(text.size())));
    Append(bytes, AsBytes(text));
}

std::string ReadText(ByteReader& reader) {
    return AsText(reader.Take(reader.Read<uint16_t>()));
}

std::optional<AssetData> Parse(ByteView bytes) {
    ByteReader reader(bytes);
    // The size is tested first because reading from fewer than 12 bytes would throw instead of
    // giving none.
    if (bytes.size() < HeaderSize || reader.Read<int32_t>() != Magic) return std::nullopt;
    if (reader.Read<uint64_t>() != Checksum(bytes.subspan(HeaderSize))) return std::nullopt;
    // Initializers in braces run from left to right, which keeps the reads in the order of the
    // file: path, then kind.
    AssetData data{.Path = ReadText(reader), .Kind = ReadText(reader)};
    data.Dependencies.resize(reader.Read<uint16_t>());
    for (std::string& dependency : data.Dependencies) dependency = ReadText(reader);
    // The content has no stored length; it is whatever follows the last dependency.
    Append(data.Content, reader.Take(reader.Remaining()));
    return data;
}

} // namespace

Bytes AssetBundle::Encode(const AssetData& data) {
    Bytes body, file;
    WriteText(body, data.Path);
    WriteText(body, data.Kind);
    Append(body, BytesOf(static_cast<uint16_t>(data.Dependencies.size())));
    for (const std::string& dependency : data.Dependencies) WriteText(body, dependency);
    Append(body, data.Content);
    Append(file, BytesOf(Magic));
    Append(file, BytesOf(Checksum(body)));
    Append(file, body);
    return file;
}

Ref<AssetBundle> AssetBundle::LoadFromMemory(ByteView bytes) {
    return Open(Parse(bytes));
}

Task<Ref<AssetBundle>> AssetBundle::LoadFromStreamAsync(Ref<Stream> stream, ProgressHandler progress) {
    // The job holds its own reference to the stream, which keeps it alive while the worker reads
    // and parses.
    auto data = co_await RunOnPool([stream] {
        Bytes bytes(static_cast<size_t>(stream->Length()));
        // Cuts the buffer to what was really read, so a short read leaves no zero bytes at the
        // end.
        bytes.resize(stream->Read(bytes));
        return Parse(bytes);
    });
    // The only report, made once reading is over, even when the bytes turned out to be no bundle.
    if (progress) progress(1);
    co_return Open(std::move(data));
}

Ref<AssetBundle> AssetBundle::Open(std::optional<AssetData> data) {
    if (!data) return nullptr;
    auto bundle = New<AssetBundle>();
    bundle->data = std::move(*data);
    Assets::SlotOf(bundle->data.Path).Bundle = bundle;
    return bundle;
}

Ref<Asset> AssetBundle::LoadAsset(const std::string& name) {
    if (name != data.Path) return nullptr;
    // After ReleaseAsset the asset may live on with its users; taking it from the slot avoids a
    // second copy.
    if (!asset) asset = Assets::SlotOf(name).Living.lock();
    if (!asset) Assets::SlotOf(name).Living = asset = Decode();
    return asset;
}

// Dependencies are looked up first, which may decode them in turn, and stay held while this asset
// is decoded. They must not form a circle: an asset enters its slot only after decoding, so the
// lookup would never end. One that is not found stays in the list as null.
Ref<Asset> AssetBundle::Decode() {
    std::vector<Ref<Asset>> dependencies;
    for (const std::string& path : data.Dependencies) dependencies.push_back(Assets::FindInBundle(path));
    Ref<Asset> decoded = DecodeAsset(data);
    decoded->dependencies = std::move(dependencies);
    // Two extensions come off: "res/sounds/ui/tap.wav.bundle" gives "tap.wav", then "tap".
    if (decoded->name.empty()) decoded->name = std::filesystem::path(data.Path).stem().stem();
    return decoded;
}

// Clearing the data also clears the path, so a later LoadAsset with the old name gives none, even
// if the bundle object is still referenced.
void AssetBundle::Unload() {
    data = {};
    asset = nullptr;
}

} // namespace Tamberlis
