#pragma once

#include "platform/device/java.h"

#include <string>
#include <utility>
#include <vector>

namespace device {

/// How a desktop answers each method of the Java side. What only a phone can do (analytics, SMS) is written
/// to the log as "name(argument, argument)"; a Facebook login reports failure, and a picture is chosen in
/// the chooser of `pictures.h`.
std::vector<std::pair<java::Method, java::Implementation>> desktopServices();

/// A desktop has no installed package to ask for its name, so it reports the one that it is given here.
void setPackageName(std::string name);

} // namespace device
