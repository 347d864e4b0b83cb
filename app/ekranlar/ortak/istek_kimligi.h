#pragma once

#include <QString>
#include <QStringView>

namespace tarvix {

// A request id of a write that the server recognises when it comes again: the prefix ("fat-"), the
// time in milliseconds in base 36, "-" and 12 base-36 characters from the system's secure
// generator. Modules keep one while the input of a write stays unchanged.
QString istekKimligi(QStringView onek);

} // namespace tarvix
