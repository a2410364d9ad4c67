#pragma once

#include "games/words/plain/trace_ring.h"
#include "ui/buttons.h"
#include "ui/surfaces.h"

namespace nook::words {

/// The board of the two tracing games: a slot for each word to find, a line that spells out the
/// trace, and the ring.
class TraceBoard : public Node {
 public:
  TraceBoard(const Texts& boxes, int words, Color traced_color);

  TraceRing& ring() const { return *ring_; }
  /// The ring's boxes, then the slots.
  std::vector<Node*> Pieces() const;
  /// Writes a found word into the first empty slot.
  void ShowCurrentFieldData(const std::string& word);

  /// The word, when the finger lifts.
  std::function<void(const std::string&)> on_traced;

 private:
  void ShowTrace(const std::string& word);

  std::vector<Node*> slots_;
  int filled_ = 0;
  Label* trace_text_ = nullptr;
  TraceRing* ring_ = nullptr;
};

}  // namespace nook::words
