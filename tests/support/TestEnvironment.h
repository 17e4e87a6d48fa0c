#pragma once

#include <QByteArray>
#include <QtGlobal>

// What every test and every program a test starts runs in, set before the
// application object reads it: the store and data folders in the build tree,
// never the user's, and the C locale in UTF-8 with no language list, so that
// the window speaks its source language whatever the machine's locale.
// (Set here rather than as CTest properties: the discovered tests receive only
// the first variable of such a list.)
inline void useTestEnvironment()
{
    const QByteArray home = AISSET_TEST_HOME;
    qputenv("XDG_CONFIG_HOME", home + "/config");
    qputenv("XDG_DATA_HOME", home + "/data");
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
}
