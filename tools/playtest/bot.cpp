/*
 * Keeps the registries of bots and tours, which enter their own address when constructed and so
 * must outlive its use.
 */
#include "playtest/bot.h"

namespace nook::playtest {

Bot::Bot(BotInfo info) : BotInfo(std::move(info)) { All().push_back(this); }

std::vector<const Bot*>& Bot::All() {
  // Created on first call, so registration works whatever order the files' globals are initialized
  // in.
  static std::vector<const Bot*> bots;
  return bots;
}

const Bot* Bot::Find(std::string_view name) {
  for (const Bot* bot : All()) {
    if (bot->name == name) return bot;
  }
  return nullptr;
}

Tour::Tour(std::string tour_name, std::function<void(Driver&)> tour_walk)
    : name(std::move(tour_name)), walk(std::move(tour_walk)) {
  All().push_back(this);
}

std::vector<const Tour*>& Tour::All() {
  static std::vector<const Tour*> tours;
  return tours;
}

}  // namespace nook::playtest
