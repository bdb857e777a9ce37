// The drives that the file chooser offers: "/" and the mounted removable volumes. A drive is named
// by its root, a folder's path that ends in a separator.
#pragma once

#include <string>
#include <vector>

std::vector<std::string> driveroots(); // "/" comes first

// The name of the root's folder (empty for "/"), or "<not ready>".
std::string drivevolumelabel(const std::string& root);

bool driveremovable(const std::string& root);
bool drivemediaready(const std::string& root);
