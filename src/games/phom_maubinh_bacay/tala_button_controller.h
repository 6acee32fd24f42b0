#pragma once

// The button lives with the card tables, which share it.
#include "table/text_button.h"
