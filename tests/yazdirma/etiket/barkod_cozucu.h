#pragma once

#include <QImage>
#include <QStringList>

namespace tarvix::test {

// The Code 128 symbol ZXing reads across the rows, then the one it reads down the columns.
QStringList code128Coz(const QImage &resim);

} // namespace tarvix::test
