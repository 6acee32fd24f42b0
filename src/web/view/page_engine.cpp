/*
 * Finds the function that makes the page engine on the first call and keeps its answer, even null,
 * for all later ones.
 */
#include "platform/engine/system/lazy_library.h"
#include "web/view/page.h"

namespace web {

PageEngine* pageEngine() {
    static PageEngine* const engine = [] {
        using Maker = PageEngine* (*)();
        auto* make = reinterpret_cast<Maker>(engine::findInOwnModule(pageModule, pageEngineFunction));
        return make ? make() : nullptr;
    }();
    return engine;
}

} // namespace web
