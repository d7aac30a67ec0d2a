#pragma once

// How often the player is asked for a review.

#include <chrono>
#include <ctime>

namespace petaloom::rules {

/// Whether two days have passed since the last request. Only its day of the year is stored, so one that is later
/// than today's belongs to the year before.
constexpr bool isReviewDue(int lastDayOfYear, const std::tm& today) {
    const int daysLastYear = std::chrono::year(1900 + today.tm_year - 1).is_leap() ? 366 : 365;
    if (lastDayOfYear < 0 || lastDayOfYear > 365) return true;
    const int days = today.tm_yday - lastDayOfYear;
    return (days < 0 ? days + daysLastYear : days) >= 2;
}

}  // namespace petaloom::rules
