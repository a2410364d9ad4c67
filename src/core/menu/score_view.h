#pragma once

#include <vector>

#include "core/menu/main_menu.h"
#include "engine/widgets/scroll_view.h"

namespace nook {

/// A row of cards that snaps to the nearest, which grows while the others shrink.
class UserGameScoreViewController : public ScrollView {
 public:
  UserGameScoreViewController();

  /// `details` is the part of the card that shows only while the card is large.
  void Watch(Node& card, Node& details) { cards_.push_back({&card, &details}); }
  int current() const;
  /// Glides that many cards on.
  void Turn(int cards);

 protected:
  void OnStart() override;

 private:
  struct Card {
    Node* whole;
    Node* details;
  };

  float SnapOf(int card) const;
  /// Moves everything that share of the way to its rest. Returns whether it has arrived.
  bool Approach(float share);
  void Wake();

  std::vector<Card> cards_;
  Task settling_;
};

/// The overall score, and a card for each game that keeps one.
class ScoreView : public Node {
 public:
  explicit ScoreView(MainMenu& menu);
};

}  // namespace nook
