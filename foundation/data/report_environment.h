// What a form's reports can use: its data sets and the data modules', and the pictures that the program
// fills.
#pragma once

#include "platform/report/layout.h"

namespace zumis {

class ComponentOwner;

report::Environment reportEnvironment(ComponentOwner& form);

} // namespace zumis
