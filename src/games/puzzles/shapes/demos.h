#pragma once

#include "core/hud/demo.h"

namespace nook::puzzles {

/// Shows how a picture is remembered and picked.
class Tut_ShapeMemory : public Demo {
 public:
  Tut_ShapeMemory();

 protected:
  Step Play() override;
};

/// Shows how the picture that appears only once is found.
class Tut_ShapeDifference : public Demo {
 public:
  Tut_ShapeDifference();

 protected:
  Step Play() override;
};

/// Shows how a row is completed: one that repeats and one that mirrors itself, in turn.
class Tut_ShapeSequence : public Demo {
 public:
  Tut_ShapeSequence();

 protected:
  Step Play() override;

 private:
  bool mirrors_next_ = false;
};

}  // namespace nook::puzzles
