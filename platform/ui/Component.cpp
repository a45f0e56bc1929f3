#include "platform/ui/Component.h"

#include <algorithm>

namespace ui {

Component::Component(Component* owner) : owner_(owner) {
    if (owner_) {
        loading_ = owner_->loading_;
        owner_->components_.push_back(this);
    }
}

Component::~Component() {
    DestroyComponents();
    // Registered but not owned (members, stack): they outlive the list.
    for (Component* c : components_)
        c->owner_ = nullptr;
    components_.clear();
    if (owner_) owner_->Remove(this);
}

int Component::ComponentIndex() const {
    if (!owner_) return -1;
    const auto& list = owner_->components_;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void Component::Loaded() {
    loading_ = false;
}

void Component::DestroyComponents() {
    if (destroying_) return;
    destroying_ = true;
    while (!owned_.empty()) {
        // Moved out first: the child's destructor removes itself from our lists.
        std::unique_ptr<Component> last = std::move(owned_.back());
        owned_.pop_back();
        last.reset();
    }
    destroying_ = false;
}

void Component::Adopt(std::unique_ptr<Component> child) {
    if (!child) return;
    if (child->owner_ != this) {
        if (child->owner_) child->owner_->Remove(child.get());
        child->owner_ = this;
        components_.push_back(child.get());
    }
    owned_.push_back(std::move(child));
}

void Component::Remove(Component* child) {
    auto it = std::find(components_.begin(), components_.end(), child);
    if (it != components_.end()) components_.erase(it);
    for (auto& p : owned_) {
        if (p.get() == child) {
            // The child is being destroyed by someone else: let go of it.
            (void)p.release();
            break;
        }
    }
    owned_.erase(std::remove(owned_.begin(), owned_.end(), nullptr), owned_.end());
}

} // namespace ui
