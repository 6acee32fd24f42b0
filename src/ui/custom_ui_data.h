#pragma once

#include "platform/engine/core/object.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

/// What every widget of a layout carries: the attributes that the reader does not know itself, the objects
/// that live as long as the widget, and its weights.
class CustomUIData {
public:
    static constexpr float noWeight = -1;

    virtual ~CustomUIData() = default;

    /// A value that is already stored stays.
    void setCustomAttribute(std::string_view name, std::string_view value);
    /// Room for so many more, whose names and values take so many bytes together, so that an element with
    /// dozens of them does not grow the list at each.
    void reserveCustomAttributes(size_t more, size_t bytes) {
        attributes_.reserve(attributes_.size() + more);
        text_.reserve(text_.size() + bytes);
    }
    /// Throws `std::out_of_range` for a missing name; `ui::attribute` does not.
    std::shared_ptr<const std::string> getCustomAttribute(std::string_view name) const;
    bool hasCustomAttribute(std::string_view name) const { return findAttribute(name).has_value(); }

    /// Holds the object, once.
    void addCustomUIData(engine::Object* object);
    /// In the order attached; on the root of a view, its parser comes first.
    const std::vector<engine::Ptr<engine::Object>>& getCustomUIData() const { return attached_; }

    /// The widget's share of its parent's weight sum.
    float getWeight() const { return weight_; }
    void setWeight(float weight) { weight_ = weight; }
    float getWeightSum() const { return weightSum_; }
    void setWeightSum(float sum) { weightSum_ = sum; }

private:
    /// Where a name and, right after it, its value lie in `text_`.
    struct Attribute {
        std::uint32_t start;
        std::uint32_t nameSize;
        std::uint32_t valueSize;
    };

    std::optional<std::string_view> findAttribute(std::string_view name) const;

    std::vector<engine::Ptr<engine::Object>> attached_;
    /// A plain list, since a table's cards store thousands and read few. Of two with one name the first
    /// counts. The names and values share one string, so that a widget with dozens of them is made and let
    /// go without a string of its own for each.
    std::vector<Attribute> attributes_;
    std::string text_;
    float weight_ = noWeight;
    float weightSum_ = noWeight;
};

/// How a widget takes the node of a child element: as a child, a list item or a page.
class CustomUIInterface {
public:
    virtual void attach_node(engine::Node* node) = 0;

protected:
    ~CustomUIInterface() = default;
};
