#include "engine/system/publisher/analytics.h"

#include <fmt/core.h>

#include "engine/core/application.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/system/date_time.h"
#include "engine/system/files.h"
#include "engine/system/publisher/publisher.h"

namespace {
// Written out by hand: a date formatter is costly to make, and events come in the frames that can least afford it.
std::string TimeStamp(const DateTime& time) {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", time.Year(), time.Month(), time.Day(), time.Hour(),
                       time.Minute(), time.Second());
}
}  // namespace

void Analytics::SendCustomEvent(const std::string& name, const Json& payload) {
    Json line;
    line["time"] = TimeStamp(DateTime::Now());
    line["profile"] = Publisher::CurrentProfileId();
    line["event"] = name;
    line["data"] = payload;
    Files::AppendLater(LogFile(), line.Dump() + "\n", [name](const std::optional<std::string>& error) {
        if (error) Log::Warning("The analytics event {} is lost: {}", name, *error);
    });
}

std::string Analytics::LogFile() { return Application::Settings().home + "/analytics.jsonl"; }
