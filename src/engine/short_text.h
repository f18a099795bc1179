// A text of at most 255 characters held in place: copying it allocates
// nothing, so a game state holding one copies as plain bytes. A longer text
// keeps its first 255 characters.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace canasta {

class TShortText {
 public:
  static constexpr size_t Capacity = 255;

  TShortText() = default;
  TShortText& operator=(std::string_view text) {
    length_ = static_cast<uint8_t>(std::min(text.size(), Capacity));
    std::copy_n(text.data(), length_, chars_.data());
    return *this;
  }

  std::string_view View() const { return {chars_.data(), length_}; }
  std::string Str() const { return std::string(View()); }
  size_t size() const { return length_; }
  bool empty() const { return length_ == 0; }
  void clear() { length_ = 0; }

  friend bool operator==(const TShortText& a, const TShortText& b) { return a.View() == b.View(); }
  friend bool operator==(const TShortText& a, std::string_view b) { return a.View() == b; }
  friend std::ostream& operator<<(std::ostream& out, const TShortText& t) {
    return out << t.View();
  }

 private:
  uint8_t length_ = 0;
  std::array<char, Capacity> chars_{};
};

}  // namespace canasta
