#pragma once
// The start menu's lists: advice lines by language and the characters'
// names (the same in both languages).

#include <string>
#include <vector>

namespace content::frontend {

const std::vector<std::string>& ru_advices();
const std::vector<std::string>& en_advices();
const std::vector<std::string>& male_names();
const std::vector<std::string>& female_names();

}  // namespace content::frontend
