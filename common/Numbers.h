#pragma once
#include <QString>

// The one conversion pair between the game's numbers and the text it shows or writes:
// decimal comma, at most 15 significant digits, no trailing zeros, no thousands separator.
QString numberToText(double value);

// Blanks around the number are ignored; a comma or a point is the decimal separator.
// Returns 0 and sets *ok to false when the text is not a number.
double textToNumber(const QString &text, bool *ok = nullptr);

// The whole part: the largest integer not greater than the value.
double whole(double value);

// The largest amount the game's files hold, kilograms or markka: a trillion. Below it a weight to
// the gram has 15 significant digits, which numberToText writes and textToNumber reads back
// exactly; no game gets near it, so a file past it is not the game's. (A save holds a trillion
// markka itself, which is a whole number the game can write; a record weight must lie below it.)
constexpr double kMostAmount = 1e12;
