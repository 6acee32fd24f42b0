#pragma once

#include "app/controller.h"

/// Drives one tab button of its host's layout. When a tab is chosen, the host tells every tab whether it is
/// the one.
class ActiveButtonController : public Controller {
public:
    static ActiveButtonController* create();

    /// The content of an inactive tab takes on the opacity of the view's child "container".
    virtual void on_active(bool active);
};
