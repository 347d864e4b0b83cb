#include "dpx_renk.h"

#include "app/core/tema.h"

namespace tarvix {

namespace {

struct TonBilgisi {
    const char *ad;
    QRgb acik;
    QRgb koyu;
};

constexpr TonBilgisi kTonlar[] = {
    {"mavi", Tema::Palet::mavi50, Tema::Palet::mavi600},
    {"amber", Tema::Palet::turuncu50, Tema::Palet::amber600},
    {"kirmizi", Tema::Palet::kirmizi50, Tema::Palet::kirmizi600},
    {"yesil", Tema::Palet::yesil50, Tema::Palet::yesil700},
    {"mor", Tema::Palet::mor50, Tema::Palet::mor700},
    {"camgobegi", Tema::Palet::camgobegi50, Tema::Palet::camgobegi700},
    {"gri", Tema::Palet::gri50, Tema::Palet::gri500},
};

const TonBilgisi &bilgi(DpxRenk::Ton ton) {
    return kTonlar[static_cast<int>(ton)];
}

} // namespace

QColor DpxRenk::acik() const {
    return QColor::fromRgba(bilgi(ton_).acik);
}
QColor DpxRenk::koyu() const {
    return QColor::fromRgba(bilgi(ton_).koyu);
}
QString DpxRenk::ad() const {
    return QString::fromLatin1(bilgi(ton_).ad);
}
QString DpxRenk::toString() const {
    return QStringLiteral("DpxRenk.") + ad();
}

} // namespace tarvix
