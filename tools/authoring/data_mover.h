#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "authoring/files.h"
#include "engine/base/random.h"

namespace nook::authoring {

/// An analogy question as it is written to the question text.
struct Question {
  std::string question;
  std::vector<std::string> options;
  std::string CorrectOption;
};

/// Turns word lists into question texts. Malformed input throws a DataError before anything is
/// written.
class DataMover {
 public:
  static constexpr int kFirstLine = 2680;
  static constexpr int kLineCount = 20;

  explicit DataMover(DataFolder folder) : folder_(std::move(folder)) {}

  /// Appends a question to "Level10.txt" for each of the twenty lines from kFirstLine. A line holds
  /// four or more pairs, such as hot:cold,up:down,big:small,wet:dry.
  void MakeQuestion(std::string_view word_pairs, Random& random) const;
  /// Appends to "NewData.txt" the second "||"-separated field of every line.
  void ResetData(std::string_view records) const;

 private:
  DataFolder folder_;
};

}  // namespace nook::authoring
