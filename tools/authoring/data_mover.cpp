/*
 * Turns word lists and marked records into text for the question files. In MakeQuestion a fixed
 * run of input lines goes through ReadPairs, which checks and splits each line, and then
 * MakeAnalogy, which draws two pairs at random and builds the options from the rest. ResetData
 * cuts one field out of each record instead. Both collect their whole output in memory and append
 * it in a single call after the loop, so a line that fails a check leaves the file as it was.
 */
#include "authoring/data_mover.h"

#include "core/helpers/linq_extensions.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace nook::authoring {
namespace {

// One pair is the example, one is asked, and at least two must remain to supply the wrong options.
constexpr int kPairsNeeded = 4;
constexpr std::string_view kFieldMark = "||";

struct WordPair {
  std::string left;
  std::string right;
};

std::vector<WordPair> ReadPairs(std::string_view line) {
  std::vector<WordPair> pairs;
  for (const std::string& item : Split(ReplaceAll(line, "\"", ""), ',')) {
    const std::vector<std::string> words = Split(item, ':');
    Require(words.size() == 2 && !words[0].empty() && !words[1].empty(),
            "\"{}\" is not a pair of words", item);
    pairs.push_back({Capitalised(words[0]), Capitalised(words[1])});
  }
  Require(Count(pairs) >= kPairsNeeded, "\"{}\" has fewer than {} pairs", line, kPairsNeeded);
  return pairs;
}

Question MakeAnalogy(std::vector<WordPair> pairs, Random& random) {
  const WordPair example = *LinqExtensions::GetAndRemoveAt(pairs, random.Range(0, kPairsNeeded));
  // The bound is one lower because the first draw has already shortened the list: of four pairs,
  // three remain.
  const WordPair asked = *LinqExtensions::GetAndRemoveAt(pairs, random.Range(0, kPairsNeeded - 1));
  // With hot:cold as the example and up:down asked, big:small and wet:dry remain, and the options
  // are Down, Small, Big and Wet. A fifth pair adds a fifth option.
  std::vector<std::string> options{asked.right, pairs.front().right};
  for (const WordPair& pair : pairs) options.push_back(pair.left);
  random.Shuffle(options);
  // The answer is looked up after the shuffle, and counted from 1.
  return {fmt::format("{} : {} :: {} : ______ ", example.left, example.right, asked.left), options,
          fmt::format("Answer: {}", IndexOf(options, asked.right) + 1)};
}

}  // namespace

void DataMover::MakeQuestion(std::string_view word_pairs, Random& random) const {
  const std::vector<std::string> lines = SplitLines(word_pairs);
  std::string output;
  for (int line = kFirstLine; line < kFirstLine + kLineCount; ++line) {
    const Question made = MakeAnalogy(ReadPairs(ItemAt(lines, line, "line")), random);
    const std::string text =
        fmt::format("{}\n{}\n{}\n", made.question, Join(made.options, "\n"), made.CorrectOption);
    Log::Info("{}", text);
    output += text;
  }
  folder_.AppendToFile("Level10.txt", output);
}

void DataMover::ResetData(std::string_view records) const {
  const std::vector<std::string> lines = SplitLines(records);
  std::string output;
  for (const std::string& line : lines) {
    const size_t mark = line.find(kFieldMark);
    Require(mark != std::string::npos, "\"{}\" holds no {}", line, kFieldMark);
    const std::string rest = line.substr(mark + kFieldMark.size());
    // "a||b||c" gives "b". Without a second mark find returns npos, and substr then takes all that
    // is left, so "a||b" gives "b" too.
    output += rest.substr(0, rest.find(kFieldMark)) + '\n';
  }
  folder_.AppendToFile("NewData.txt", output);
  Log::Info(" Line count{}", lines.size());
}

}  // namespace nook::authoring
