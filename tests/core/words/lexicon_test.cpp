/*
 * Checks how word lists are read, kept and searched, first with small lists put in through
 * Assets::Override and then with the real ones. A list is read at its first use and served from
 * memory afterwards.
 */
#include "core/words/lexicon.h"

#include <gtest/gtest.h>

#include "engine/base/assets.h"
#include "engine/base/strings.h"

namespace nook {
namespace {

TEST(Lexicon, ReadsAListOnceInAnyOrderAndCase) {
  Assets assets;
  assets.Override("names.txt", "Zoe\r\n\nNew York\nAda");
  Lexicon lexicon(assets);
  EXPECT_EQ(lexicon.List("names.txt").size(), 3u);

  // The file is taken away, so the names found below must come from the first reading.
  assets.Override("names.txt", std::nullopt);
  const WordList& names = lexicon.List("names.txt");
  for (const char* name : {"ZOE", "ada", "new york"}) EXPECT_TRUE(names.Contains(name)) << name;
  // Only whole entries match, so neither a beginning nor a trailing space will do.
  for (const char* name : {"", "ad", "ada "}) EXPECT_FALSE(names.Contains(name)) << name;
}

TEST(Lexicon, RefusesAMissingOrEmptyList) {
  Assets assets;
  // A file with nothing but a line break holds no words and counts as empty.
  assets.Override("empty.txt", "\n");
  Lexicon lexicon(assets);
  EXPECT_THROW(lexicon.List("empty.txt"), DataError);
  EXPECT_THROW(lexicon.List("missing.txt"), DataError);
}

TEST(Lexicon, TheAssembledListsHoldWhatTheyShould) {
  struct Case {
    std::string_view list;
    const char* holds;
    const char* lacks;
  };
  // Some words belong to two lists on purpose: fire has one or two syllables, every two or three.
  const Case cases[] = {
      {dictionary::kGeneral, "a ox colour color realise realize geese cafe axolotl app friday",
       "b ks paris"},
      {dictionary::kCommon, "house walked lantern", "colour color killers dying drunken sexy"},
      {dictionary::kProperNouns, "paris canada friday", "rose bill"},
      {dictionary::kOneSyllable, "cat strengths fire squelched", "table"},
      {dictionary::kTwoSyllables, "table every fire", "cake"},
      {dictionary::kThreeSyllables, "banana every", "table"},
      {dictionary::kFiveSyllables, "university", "banana"},
      {dictionary::kCompounds, "sunflower cupboard upstairs woodpecker",
       "carpet kindness parking inedible"}};
  const Assets assets;
  Lexicon lexicon(assets);
  for (const Case& c : cases) {
    const WordList& list = lexicon.List(c.list);
    for (const auto& word : SplitWords(c.holds)) EXPECT_TRUE(list.Contains(word)) << word;
    for (const auto& word : SplitWords(c.lacks)) EXPECT_FALSE(list.Contains(word)) << word;
  }
  // A lower bound, so words can be added or removed without touching the test, while a list cut
  // short fails.
  EXPECT_GT(lexicon.General().size(), 60000u);
}

}  // namespace
}  // namespace nook
