#pragma once
// Where the files made with the game are: share/vorlanta beside the folder of
// an installed binary, or the build folder itself. VORLANTA_DATA_DIR chooses
// another (empty: none; a relative one is ignored).

#include <string>

// The data folder for a binary at exe_path; "" when there is none.
std::string find_data_folder(const std::string& exe_path);
// The same for this process (through /proc/self/exe) and the environment.
std::string data_folder();
