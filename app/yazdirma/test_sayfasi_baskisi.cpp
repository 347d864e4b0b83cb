#include "app/yazdirma/etiket/etiket_cizici.h"
#include "app/yazdirma/windows_yazici.h"

namespace tarvix {

QCoro::Task<> WindowsYazici::testSayfasi(QString yazici, double yukseklikMm, double genislikMm) {
    const QString ad = yazici.trimmed();
    // yaziciDpi refuses a blank name with the gateway's own text before anything is drawn.
    const int dpi = co_await yaziciDpi(ad);
    QList<QImage> sayfa;
    sayfa << co_await EtiketCizici::testSayfasi(dpi, ad, yukseklikMm, genislikMm);
    const QString belgeAdi = QStringLiteral("Tarvix test sayfası");
    // Handed over whole: the image goes with the print call's frame, also when printing fails.
    co_await yazdir(ad, std::move(sayfa), belgeAdi, yukseklikMm, genislikMm, 1);
}

} // namespace tarvix
