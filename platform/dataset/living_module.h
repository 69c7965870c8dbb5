// Finds the one data module of a class.
#pragma once

#include "platform/dataset/component.h"

namespace zumis {

template <class Module>
Module& theLiving() {
    for (DataModule* module : DataModule::living())
        if (auto* wanted = dynamic_cast<Module*>(module))
            return *wanted;
    throw Error("A data module is used that has not been created");
}

} // namespace zumis
