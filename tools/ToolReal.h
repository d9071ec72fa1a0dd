// ToolReal.h - the real type the tools compute in. The 80-bit extended type
// keeps about three more decimal digits than double, so a rate as small as a
// field can hold still grows accurately by repeated multiplication, and growth
// factors far beyond 10^38 (99 years of daily compounding near 100 %) are
// held without overflow.
#pragma once

using ToolReal = long double;
