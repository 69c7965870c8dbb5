// What the set-up of a form does to each of its components, grids and buttons aside.
#pragma once

#include "platform/dataset/component.h"

namespace zumis {

class ControlBase;
class Label;
class Menu;

class ComponentSetup {
public:
    explicit ComponentSetup(DataModule& module);

    /// `rights` is the form's rights string. Rights only ever hide and lock.
    void SetupComponent(Component& component, const QString& rights);

    /// Offered to administrators on labels and panels. Its one entry does nothing.
    Menu& PPMUObj;

private:
    void offerPropertyMenu(ControlBase& control);
    void setUpLabel(Label& label, const QString& rights);
};

} // namespace zumis
