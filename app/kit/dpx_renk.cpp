#include "dpx_renk.h"

namespace tarvix {

namespace {

struct TonBilgisi {
    const char *ad;
    QRgb acik;
    QRgb koyu;
};

constexpr TonBilgisi kTonlar[] = {
    {"mavi", 0xFFEFF6FF, 0xFF2563EB},    {"amber", 0xFFFFF7ED, 0xFFD97706},
    {"kirmizi", 0xFFFEF2F2, 0xFFDC2626}, {"yesil", 0xFFF0FDF4, 0xFF15803D},
    {"mor", 0xFFF5F3FF, 0xFF6D28D9},     {"camgobegi", 0xFFF0FDFA, 0xFF0F766E},
    {"gri", 0xFFF8FAFC, 0xFF64748B},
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
