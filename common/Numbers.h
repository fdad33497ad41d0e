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
