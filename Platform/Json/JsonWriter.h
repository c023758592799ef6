#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tamberlis {

/// Writes compact JSON token by token and places the commas.
class JsonWriter {
public:
    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Key(std::string_view key);

    void Null() { Token("null"); }
    void Value(bool value) { Token(value ? "true" : "false"); }
    void Value(int value) { Value(int64_t{value}); }
    void Value(uint32_t value) { Value(int64_t{value}); }
    void Value(int64_t value) { Token(std::to_string(value)); }
    /// The shortest form that reads back, with a point: 12 is "12.0". Not-a-number and infinity fail.
    void Value(double value);
    void Value(float value);
    /// Characters outside ASCII are written as they are.
    void Value(std::string_view value);
    void Value(const char* value) { Value(std::string_view(value)); }
    /// A value that already is JSON text.
    void Token(std::string_view token);

    const std::string& Text() const { return text; }
    /// The same JSON over several lines, two spaces a level.
    std::string IndentedText() const;

private:
    void Open(char bracket);
    void Close(char bracket);

    std::string text;
    bool afterValue = false;
};

} // namespace Tamberlis
