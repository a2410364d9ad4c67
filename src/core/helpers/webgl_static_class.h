#pragma once

#include <string>
#include <string_view>

#include "engine/base/lists.h"
#include "engine/engine.h"

namespace nook {

/// What a web page that hosts the games has selected, for the length of a run.
struct WEBGLStaticClass : Singleton<WEBGLStaticClass> {
  /// An assessment's level band in words.
  static constexpr std::string_view GetQualitativeDescription(int score) {
    constexpr std::string_view kBands[] = {"Average", "Below Average", "Above Average",
                                           "Low Average"};
    return kBands[IsIndex(kBands, score) ? score : 0];
  }

  std::string CurrentSelectedGameId;
  std::string CurrentSelectedCID;
  std::string CurrentGameName;
  std::string CurrentAssesmentCategoryName;
};

}  // namespace nook
