#pragma once

#include "core/hud/demo.h"

namespace nook::puzzles {

/// Shows how a number is taken out of a sum.
class EleminateNumerTut : public Demo {
 public:
  EleminateNumerTut();

 protected:
  Step Play() override;
};

/// Shows how a missing operator is filled in.
class Tut_MathOperator : public Demo {
 public:
  Tut_MathOperator();

 protected:
  Step Play() override;
};

/// Shows how numbers are tapped in order.
class Tut_MathsAscending : public Demo {
 public:
  Tut_MathsAscending();

 protected:
  Step Play() override;
};

}  // namespace nook::puzzles
