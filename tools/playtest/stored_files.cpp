/*
 * Reads a folder of files into a map by path, writes such a map back, and flattens the JSON in the
 * files into single values that can be compared place by place. The first two handle plain bytes
 * and throw Failure when a file cannot be read or written. StoredValues parses each text and has
 * AddValues walk down it, with LabelsOf naming the records of every list that it meets.
 */
#include "playtest/stored_files.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/lists.h"
#include "playtest/driver.h"

namespace nook::playtest {
namespace {

namespace fs = std::filesystem;

bool IsCopy(const std::string& path) {
  return path.ends_with(".spare") || path.ends_with(".new") ||
         path.find(".damaged-") != std::string::npos;
}

// What the records of a list are known by: each one's first member, if all those are texts that
// tell them apart, or else their places.
std::vector<std::string> LabelsOf(const std::vector<Json>& items) {
  std::vector<std::string> labels;
  for (const Json& item : items) {
    // A break at any record leaves fewer labels than items, and the size test below then falls
    // back to places for the whole list.
    if (!item.is_object() || item.members().empty()) break;
    const Json& first = item.members().front().second;
    if (!first.is_string() || first.As<std::string>().empty()) break;
    // The labels are dumped JSON with its quotes, so a record known by the text "0" cannot be
    // mistaken for one at place 0.
    if (Has(labels, first.Dump())) break;
    labels.push_back(first.Dump());
  }
  if (labels.size() == items.size()) return labels;
  labels.clear();
  for (size_t i = 0; i < items.size(); ++i) labels.push_back(std::to_string(i));
  return labels;
}

void AddValues(const std::string& place, const Json& json,
               std::map<std::string, std::string>& values) {
  if (json.is_object() && !json.members().empty()) {
    for (const auto& [key, member] : json.members()) {
      // The blank after the file's path marks the root: "a.txt " and "b" give "a.txt b", and a
      // member "c" below that gives "a.txt b.c".
      AddValues(place.ends_with(' ') ? place + key : place + '.' + key, member, values);
    }
  } else if (json.is_array() && !json.items().empty()) {
    const std::vector<std::string> labels = LabelsOf(json.items());
    for (size_t i = 0; i < labels.size(); ++i) {
      AddValues(place + '[' + labels[i] + ']', json.items()[i], values);
    }
  } else {
    // Empty objects and lists end here too, so they keep an entry instead of vanishing.
    values[place] = json.Dump();
  }
}

}  // namespace

StoredFiles ReadStoredFiles(const std::string& folder) {
  StoredFiles files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    // An empty file sets the fail bit of `text` alone and is read as an empty string, whereas a
    // failed opening shows in `file`.
    if (!file) throw Failure("cannot read " + entry.path().string());
    files[fs::relative(entry.path(), folder).string()] = text.str();
  }
  return files;
}

void WriteStoredFiles(const std::string& folder, const StoredFiles& files) {
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::remove_all(entry);
  for (const auto& [path, text] : files) {
    const fs::path place = fs::path(folder) / path;
    fs::create_directories(place.parent_path());
    std::ofstream file(place, std::ios::binary);
    file << text;
    // The destructor would swallow a failed write, so the flush brings it out here.
    if (!file.flush()) throw Failure("cannot write " + place.string());
  }
}

std::map<std::string, std::string> StoredValues(const StoredFiles& files) {
  std::map<std::string, std::string> values;
  for (const auto& [path, text] : files) {
    if (IsCopy(path)) continue;
    try {
      AddValues(path + ' ', Json::Parse(text), values);
    } catch (const DataError&) {
      // Parsing fails before AddValues adds anything, so the whole text becomes one value under
      // the bare path.
      values[path] = text;
    }
  }
  return values;
}

}  // namespace nook::playtest
