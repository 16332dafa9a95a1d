#pragma once
// Playing levels and time controls: exactly one of the seventeen items is checked.
#include <cstdint>
#include <optional>

#include <QString>

class TForm1;

struct TimeControl {
    std::int32_t levelTime;
    std::int32_t periodTime;
    const char* minutes;
    std::uint8_t levelId;
};

// Unchecks all seventeen level items.
void clearLevelChecks(TForm1* form);
// The menu item a level id names (nullptr for 9, 10 and anything above 18).
const char* levelItemName(int levelId);
// The custom control's minutes: the number the leading digits form, accepted from 1 to 9999.
std::optional<int> customMinutes(const QString& text);
