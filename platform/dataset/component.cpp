/*
 * Ties components to the owner that deletes them and lists the living data modules. Adoption sets
 * name and owner first, then calls adopted(). A destroyed component strikes itself off its owner's
 * list.
 */
#include "platform/dataset/component.h"

namespace zumis {
namespace {

std::vector<DataModule*> livingModules;

} // namespace

Component::~Component() {
    if (owner_)
        std::erase(owner_->components_, this);
}

QString Component::qualifiedName() const {
    return owner_ ? owner_->name() + u'.' + name_ : name_;
}

void ComponentOwner::adopt(Component& component, const QString& name) {
    component.name_ = name;
    component.owner_ = this;
    components_.push_back(&component);
    component.adopted();
}

void ComponentOwner::dismantle() {
    dismantling_ = true;
    // The last one made goes first; each destructor shortens the list, which ends the loop.
    while (!components_.empty())
        delete components_.back();
}

DataModule::DataModule(const QString& name) : ComponentOwner(name) {
    livingModules.push_back(this);
}

DataModule::~DataModule() {
    std::erase(livingModules, this);
}

const std::vector<DataModule*>& DataModule::living() {
    return livingModules;
}

} // namespace zumis
