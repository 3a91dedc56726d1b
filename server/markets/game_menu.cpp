/*
 * Holds the display names by position: code 1 reads index 0 and code 26 reads index 25. An entry
 * inserted midway shifts the names after it, and a dropped one leaves an empty name last.
 */
#include "server/markets/game_menu.h"

namespace server::markets {

const std::array<std::string_view, kGameTypeCount> kGameMenuNames = {
    "Single Ank",      "Jodi",           "Single Pana",     "Double Pana",
    "Triple Pana",     "Pana Family",    "SP DP TP",        "Mera Pana",
    "CP DIGIT PANNA",  "SP DP TP MOTOR", "Jodi Ghara",      "Jodi Family",
    "Red Jodi",        "Digit Base Jodi", "Odd Even",       "Half Sangam (A)",
    "Half Sangam (B)", "Full Sangam",    "SP DP TP COMMON", "DP COMMON -18",
    "ABR 30",          "ABR 90",         "RONLY 10",        "JP Tolvarin",
    "Vantrelo",        "Cp Samgam",
};

}  // namespace server::markets
