#pragma once

// The widgets that the tags of a layout file make.
#include "ui/widgets/edit_box.h"
#include "ui/widgets/image_view.h"
#include "ui/widgets/layout.h"
#include "ui/widgets/lists.h"
#include "ui/widgets/rich_text.h"
#include "ui/widgets/spine.h"
