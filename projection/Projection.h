// Projection.h - CALCULATE: the thirty-year projection of the working plan.
#pragma once

#include "plan/WorkingPlan.h"
#include "projection/ProjectionResults.h"

// Projects slots 1 to SESSIONCOUNT of the plan over the thirty years from
// YRS into results and clears RECAL; answers true. With no slots in use it
// answers false and leaves every result, RECAL included, as it was. The
// window enables its plan commands and repaints after a projection, and
// greys them when there was nothing to project.
[[nodiscard]] bool CALCULATE(ProjectionResults& results, const WorkingPlan& plan);

// One year's growth of a monthly amount at the yearly change g (PERCHG / 100):
// v * g + v in that order, and 0 where that would be below 0, so that no
// change below -100 % turns an amount's sign.
[[nodiscard]] double grow_one_year(double v, double g);
