#pragma once

#include <string>

class Json;

// The publisher's analytics service. Nothing leaves the machine: each event becomes one line of JSON, with "time",
// "profile", "event" and "data", in analytics.jsonl in the home folder. A failure to write is only a warning.
namespace Analytics {
void SendCustomEvent(const std::string& name, const Json& payload);
std::string LogFile();
}  // namespace Analytics
