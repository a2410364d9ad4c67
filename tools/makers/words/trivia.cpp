// The trivia questions are written by hand under material/trivia/, in the game's own format. This
// maker moves each right answer to a place drawn at random and keeps the wrong options in their
// written order, so that neither the place nor its repeat from one question to the next tells the
// answer.

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>

#include "engine/base/strings.h"
#include "games/words/trivia/level.h"
#include "makers/words/plain_levels.h"

namespace nook::makers {
namespace {

constexpr int kOptions = 4;
constexpr std::array<char, kOptions> kLabels{'A', 'B', 'C', 'D'};

/// A place for the right answer of each of `count` questions, every place taken by a sixth to a
/// third of them, so that no place is much favored within a category.
std::vector<int> Places(Random& random, int count) {
  return Search("places for the right answers", [&]() -> std::optional<std::vector<int>> {
    std::vector<int> places(count);
    std::array<int, kOptions> at{};
    for (int& place : places) ++at.at(place = random.Range(0, kOptions));
    const auto [fewest, most] = std::ranges::minmax(at);
    if (fewest < count / 6 || most > count / 3) return std::nullopt;
    return places;
  });
}

std::vector<words::TriviaQuestion> ReadQuestions(const Workshop& shop, const std::string& path) {
  const std::string text = shop.ReadMaterial(path);
  auto questions = words::SetDataIntoQuestions(text);
  const auto written = std::ranges::count_if(
      SplitLines(text), [](const std::string& line) { return line.starts_with("#Q "); });
  Require(std::ssize(questions) == written, "{}: a question's answer is none of its options", path);
  return questions;
}

void PlaceRight(words::TriviaQuestion& question, int place) {
  std::string right = question.optionData.at(question.correctChoice);
  auto& options = question.optionData;
  options.erase(options.begin() + question.correctChoice);
  options.insert(options.begin() + place, std::move(right));
  question.correctChoice = place;
}

std::string TextOf(const std::vector<words::TriviaQuestion>& questions) {
  std::string text;
  for (const auto& [question, right, options] : questions) {
    text += fmt::format("#Q {}\n^ {}\n", question, options.at(right));
    for (int option = 0; option < kOptions; ++option) {
      text += fmt::format("{} {}\n", kLabels.at(option), options.at(option));
    }
    text += "\n";
  }
  return text;
}

void Make(Workshop& shop) {
  for (int level = 0; level < words::TriviaDataContainer::CategoryCount(); ++level) {
    const std::string path = words::TriviaDataContainer::PathOf(level);
    const std::string material =
        "words/material/trivia/" + std::filesystem::path(path).filename().string();
    auto questions = ReadQuestions(shop, material);
    const std::vector<int> places = Places(shop.random(), Count(questions));
    for (int i = 0; i < Count(questions); ++i) PlaceRight(questions[i], places[i]);
    shop.WriteText(path, TextOf(questions));
  }
}

const Maker kMaker("trivia", Make);

}  // namespace
}  // namespace nook::makers
