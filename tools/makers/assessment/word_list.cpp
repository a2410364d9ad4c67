/*
 * Turns each hand-written record into a word list: a table of words, the answers among them and
 * the texts to show. A record is checked while its table is filled, so that no word appears twice,
 * no row stays short and no word contradicts a rule that goes by letters. The order of the records
 * matters, because the first ones are taken as the category lists.
 */
#include "assessment/word_list/level.h"
#include "assessment/word_list/rules.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "makers/assessment/write_checked.h"

namespace nook::makers {
namespace {

using assessment::WordList;

// Column positions in the material file, with kFields as the number of columns each record must
// have.
enum Field { kPrompt, kInstruction, kRule, kTargets, kOthers, kFields };

constexpr float kSecondsAWord = 1.5f;

/// A rule is "begins" or "holds", and a letter. Lists that go by meaning have none.
void CheckRule(const std::string& rule, const std::string& word, bool is_target) {
  const std::vector<std::string> parts = SplitWords(rule);
  // Anything but exactly two words is taken as a list without a letter rule, and its words go
  // unchecked.
  if (Count(parts) != 2) return;
  // Any first word other than "begins" is treated as "holds". Under "begins b", "bread" fits, so
  // it must be a target; among the other words it would fail the check.
  const bool fits = parts[0] == "begins" ? word.starts_with(parts[1]) : Contains(word, parts[1]);
  Require(fits == is_target, "\"{}\" is on the wrong side of \"{}\"", word, rule);
}

Json MakeList(const std::vector<std::string>& record, bool is_category) {
  const std::vector<std::string> targets = SplitWords(record[kTargets]);
  // The space keeps the last target and the first other word apart. Targets come first, so they
  // also fill the first cells of the table.
  const std::vector<std::string> words = SplitWords(record[kTargets] + " " + record[kOthers]);
  Require(!is_category || Count(targets) == assessment::kTargetsPerCategory,
          "\"{}\" needs {} targets", record[kPrompt], assessment::kTargetsPerCategory);
  // This also keeps the row index below in range: the number of rows is rounded down, so leftover
  // words would land past the last row.
  Require(Count(words) % WordList::kColumns == 0, "\"{}\" leaves a row unfilled", record[kPrompt]);

  StringTable::Cells rows(words.size() / WordList::kColumns);
  for (int index = 0; index < Count(words); ++index) {
    const std::string& word = words[index];
    // IndexOf gives the first place of a word, so a second copy finds an index lower than its own.
    Require(IndexOf(words, word) == index, "\"{}\" comes twice", word);
    CheckRule(record[kRule], word, Has(targets, word));
    rows[index / WordList::kColumns].push_back(word);
  }
  return Json::Object({{"question", record[kPrompt]},
                       {"instructionMessage", record[kInstruction]},
                       {"answers", targets},
                       {"wordListTable", StringTable::FromRows(rows)}});
}

void MakeWordLists(Workshop& workshop) {
  std::vector<Json> lists;
  for (const auto& record :
       workshop.ReadMaterialRecords("assessment/material/word_lists.txt", kFields)) {
    // The number of lists made so far is the position of this record, so the first
    // Count(kWordCategories) records must be the category lists.
    lists.push_back(MakeList(record, Count(lists) < Count(assessment::kWordCategories)));
  }
  WriteChecked<assessment::WordListContainer>(
      workshop, assessment::kWordListFile,
      Json::Object({{"questionDisplayTime", kSecondsAWord},
                    {"instructionMessage",
                     "You will see five lists of words, one word at a time. Each list has its own "
                     "rule.\n\nTap the big button as soon as a word fits the rule. A wrong tap and "
                     "a missed word both count against you."},
                    {"wordListQuestion", lists}}));
}

const Maker kMaker("assessment_word_list", MakeWordLists);

}  // namespace
}  // namespace nook::makers
