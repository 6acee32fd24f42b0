/*
 * Shows the prizes for coins as a grid of pictures with prices, two rows high, where a touch on a
 * prize asks whether to exchange it. Each list reply replaces the gifts and rebuilds the grid,
 * first the columns and then the items in them. Pictures are requested per item and put in when
 * they arrive.
 */
#include "services/exchange/present_controller.h"

#include "app/app_configuration.h"
#include "app/app_info.h"
#include "app/app_utils.h"
#include "net/connection_object.h"
#include "net/requests.h"
#include "platform/engine/scene/node.h"
#include "ui/view.h"
#include "ui/widgets.h"
#include "web/image_cache.h"

namespace key = extparamskey;
using services::exchange::Gift;

namespace {

/// Of the grid.
constexpr size_t rowsPerColumn = 2;

/// Shows the prize's picture at the size that the layout gave, in place of the tinted stand-in.
void showPicture(CustomUIImageView* image, const std::string& url) {
    if (url.empty())
        return;
    const auto arrived = [image](bool ok, const std::string& path) {
        // The view may have left the scene while the picture was loading.
        if (!ok || !image->inScene())
            return;
        const engine::Size size = image->contentSize();
        image->setImage(path, true, false, [image, size] {
            image->setContentSize(size);
            image->setColor(engine::white);
        });
    };
    crosspromotion::loadImage(url, engine::whileAlive(image, arrived), true,
                              app_configuration::__IMAGE_LOCAL_PATH__, true, image);
}

} // namespace

bool PresentController::init() {
    build("xml/nhan_thuong/nhan_thuong.xml");
    ui::onTap(this, "close", [this] { ui::close(this); });
    tabs_.add(this, ui::find(this, "the_cao_button"), "card_collection");
    tabs_.add(this, ui::find(this, "quydinh_button"), "quy_dinh");
    tabs_.choose(prizeTab);
    ui::setText(this, "quy_dinh_text", app_info::__REGULATION_EXCHANGE__);
    ui::find(this, "container")->removeAllChildren();
    return true;
}

void PresentController::on_get_gift_info(const connection_object& reply) {
    std::optional<std::vector<Gift>> offered = services::exchange::offeredGifts(reply);
    if (!offered)
        return;
    gifts_ = std::move(*offered);
    engine::Node* container = ui::find(this, "container");
    container->removeAllChildren();
    // Read by rows: the first row holds the first half of the prizes.
    const size_t columns = (gifts_.size() + rowsPerColumn - 1) / rowsPerColumn;
    // The division rounds up: five prizes give (5 + 1) / 2 = 3 columns. The columns must all exist
    // before the items are handed out.
    for (size_t column = 0; column < columns; ++column)
        container->addChild(ui::buildRow(this, "col"));
    // With three columns, prizes 0, 1 and 2 open the columns and 3 and 4 go beneath 0 and 1.
    // Without prizes there are no columns, but the loop does not run either, so nothing is divided
    // by zero.
    for (size_t n = 0; n < gifts_.size(); ++n)
        addItem(gifts_[n], container->children()[n % columns].get());
    ui::refresh();
}

void PresentController::addItem(const Gift& gift, engine::Node* column) {
    engine::Node* item = ui::buildCopy(this, "item");
    ui::setText(item, "label", app_utils::getSplitMoney(gift.fee));
    showPicture(ui::find<CustomUIImageView>(item, "image"), gift.picture);
    // Captures a copy, because `gift` refers into `gifts_`, which the next reply replaces.
    ui::onTap(this, item, "click", [this, gift] { services::exchange::askToExchange(this, gift); });
    column->addChild(item);
}

void PresentController::on_exchange_gift(const connection_object& reply) {
    namespace exchange = services::exchange;
    if (exchange::takeExchange(reply))
        return exchange::tell(this, exchange::text("SUCCESS"));
    // When the reply does name the coins needed, that amount is told in place of the server's
    // message.
    if (!reply.containsKey(key::__MONEY_NEED__))
        return exchange::tell(this, reply.textOr(key::__MESSAGE__, exchange::text("FAILED")));
    exchange::tell(this, exchange::text("NEED_AT_LEAST") + " " +
                             app_utils::getSplitMoney(reply.getMoney(key::__MONEY_NEED__)));
}
