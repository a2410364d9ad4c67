#pragma once

#include <string_view>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "engine/engine.h"

namespace nook {

/// The installed catalogue: the games by number, and the assessment tests by path.
class GamesContainer : public Singleton<GamesContainer> {
 public:
  /// Also registers the scenes with the engine.
  void Install(Catalogue catalogue);

  const std::vector<GameRow>& GamesList() const { return games_; }
  const std::vector<TestRow>& tests() const { return tests_; }
  const AssessmentPageFactory& assessment_page() const { return assessment_page_; }
  /// These two throw a DataError when there is no such entry.
  const GameRow& GetGame(int game_number) const;
  const GameModule& GetTest(std::string_view path) const;
  /// The game number of a menu name, or -1.
  int NumberOf(std::string_view name) const;
  /// For a number that comes from storage.
  bool HasGame(int game_number) const;

 private:
  std::vector<GameRow> games_;
  std::vector<TestRow> tests_;
  AssessmentPageFactory assessment_page_;
};

}  // namespace nook
