#pragma once

#include "Registry.h"
#include "RegistryHive.h"

#include <QString>
#include <functional>

// Where the hives live and how they are read and replaced. The current
// user's hive is in the user's configuration folder ($XDG_CONFIG_HOME, by
// default ~/.config), the machine's in the machine-wide one (the first
// entry of $XDG_CONFIG_DIRS, by default /etc/xdg); each in a folder of its
// own, so nothing else of those places is ever touched.
namespace RegistryStore {

// "HKEY_CURRENT_USER" or "HKEY_LOCAL_MACHINE"; empty for any other root.
QString rootName(HKEY root);
// The hive file of a root; empty for a root that has none.
QString hiveFilePath(HKEY root);

// The hive as stored; an empty one when its file does not exist yet.
// Raises ERegistryException when the file cannot be read or parsed.
RegistryHive load(HKEY root);

// Reads the hive, lets change alter it and replaces the file at once, all
// under a lock shared with every other process, so concurrent writers lose
// nothing. Raises ERegistryException, leaving the file as it was, when it
// cannot be parsed or written.
void update(HKEY root, const std::function<void(RegistryHive &)> &change);

} // namespace RegistryStore
