// DialogUnits.cpp - dialog units to pixels.
#include "platform/user/DialogUnits.h"

namespace {
// value * numerator / denominator, rounded half away from zero.
int mul_div(int value, int numerator, int denominator) {
    long long n = static_cast<long long>(value) * numerator;
    long long half = denominator / 2;
    return static_cast<int>(n >= 0 ? (n + half) / denominator : -((-n + half) / denominator));
}
} // namespace

int dialog_x_to_pixels(int x, DialogBaseUnits units) {
    return mul_div(x, units.width, 4);
}

int dialog_y_to_pixels(int y, DialogBaseUnits units) {
    return mul_div(y, units.height, 8);
}
