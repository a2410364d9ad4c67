/*
 * Gives makers their hand-written material, writes their results below the output folder and keeps
 * the list of all makers. Reading works in layers: records are split from lines, and lines are
 * filtered from the whole text. JSON goes out through WriteText, so both kinds of output share its
 * error check.
 */
#include "makers/maker.h"

#include <filesystem>
#include <fstream>

#include "engine/base/strings.h"

namespace nook::makers {

Workshop::Workshop(std::string source_folder, std::string output_folder, uint64_t seed)
    : material_(std::move(source_folder) + "/tools/makers"),
      output_folder_(std::move(output_folder)),
      random_(seed) {}

std::string Workshop::ReadMaterial(std::string_view path) const { return material_.ReadText(path); }

std::vector<std::string> Workshop::ReadMaterialLines(std::string_view path) const {
  std::vector<std::string> lines;
  for (const std::string& raw : SplitLines(ReadMaterial(path))) {
    std::string line = Trim(raw);
    // Tested after trimming, so lines of blanks and indented comments are dropped too.
    if (!line.empty() && line.front() != '#') lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::vector<std::string>> Workshop::ReadMaterialRecords(std::string_view path,
                                                                    int fields) const {
  std::vector<std::vector<std::string>> records;
  for (const std::string& line : ReadMaterialLines(path)) {
    auto& record = records.emplace_back();
    for (const std::string& field : Split(line, '|')) record.push_back(Trim(field));
    Require(std::ssize(record) == fields, "{}: \"{}\" needs {} fields", path, line, fields);
  }
  return records;
}

void Workshop::WriteText(std::string_view path, std::string_view text) const {
  const auto target = std::filesystem::path(output_folder_) / path;
  std::filesystem::create_directories(target.parent_path());
  // Binary mode keeps line ends the same on every platform.
  std::ofstream file(target, std::ios::binary);
  // Flushing here lets the check below see a failed write, which would otherwise pass unnoticed
  // when the file closes.
  file << text << std::flush;
  Require(file.good(), "cannot write {}", target.string());
}

void Workshop::WriteJson(std::string_view path, const Json& json) const {
  WriteText(path, json.DumpReadable());
}

Maker::Maker(std::string_view maker_name, Function function) : name(maker_name), make(function) {
  // The list keeps only the address, so a maker must live as long as the list is used, as one at
  // namespace scope does.
  All().push_back(this);
}

std::vector<const Maker*>& Maker::All() {
  // Created on the first call, so it is ready for whichever file's makers are constructed first.
  // The order between files is not fixed.
  static std::vector<const Maker*> all;
  return all;
}

}  // namespace nook::makers
