#pragma once
// The 36 texts of the city's prompt windows, both languages.

class UIGame_promt;

namespace content::frontend {

void fill_prompt_texts(UIGame_promt& prompts);

}  // namespace content::frontend
