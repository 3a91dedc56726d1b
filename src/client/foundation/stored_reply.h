// A reply kept in the store as the features that cache one keep it: the body enclosed as
// the value of one key ({"rules":<body>}), beside the running time it was fetched at,
// written as decimal text. The running time starts at 0 with every start of the app.
//
//   prefs.SetString(keys::kMailCache, EncloseReply("mails", body));
//   prefs.SetString(keys::kLastMailFetch, RunningTimeText(clock.UptimeSeconds()));
//
// Threads: any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace client {

// `{"key":` followed by `body` and `}`, without spaces.
std::string EncloseReply(std::string_view key, std::string_view body);

// The shortest decimal text that reads back as `seconds` ("12.5", "5000").
std::string RunningTimeText(double seconds);
// The seconds of a stored time, or nothing when the whole text is no number.
std::optional<double> ReadRunningTime(std::string_view text);

}  // namespace client
