#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ui {

// Something owned by a form (or another component). The owner lists its
// components in creation order; "walking the owner's components" means
// this list. Components made with Make() are owned and destroyed by the
// owner; components that live elsewhere (members, stack) only register.
class Component {
  public:
    explicit Component(Component* owner);
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Component* Owner() const { return owner_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    // Components owned by this one, in creation order.
    const std::vector<Component*>& Components() const { return components_; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    int ComponentIndex() const;

    // True while the owner's stored values are being applied, until Loaded().
    bool IsLoading() const { return loading_; }

    // Creates a component owned by this one: T(this, args...).
    template <typename T, typename... Args> T* Make(Args&&... args) {
        auto p = std::make_unique<T>(this, std::forward<Args>(args)...);
        T* raw = p.get();
        Adopt(std::move(p));
        return raw;
    }

  protected:
    // Called once after the stored values of the owning form were applied.
    virtual void Loaded();
    // Destroys the owned components (newest first); forms call it before
    // their own parts go away.
    void DestroyComponents();

  private:
    friend class Form;
    void Adopt(std::unique_ptr<Component> child);
    void Remove(Component* child);
    void SetLoading(bool loading) { loading_ = loading; }

    Component* owner_ = nullptr;
    std::string name_;
    int tag_ = 0;
    bool loading_ = false;
    bool destroying_ = false;
    std::vector<Component*> components_;
    std::vector<std::unique_ptr<Component>> owned_;
};

} // namespace ui
