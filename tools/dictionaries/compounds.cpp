#include "dictionaries/compounds.h"

#include <sstream>
#include <string_view>

namespace nook::dictionaries {
namespace {

// Short rare words fit into too many others by chance, so a short half must be a common word.
constexpr int kShortHalfSize = 35;
constexpr int kLongHalfSize = 50;
constexpr std::size_t kLongHalf = 5;
constexpr std::size_t kShortestHalf = 3;

// Words in their own right that, at the edge of a longer word, are nearly always an affix.
constexpr std::string_view kPrefixes =
    " ads anti con cons dis hes ins inter mas mes mis non pas per pis pro pros sub sup ";
constexpr std::string_view kSuffixes =
    " ability able ably per pers age ages ale ally ant ants ate ates den dies ding dos ere eras "
    "ers ess est hes ice"
    " ices ins ion ions ire ism ist its ken king led less ling mas mes ness ping pis red ring sing"
    " ted ten ties ting ton tons ";
// Second halves that are often said more weakly than when they stand alone.
constexpr std::string_view kWeakened =
    " berry berries board boards body day days fast land lands"
    " man men woman women ";

// Compounds whose halves are too rare, or are said too differently, to be found by rule.
constexpr std::string_view kIrregular =
    " another earring earrings grandma grandmas grandpa grandpas today tonight within woodpecker"
    " woodpeckers ";

bool IsListed(const std::string& word, std::string_view list) {
  return list.find(' ' + word + ' ') != std::string_view::npos;
}

bool CanBeHalf(const std::string& half, const GradedWords& words) {
  if (half.size() < kShortestHalf) {
    return IsListed(half, " by in no on up ");
  }
  const auto found = words.find(half);
  return found != words.end() &&
         found->second <= (half.size() < kLongHalf ? kShortHalfSize : kLongHalfSize);
}

// Evens out what differs between speakers, and says a sound once where two halves meet on it.
std::string Blurred(const std::string& sounds) {
  std::istringstream in(sounds);
  std::string blurred;
  for (std::string sound, previous; in >> sound; previous = sound) {
    if (sound != previous) {
      blurred += sound == "AO" ? "AA" : sound == "IH" || sound == "IY" ? "AH" : sound;
    }
  }
  return blurred;
}

bool SoundsJoined(const std::string& head, const std::string& tail,
                  const Pronunciations& pronunciations) {
  const auto whole = pronunciations.Of(head + tail);
  if (whole.empty()) {
    // With only the spelling to go by, "in" + "edible" would pass.
    return head == "up" || tail == "up" ||
           (head.size() >= kShortestHalf && tail.size() >= kShortestHalf);
  }
  if (IsListed(tail, kWeakened)) {
    return true;
  }
  for (const std::string& first : pronunciations.Of(head)) {
    for (const std::string& second : pronunciations.Of(tail)) {
      for (const std::string& sounds : whole) {
        if (Blurred(sounds) == Blurred(first + ' ' + second)) {
          return true;
        }
      }
    }
  }
  return false;
}

// "in" and "no" begin many words and few compounds.
bool IsFalseStart(const std::string& head, const std::string& tail) {
  if (head == "in") {
    return !IsListed(tail, " box bound come door doors field land let put side sight take to ");
  }
  return head == "no" ? !IsListed(tail, " body thing where ") : IsListed(head, kPrefixes);
}

}  // namespace

bool IsCompound(const std::string& word, const GradedWords& words,
                const Pronunciations& pronunciations) {
  if (IsListed(word, kIrregular)) {
    return true;
  }
  for (std::size_t cut = 2; cut + 2 <= word.size(); ++cut) {
    const std::string head = word.substr(0, cut);
    const std::string tail = word.substr(cut);
    const bool is_suffix = IsListed(tail, kSuffixes) || IsListed(tail, " in no on ");
    if (!is_suffix && !IsFalseStart(head, tail) && CanBeHalf(head, words) &&
        CanBeHalf(tail, words) && SoundsJoined(head, tail, pronunciations)) {
      return true;
    }
  }
  return false;
}

}  // namespace nook::dictionaries
