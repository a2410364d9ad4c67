#pragma once

#include "core/words/game_logics.h"
#include "games/words/plain/level.h"

namespace nook::words {

/// The list that an answer must be in.
enum class SpeedWordDics {
  None,
  GeneralDic,
  OneSyllableWords,
  TwoSyllableWords,
  ThreeSyllableWords,
  FiveSyllableWords,
  CompoundWords
};

/// A request for one word: its text, and the tests that the text describes. Letters are capitals.
struct SpeedWordQuestion {
  /// In the file, a field at its default is left out.
  static SpeedWordQuestion FromJson(const Json& json);
  Json ToJson() const;

  std::string question;
  SpeedWordDics speedWordDics = SpeedWordDics::None;

  bool specificLetterCheck = false;
  std::string includeSpecificLetters;
  bool checkEachletterOneByOne = false;
  bool notisBegining = false;

  bool checkWordLength = false;
  int wordLength = 0;
  bool longerThanWordLength = false;

  bool CheckLetterOnSpecificLocation = false;
  CheckWordType checkWordType = CheckWordType::NONE;
  std::string Startletter;
  int StartletterCount = 0;
  std::string Middleletter;
  int MiddleletterCount = 0;
  std::string Endletter;
  int EndletterCount = 0;
  std::string Thirdletter;

  bool canCheckExistanceCount = false;
  std::string existanceWord;
  int existanceCount = 0;

  bool checkVowel = false;
  bool cannotContainVowels = false;
  bool containVowels = false;
  int vowelsCount = 0;

  /// Only the listed words are right. A question that asks for a rhyme lists the rhymes here.
  bool isAnagram = false;
  Texts anagramWord;
};

/// A run of requests for words.
struct SpeedWordData : LevelTexts {
  static constexpr LevelFile kFile{"levels/speed_word.json", "speedWordDatas"};
  static SpeedWordData FromJson(const Json& json);
  Json ToJson() const;

  std::vector<SpeedWordQuestion> QuestionsData;
};

}  // namespace nook::words
