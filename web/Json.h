// A small JSON writer: the page asks the window model for texts and states
// and gets one JSON text back per call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace velmora::web {

class Json {
 public:
  Json& beginObject() { return open('{'); }
  Json& endObject() { return close('}'); }
  Json& beginArray() { return open('['); }
  Json& endArray() { return close(']'); }
  // The key of the next value in an object.
  Json& key(std::string_view name) {
    separate();
    string(name);
    out_ += ':';
    afterKey_ = true;
    return *this;
  }
  Json& value(std::string_view text) {
    separate();
    string(text);
    return *this;
  }
  Json& value(const char* text) { return value(std::string_view(text)); }
  Json& value(std::int64_t number) {
    separate();
    out_ += std::to_string(number);
    return *this;
  }
  Json& value(int number) { return value(static_cast<std::int64_t>(number)); }
  Json& value(std::size_t number) { return value(static_cast<std::int64_t>(number)); }
  // 17 significant digits: the page reads back the same double.
  Json& value(double number) {
    separate();
    char buffer[32];
    const int length = std::snprintf(buffer, sizeof buffer, "%.17g", number);
    out_.append(buffer, static_cast<std::size_t>(length));
    return *this;
  }
  Json& value(bool flag) {
    separate();
    out_ += flag ? "true" : "false";
    return *this;
  }
  Json& null() {
    separate();
    out_ += "null";
    return *this;
  }
  template <typename T>
  Json& field(std::string_view name, const T& v) {
    key(name);
    return value(v);
  }

  const std::string& text() const { return out_; }

 private:
  Json& open(char c) {
    separate();
    out_ += c;
    first_ = true;
    return *this;
  }
  Json& close(char c) {
    out_ += c;
    first_ = false;
    return *this;
  }
  void separate() {
    if (afterKey_) {
      afterKey_ = false;
      return;
    }
    if (!first_) out_ += ',';
    first_ = false;
  }
  // Control characters, quotes and backslashes escaped; other bytes as they
  // are (the model's texts are UTF-8).
  void string(std::string_view text) {
    out_ += '"';
    for (const char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      if (c == '"' || c == '\\') {
        out_ += '\\';
        out_ += c;
      } else if (byte < 0x20) {
        constexpr char hex[] = "0123456789abcdef";
        out_ += "\\u00";
        out_ += hex[byte >> 4];
        out_ += hex[byte & 15];
      } else {
        out_ += c;
      }
    }
    out_ += '"';
  }

  std::string out_;
  bool first_ = true;
  bool afterKey_ = false;
};

}  // namespace velmora::web
