#pragma once

#include <QString>

namespace mrk {

// The folder the save dialog of an export opens in: always an absolute path to a folder
// that is there, so that the suggested name can be taken as it is.
class ExportFolder
{
public:
    // The remembered folder (of the last export, in this run or an earlier one) when it is
    // still a folder, else the desktop's documents folder when there is one, else the home
    // folder.
    static QString chosen(const QString &remembered);
};

} // namespace mrk
