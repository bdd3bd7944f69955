#pragma once

#include <QString>

namespace demodata {

struct Options
{
    QString folder;
    int directionsMegabytes = 4;
    quint64 seed = 1;
};

// Writes a complete data folder for all six programs into options.folder.
bool generate(const Options &options, QString *error);

} // namespace demodata
