/*
 * Reads the calculation sets from JSON and refuses data that the test could not start on.
 */
#include "assessment/arithmetic/level.h"

#include "assessment/arithmetic/rules.h"
#include "engine/base/lists.h"

namespace nook::assessment {

MathCalculation MathCalculation::FromJson(const Json& json) {
  return {json.Get<std::string>("question"), json.Get<int>("Answer")};
}

MathCalculationData MathCalculationData::FromJson(const Json& json) {
  const MathCalculationData set{json.Get<std::string>("instructionMessage"),
                                json.Get<std::string>("helpMessage"),
                                json.Get<std::vector<MathCalculation>>("CalculationData")};
  // The walk starts at index 4, so a set of five passes and a set of four is refused.
  Require(IsIndex(set.CalculationData, ItemWalk::kFirstItem), "a set needs at least {} items",
          ItemWalk::kFirstItem + 1);
  return set;
}

MathCalculationDataContainer MathCalculationDataContainer::FromJson(const Json& json) {
  const MathCalculationDataContainer data{
      json.Get<std::vector<MathCalculationData>>("CalculationData")};
  // The controller reads the first set directly, so an empty list has to be refused here.
  Require(!data.CalculationData.empty(), "there is no set of calculations");
  return data;
}

}  // namespace nook::assessment
