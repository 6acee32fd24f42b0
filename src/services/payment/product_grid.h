#pragma once

#include "ui/view.h"

#include <functional>
#include <string>

class Controller;

namespace engine {
class Node;
}

namespace services::payment {

/// The templates of a grid of products: a column, and an item with the text "label" and a touch delegate
/// "onclick" of its own.
struct ProductGridTemplates {
    ui::View from;
    const char* column;
    const char* item;
};

/// Empties `container` and lays the in-app products out in it in three columns, the n-th in column n mod 3,
/// each labelled with its price and coins; a tap on one hands its id to `buy`. The grid has its three
/// columns, empty, while the server has sent no products. The taps stop with `owner`.
void fillProductGrid(Controller* owner, engine::Node* container, const ProductGridTemplates& templates,
                     std::function<void(const std::string& productId)> buy);

} // namespace services::payment
