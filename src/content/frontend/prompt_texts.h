#pragma once
// The 36 texts of the city's prompt windows, both languages.

class UIGame_promt;

namespace frontend_content {

void fill_prompt_texts(UIGame_promt& prompts);

}  // namespace frontend_content
