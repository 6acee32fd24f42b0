#pragma once

#include "net/connection_object.h"
#include "platform/kit/value.h"

/// A reply's parameters as the controllers read them. Null values are left out.
connection_object convertSMFObject(const kit::Object& object);
connection_array convertSMFArray(const kit::Array& array);

/// A request's parameters as they are sent. Nested objects and mixed arrays are left out.
kit::Object toKitObject(const connection_object& params);
