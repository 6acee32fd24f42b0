/*
 * Rebuilds a container as a grid of in-app products: empty column nodes go in first, then the
 * items are dealt across them in turn, each wired to pass its product's id on.
 */
#include "services/payment/product_grid.h"

#include "platform/engine/scene/node.h"
#include "services/payment/iap_controller.h"

namespace services::payment {
namespace {

constexpr size_t columns = 3;

} // namespace

void fillProductGrid(Controller* owner, engine::Node* container, const ProductGridTemplates& templates,
                     std::function<void(const std::string& productId)> buy) {
    container->removeAllChildren();
    for (size_t column = 0; column < columns; ++column) {
        engine::Node* built = ui::buildRow(templates.from, templates.column);
        container->addChild(built);
        // Clears what the column's template brings along, so that products are all it holds.
        built->removeAllChildren();
    }
    const auto& products = IAPController::getInstance()->getProducts();
    for (size_t n = 0; n < products.size(); ++n) {
        engine::Node* item = ui::buildCopy(templates.from, templates.item);
        // Four products put indexes 0 and 3 in column 0, 1 in column 1 and 2 in column 2.
        container->children()[n % columns]->addChild(item);
        ui::setText(item, "label", products[n]->label);
        ui::onTap(owner, item, "onclick", [buy, id = products[n]->id] { buy(id); });
    }
}

} // namespace services::payment
