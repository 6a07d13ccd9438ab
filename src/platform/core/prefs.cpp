// TEMPORARY in-memory stand-in until the SQLite store lands. Not committed.
#include "platform/core/prefs.h"
namespace engine {
struct Prefs::Pending {};
Prefs::Prefs() {}
Prefs::~Prefs() {}
std::vector<std::string> Prefs::open(const std::string&) { values_.clear(); return {}; }
void Prefs::close() {}
bool Prefs::is_open() const { return true; }
bool Prefs::has(const std::string& k) const { return values_.count(k); }
int Prefs::get_int(const std::string& k) const { auto it = values_.find(k); if (it == values_.end()) return 0; auto* v = std::get_if<int>(&it->second); return v ? *v : 0; }
float Prefs::get_float(const std::string& k) const { auto it = values_.find(k); if (it == values_.end()) return 0; auto* v = std::get_if<float>(&it->second); return v ? *v : 0; }
std::string Prefs::get_string(const std::string& k) const { auto it = values_.find(k); if (it == values_.end()) return ""; auto* v = std::get_if<std::string>(&it->second); return v ? *v : ""; }
void Prefs::set_int(const std::string& k, int v) { values_[k] = v; }
void Prefs::set_float(const std::string& k, float v) { values_[k] = v; }
void Prefs::set_string(const std::string& k, const std::string& v) { values_[k] = v; }
void Prefs::delete_all() { values_.clear(); }
void Prefs::end_frame() {}
std::string Prefs::default_path() { return "/tmp/vorlanta-prefs.sqlite"; }
void Prefs::queue(const std::string&, Value) {}
}
