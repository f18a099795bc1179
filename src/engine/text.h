// A text the engine shows to the player: its English source, which is also
// the key the window translates it by, and the arguments that fill its %1 and
// %2 markers. The engine never translates; files, the wire and canasta-cli
// carry English(), the window shows the translation.
#pragma once

#include <array>
#include <string>
#include <string_view>

// Marks an English source text for the translation tools (which read it as
// Qt's QT_TRANSLATE_NOOP); to the compiler it is the text itself.
#define CANASTA_TEXT(context, text) text

namespace canasta {

// The context all the engine's texts are translated in.
inline constexpr const char* EngineTextContext = "Engine";

class TText {
 public:
  TText() = default;
  // The source must outlive the text: the engine passes literals.
  TText(const char* source) : source_(source) {}
  TText(std::string_view source) : source_(source) {}
  TText(std::string_view source, std::string first, std::string second = {})
      : source_(source), args_{std::move(first), std::move(second)} {}
  TText(const char* source, std::string first, std::string second = {})
      : TText(std::string_view(source), std::move(first), std::move(second)) {}
  // A source held in a string would be gone before the text is shown: a text
  // made at run time is an argument (or Verbatim).
  TText(const std::string&) = delete;
  TText(const std::string&, std::string, std::string = {}) = delete;

  // A text already in the player's language (a menu's hint): shown as it is.
  static TText Verbatim(std::string text) { return TText(VerbatimSource, std::move(text)); }

  std::string_view Source() const { return source_; }
  const std::array<std::string, 2>& Args() const { return args_; }
  bool empty() const { return source_.empty(); }

  // The source with its markers replaced, written over `out` (which keeps
  // its buffer: the status text changes several times a turn).
  void EnglishInto(std::string& out) const {
    out.clear();
    for (size_t i = 0; i < source_.size(); ++i) {
      const char c = source_[i];
      if (c == '%' && i + 1 < source_.size() && (source_[i + 1] == '1' || source_[i + 1] == '2')) {
        out.append(args_[source_[i + 1] - '1']);
        ++i;
      } else {
        out.push_back(c);
      }
    }
  }
  std::string English() const {
    std::string out;
    EnglishInto(out);
    return out;
  }

  static constexpr std::string_view VerbatimSource = "%1";

 private:
  std::string_view source_;
  std::array<std::string, 2> args_;
};

}  // namespace canasta
