/*
 * Marks the emoji in a text for the colour emoji font and shows the result in a label that
 * remembers its heights. emojiRichText turns the text into code points, asks emojiSequenceEnd at
 * one position after another whether a sequence starts there, and escapes the plain stretches in
 * between. EmojiLabel sends its text through that conversion and keeps one height per width. Those
 * heights are dropped when the text is replaced, when the label's shape differs at the next query,
 * or when a font or style change arrives.
 */
#include "ui/widgets/emoji_text.hpp"

#include <QEvent>
#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace saikoro {

namespace {

using CodePoints = std::u32string;
using Index = CodePoints::size_type;

// The code points of the Basic Multilingual Plane with the Unicode Emoji
// property, ASCII left out (digits, '#' and '*' are emoji only as keycaps).
// Symbols the game writes as text (• → ★ ✓ ● ━ ※) are not among them.
constexpr std::array<std::pair<char32_t, char32_t>, 87> kBmpEmoji{{
    {0x00A9, 0x00A9}, {0x00AE, 0x00AE}, {0x203C, 0x203C}, {0x2049, 0x2049}, {0x2122, 0x2122},
    {0x2139, 0x2139}, {0x2194, 0x2199}, {0x21A9, 0x21AA}, {0x231A, 0x231B}, {0x2328, 0x2328},
    {0x23CF, 0x23CF}, {0x23E9, 0x23F3}, {0x23F8, 0x23FA}, {0x24C2, 0x24C2}, {0x25AA, 0x25AB},
    {0x25B6, 0x25B6}, {0x25C0, 0x25C0}, {0x25FB, 0x25FE}, {0x2600, 0x2604}, {0x260E, 0x260E},
    {0x2611, 0x2611}, {0x2614, 0x2615}, {0x2618, 0x2618}, {0x261D, 0x261D}, {0x2620, 0x2620},
    {0x2622, 0x2623}, {0x2626, 0x2626}, {0x262A, 0x262A}, {0x262E, 0x262F}, {0x2638, 0x263A},
    {0x2640, 0x2640}, {0x2642, 0x2642}, {0x2648, 0x2653}, {0x265F, 0x2660}, {0x2663, 0x2663},
    {0x2665, 0x2666}, {0x2668, 0x2668}, {0x267B, 0x267B}, {0x267E, 0x267F}, {0x2692, 0x2697},
    {0x2699, 0x2699}, {0x269B, 0x269C}, {0x26A0, 0x26A1}, {0x26A7, 0x26A7}, {0x26AA, 0x26AB},
    {0x26B0, 0x26B1}, {0x26BD, 0x26BE}, {0x26C4, 0x26C5}, {0x26C8, 0x26C8}, {0x26CE, 0x26CF},
    {0x26D1, 0x26D1}, {0x26D3, 0x26D4}, {0x26E9, 0x26EA}, {0x26F0, 0x26F5}, {0x26F7, 0x26FA},
    {0x26FD, 0x26FD}, {0x2702, 0x2702}, {0x2705, 0x2705}, {0x2708, 0x270D}, {0x270F, 0x270F},
    {0x2712, 0x2712}, {0x2714, 0x2714}, {0x2716, 0x2716}, {0x271D, 0x271D}, {0x2721, 0x2721},
    {0x2728, 0x2728}, {0x2733, 0x2734}, {0x2744, 0x2744}, {0x2747, 0x2747}, {0x274C, 0x274C},
    {0x274E, 0x274E}, {0x2753, 0x2755}, {0x2757, 0x2757}, {0x2763, 0x2764}, {0x2795, 0x2797},
    {0x27A1, 0x27A1}, {0x27B0, 0x27B0}, {0x27BF, 0x27BF}, {0x2934, 0x2935}, {0x2B05, 0x2B07},
    {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50}, {0x2B55, 0x2B55}, {0x3030, 0x3030}, {0x303D, 0x303D},
    {0x3297, 0x3297}, {0x3299, 0x3299},
}};

constexpr char32_t kZeroWidthJoiner = 0x200D;
constexpr char32_t kTextSelector = 0xFE0E;
constexpr char32_t kEmojiSelector = 0xFE0F;
constexpr char32_t kKeycap = 0x20E3;

// The upper range is taken whole, so regional indicators and skin tones count as pictographs too;
// below it the table decides, with both ends of a range included.
bool isPictograph(char32_t c) {
  if (c >= 0x1F000 && c <= 0x1FAFF) {
    return true;
  }
  return std::any_of(kBmpEmoji.begin(), kBmpEmoji.end(),
                     [c](const auto& range) { return c >= range.first && c <= range.second; });
}

bool isRegionalIndicator(char32_t c) {
  return c >= 0x1F1E6 && c <= 0x1F1FF;
}

bool isKeycapBase(char32_t c) {
  return (c >= '0' && c <= '9') || c == '#' || c == '*';
}

// Selectors, skin tones, the keycap mark and tag characters: they belong to
// the emoji before them.
bool isEmojiModifier(char32_t c) {
  // The text selector U+FE0E does not match, so it ends a sequence instead of extending it.
  return c == kEmojiSelector || c == kKeycap || (c >= 0x1F3FB && c <= 0x1F3FF) ||
         (c >= 0xE0020 && c <= 0xE007F);
}

// The end of the emoji sequence that starts at `i`, or `i` when none does.
Index emojiSequenceEnd(const CodePoints& cps, Index i) {
  const Index n = cps.size();
  // Reading past the end gives 0, which belongs to none of the classes tested below, so the
  // look-ahead needs no bounds checks of its own.
  auto at = [&](Index k) { return k < n ? cps[k] : char32_t{0}; };
  if (isKeycapBase(cps[i])) {
    if (at(i + 1) == kKeycap) {
      return i + 2;
    }
    // A keycap may carry the emoji selector in the middle: '1', U+FE0F, U+20E3 spans three code
    // points. A '1' without the keycap mark stays plain text.
    if (at(i + 1) == kEmojiSelector && at(i + 2) == kKeycap) {
      return i + 3;
    }
    return i;
  }
  // A pictograph followed by U+FE0E asks to be shown as text, so it is left to the text font.
  if (!isPictograph(cps[i]) || at(i + 1) == kTextSelector) {
    return i;
  }
  // Regional indicators are taken in pairs, so four in a row make two flags. One without a partner
  // goes on to the general case below.
  if (isRegionalIndicator(cps[i]) && isRegionalIndicator(at(i + 1))) {
    return i + 2;  // a flag
  }
  Index end = i + 1;
  // Each round takes the modifiers, then a joiner together with the pictograph behind it. For
  // U+2764 U+FE0F U+200D U+1F525 at i, the end moves from i + 1 to i + 2 and then to i + 4. A
  // joiner with no pictograph after it is left outside the sequence.
  for (;;) {
    while (end < n && isEmojiModifier(cps[end])) {
      ++end;
    }
    if (at(end) == kZeroWidthJoiner && isPictograph(at(end + 1))) {
      end += 2;
      continue;
    }
    return end;
  }
}

QString escaped(const CodePoints& cps, Index from, Index to) {
  // HTML escaping has to come before the line breaks are put in, or the angle brackets of the
  // break tags would be escaped as well.
  return QString::fromStdU32String(cps.substr(from, to - from))
      .toHtmlEscaped()
      .replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
}

}  // namespace

QString emojiRichText(const QString& text) {
  // As code points, an emoji beyond the Basic Multilingual Plane is one element; in the QString it
  // is two UTF-16 units.
  const CodePoints cps = text.toStdU32String();
  QString html = QStringLiteral("<span style=\"white-space:pre-wrap\">");
  Index plainStart = 0;
  Index i = 0;
  while (i < cps.size()) {
    const Index end = emojiSequenceEnd(cps, i);
    if (end == i) {
      ++i;
      continue;
    }
    // The plain text gathered since the last emoji goes out first; it is empty when two sequences
    // stand side by side.
    html += escaped(cps, plainStart, i);
    html += QStringLiteral("<span style=\"font-family:'Noto Color Emoji'\">");
    // No escaping is needed here, since the only ASCII a sequence can hold is a digit, '#' or '*'.
    html += QString::fromStdU32String(cps.substr(i, end - i));
    html += QStringLiteral("</span>");
    plainStart = i = end;
  }
  html += escaped(cps, plainStart, cps.size());
  html += QStringLiteral("</span>");
  return html;
}

QString fromUtf8(std::string_view text) {
  // The length is passed along because a string_view need not end in a null character.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

EmojiLabel::EmojiLabel(const QString& text, QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::RichText);
  setTextInteractionFlags(Qt::NoTextInteraction);
  setEmojiText(text);
}

void EmojiLabel::setEmojiText(const QString& text) {
  // The label's own text is empty only before the first call.
  if (text == m_plainText && !this->text().isEmpty()) {
    return;
  }
  m_plainText = text;
  m_heightForWidth.clear();
  setText(emojiRichText(text));
}

// QLabel's setters for these values are not virtual, so a change cannot be caught as it happens;
// heightForWidth compares a fresh snapshot instead.
EmojiLabel::Shape EmojiLabel::shape() const {
  return {wordWrap(), margin(), indent(), frameWidth(), contentsMargins(), alignment()};
}

int EmojiLabel::heightForWidth(int width) const {
  const Shape now = shape();
  // This check must come before the lookup. If 200 was measured without word wrap and wrapping is
  // then turned on, the snapshots differ, the kept heights go, and 200 is measured again.
  if (now != m_measuredShape) {
    m_heightForWidth.clear();
    m_measuredShape = now;
  }
  const auto known = m_heightForWidth.constFind(width);
  if (known != m_heightForWidth.constEnd()) {
    return *known;
  }
  const int height = measureHeight(width);
  m_heightForWidth.insert(width, height);
  return height;
}

int EmojiLabel::measureHeight(int width) const {
  return QLabel::heightForWidth(width);
}

void EmojiLabel::changeEvent(QEvent* event) {
  // Font and style are not part of Shape, so their changes are caught here, before the base class
  // reacts to them.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    m_heightForWidth.clear();
  }
  QLabel::changeEvent(event);
}

}  // namespace saikoro
