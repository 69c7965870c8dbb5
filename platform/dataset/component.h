// Named parts of a form or data module, kept in the order of their creation.
#pragma once

#include "platform/core/errors.h"

#include <functional>
#include <vector>

namespace zumis {

using Handler = std::function<void()>;

/// Calls a handler when there is one. A copy runs, so the handler may replace itself.
template <class Signature, class... Arguments>
void fire(std::function<Signature> handler, Arguments&&... arguments) {
    if (handler)
        handler(std::forward<Arguments>(arguments)...);
}

class ComponentOwner;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    virtual ~Component();

    const QString& name() const { return name_; }
    void setName(const QString& name) { name_ = name; }
    ComponentOwner* owner() const { return owner_; }
    /// "FPkItShip.qMain"
    QString qualifiedName() const;

    /// A number whose meaning the owner's conventions give.
    int tag = 0;

protected:
    /// Runs once the component has its name and its owner.
    virtual void adopted() {}

private:
    friend class ComponentOwner;
    QString name_;
    ComponentOwner* owner_ = nullptr;
};

class ComponentOwner : public Component {
public:
    explicit ComponentOwner(const QString& name) { setName(name); }
    ~ComponentOwner() override { dismantle(); }

    /// Makes a component that lives as long as its owner.
    template <class T, class... Arguments>
    T& add(const QString& name, Arguments&&... arguments) {
        T* component = new T(std::forward<Arguments>(arguments)...);
        adopt(*component, name);
        return *component;
    }

    const std::vector<Component*>& components() const { return components_; }

    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        for (Component* component : components_)
            if (auto* match = dynamic_cast<T*>(component))
                found.push_back(match);
        return found;
    }

    /// By name, ignoring case; null when there is none of that type.
    template <class T = Component>
    T* find(const QString& name) const {
        for (Component* component : components_)
            if (component->name().compare(name, Qt::CaseInsensitive) == 0)
                if (auto* match = dynamic_cast<T*>(component))
                    return match;
        return nullptr;
    }

    template <class T>
    T& get(const QString& name) const {
        if (T* component = find<T>(name))
            return *component;
        throw Error(this->name() + " 找不到元件 " + name);
    }

    /// True while the components are destroyed: their handlers must not run any more.
    bool dismantling() const { return dismantling_; }

protected:
    void dismantle();

private:
    friend class Component;
    void adopt(Component& component, const QString& name);

    std::vector<Component*> components_;
    bool dismantling_ = false;
};

/// Data sets that all forms share.
class DataModule : public ComponentOwner {
public:
    explicit DataModule(const QString& name);
    ~DataModule() override;

    /// Every module that is alive, oldest first.
    static const std::vector<DataModule*>& living();
};

} // namespace zumis
