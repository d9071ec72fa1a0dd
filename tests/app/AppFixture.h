// AppFixture.h - the app fixture lives in tests/support/AppFixture.h; this
// name stays for the tests of this folder that include it by it.
#pragma once

#include "tests/support/AppFixture.h"
