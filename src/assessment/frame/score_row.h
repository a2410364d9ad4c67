#pragma once

#include <string>

#include "assessment/frame/score.h"
#include "engine/widgets/label.h"
#include "engine/widgets/shapes.h"

namespace nook::assessment {

/// One line of the score list. A fresh row is given one of its forms, once.
class BrainFitnessScoreData : public Box {
 public:
  BrainFitnessScoreData();

  /// Numbers count from 0 and are shown from 1.
  void Init(int number, const ScoreEntry& entry);
  void Init(int number, const std::string& categoryName, Totals totals, int totalScore);
  void InitReaction(int number, const ScoreEntry& entry);
  void SetHeader(const std::string& header);
  void SetTotalScore(Totals totals);
  /// The names of the columns, for the top of the list.
  void SetCaptions(bool with_premature_time);

 private:
  void AddCells(int number, const std::string& status, Color status_color, const std::string& score,
                float responseTime);
  void AddEntryCells(int number, const ScoreEntry& entry, const char* failure);
  void AddCell(const std::string& text, Length width, TextStyle style);
};

}  // namespace nook::assessment
