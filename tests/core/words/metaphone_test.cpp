/*
 * Checks the sound codes that Metaphone makes of words, and the rhyme test that compares how two
 * words end. One loop encodes each word of a table and names the word when its code is wrong.
 */
#include "core/words/metaphone.h"

#include <gtest/gtest.h>

namespace nook {
namespace {

TEST(Metaphone, EncodesWords) {
  // The longer rows show the limit. A code stops growing once it has six signs, so "international"
  // ends at INTRNX, yet the x of "multiplex" adds K and S together and takes five signs to seven.
  // The comma and blank in "Hello, World" do not split it, and the é of "éa" is dropped, so that
  // the a counts as a first letter and is kept.
  const std::pair<const char*, const char*> cases[] = {{"thumb", "0M"},
                                                       {"knight", "NT"},
                                                       {"pneumonia", "NMN"},
                                                       {"wright", "RT"},
                                                       {"whistle", "WSTL"},
                                                       {"xylophone", "SLFN"},
                                                       {"aerial", "ERL"},
                                                       {"sign", "SN"},
                                                       {"signed", "SNT"},
                                                       {"ghost", "KST"},
                                                       {"laugh", "L"},
                                                       {"judge", "JJ"},
                                                       {"agent", "AJNT"},
                                                       {"gig", "KK"},
                                                       {"church", "XRX"},
                                                       {"chris", "KRS"},
                                                       {"school", "SKL"},
                                                       {"science", "SNS"},
                                                       {"nation", "NXN"},
                                                       {"tchotchke", "XXK"},
                                                       {"Hello, World", "HLWRLT"},
                                                       {"accent", "AKSNT"},
                                                       {"multiplex", "MLTPLKS"},
                                                       {"international", "INTRNX"},
                                                       {"éa", "A"},
                                                       {"y", ""},
                                                       {"12", ""}};
  for (const auto& [word, code] : cases) EXPECT_EQ(Metaphone::Encode(word), code) << word;
}

TEST(Metaphone, RhymesOnTheLastSoundOnly) {
  EXPECT_TRUE(Metaphone::Rhymes("cat", "HAT"));
  EXPECT_TRUE(Metaphone::Rhymes("cat", "light"));
  EXPECT_FALSE(Metaphone::Rhymes("cat", "cap"));
  // "y" has an empty code, as the table above shows, so it has no last sound to share. Comparing
  // empty ends as equal would make such words rhyme.
  EXPECT_FALSE(Metaphone::Rhymes("cat", "y"));
  EXPECT_FALSE(Metaphone::Rhymes("w", "y"));
}

}  // namespace
}  // namespace nook
