#pragma once
#include <functional>
#include <string>

namespace shell {

// The fourteen interface language codes, exactly as they are stored.
bool isLanguageCode(const std::string& code);

// Creates the store when needed and reads the chosen language: "" when none was chosen or the
// store cannot be read. An unreadable file is reported through log and left exactly as it is.
std::string readLanguage(const std::string& dbPath, const std::function<void(const std::string&)>& log);

// Writes the code into the LANGUAGE row. False (and a log line) when nothing was saved.
bool saveLanguage(const std::string& dbPath, const std::string& code,
                  const std::function<void(const std::string&)>& log);

}  // namespace shell
