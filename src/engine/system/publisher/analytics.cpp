#include "engine/system/publisher/analytics.h"

#include "engine/core/application.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/system/date_time.h"
#include "engine/system/files.h"
#include "engine/system/publisher/publisher.h"

void Analytics::SendCustomEvent(const std::string& name, const Json& payload) {
    Json line;
    line["time"] = DateTime::Now().ToString("yyyy-MM-dd'T'HH:mm:ss");
    line["profile"] = Publisher::CurrentProfileId();
    line["event"] = name;
    line["data"] = payload;
    try {
        Files::Append(LogFile(), line.Dump() + "\n");
    } catch (const FileError& error) {
        Log::Warning("The analytics event {} is lost: {}", name, error.what());
    }
}

std::string Analytics::LogFile() { return Application::Settings().home + "/analytics.jsonl"; }
