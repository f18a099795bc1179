// A text the engine shows to the player: its English source, which is also
// the key the window translates it by, and the arguments that fill its %1 and
// %2 markers. The engine never translates; files, the wire and canasta-cli
// carry English(), the window shows the translation.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

  // A text already in the player's language (a menu's hint), or a name or a
  // system's own words: shown as it is.
  static TText Verbatim(std::string text) { return TText(VerbatimSource, std::move(text)); }
  // A text whose markers %1..%9 are texts in their turn (a sentence naming a
  // reason, with the sentence of a saved file after it): each part is
  // translated on its own, then put in its place.
  static TText Composed(std::string_view source, std::vector<TText> parts) {
    TText t(source);
    t.parts_ = std::make_shared<const std::vector<TText>>(std::move(parts));
    return t;
  }
  // Sentences one after the other, parted by a space; empty ones left out.
  static TText Sentences(std::vector<TText> sentences);
  // Messages one under the other, parted by an empty line.
  static TText Paragraphs(std::vector<TText> paragraphs);

  std::string_view Source() const { return source_; }
  const std::array<std::string, 2>& Args() const { return args_; }
  // The texts of a composed text's markers; empty for any other.
  const std::vector<TText>& Parts() const {
    static const std::vector<TText> none;
    return parts_ ? *parts_ : none;
  }
  bool empty() const { return source_.empty(); }

  // The source with its markers replaced, written over `out` (which keeps
  // its buffer: the status text changes several times a turn).
  void EnglishInto(std::string& out) const {
    out.clear();
    // Copied a stretch at a time: the status text is written several times
    // a turn, also when nobody shows it.
    size_t from = 0;
    for (size_t at = source_.find('%'); at != std::string_view::npos && at + 1 < source_.size();
         at = source_.find('%', at + 1)) {
      const int n = source_[at + 1] - '1';
      const int markers = parts_ ? static_cast<int>(parts_->size()) : 2;
      if (n < 0 || n >= markers) continue;
      out.append(source_.data() + from, at - from);
      if (parts_)
        out += (*parts_)[n].English();
      else
        out.append(args_[n]);
      from = at + 2;
      at = from - 1;
    }
    out.append(source_.data() + from, source_.size() - from);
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
  std::shared_ptr<const std::vector<TText>> parts_;

  static TText Joined(std::vector<TText> parts, bool paragraphs);
};

inline TText TText::Joined(std::vector<TText> parts, bool paragraphs) {
  std::erase_if(parts, [](const TText& t) { return t.empty(); });
  if (parts.size() <= 1) return parts.empty() ? TText() : parts.front();
  // A composed text's source is a view: the patterns are literals. The parts
  // beyond the ninth ride on the last one.
  static constexpr std::array<std::string_view, 10> spaced = {"",
                                                              "%1",
                                                              "%1 %2",
                                                              "%1 %2 %3",
                                                              "%1 %2 %3 %4",
                                                              "%1 %2 %3 %4 %5",
                                                              "%1 %2 %3 %4 %5 %6",
                                                              "%1 %2 %3 %4 %5 %6 %7",
                                                              "%1 %2 %3 %4 %5 %6 %7 %8",
                                                              "%1 %2 %3 %4 %5 %6 %7 %8 %9"};
  static constexpr std::array<std::string_view, 10> parted = {
      "",
      "%1",
      "%1\n\n%2",
      "%1\n\n%2\n\n%3",
      "%1\n\n%2\n\n%3\n\n%4",
      "%1\n\n%2\n\n%3\n\n%4\n\n%5",
      "%1\n\n%2\n\n%3\n\n%4\n\n%5\n\n%6",
      "%1\n\n%2\n\n%3\n\n%4\n\n%5\n\n%6\n\n%7",
      "%1\n\n%2\n\n%3\n\n%4\n\n%5\n\n%6\n\n%7\n\n%8",
      "%1\n\n%2\n\n%3\n\n%4\n\n%5\n\n%6\n\n%7\n\n%8\n\n%9"};
  if (parts.size() > 9) {
    std::vector<TText> rest(parts.begin() + 8, parts.end());
    parts.resize(8);
    parts.push_back(Joined(std::move(rest), paragraphs));
  }
  const std::string_view pattern = (paragraphs ? parted : spaced)[parts.size()];
  return Composed(pattern, std::move(parts));
}
inline TText TText::Sentences(std::vector<TText> sentences) {
  return Joined(std::move(sentences), false);
}
inline TText TText::Paragraphs(std::vector<TText> paragraphs) {
  return Joined(std::move(paragraphs), true);
}

}  // namespace canasta
