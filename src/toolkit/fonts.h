#pragma once
// Fonts named in the layouts ("MS Sans Serif", "Times New Roman", "Courier") resolve to their
// metric twins where the originals are missing, so texts keep the widths the layouts expect.
#include <QFont>
#include <QString>

namespace toolkit {

QFont designFont(const QString& family, double points);

} // namespace toolkit
