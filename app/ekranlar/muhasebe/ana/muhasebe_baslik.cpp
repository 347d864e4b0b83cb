/*
 * Builds the accounting header by preparing the settings that the DpxModulBaslik constructor
 * takes, with the refresh button appended to the caller's own buttons. yerlestir lets a screen
 * swap its header in place.
 */
#include "app/ekranlar/muhasebe/ana/muhasebe_baslik.h"

#include "app/ekranlar/muhasebe/tasiyici/rp_tasiyici.h"
#include "app/ekranlar/ortak/modul_basligi_ayari.h"
#include "app/kit/dpx_dugme.h"

#include <QVBoxLayout>

namespace tarvix {

namespace {

DpxModulBaslik::Ayar ayar(Kapsayici &oturum, const QString &aktif, const QString &alt,
                          QList<QWidget *> eylemler) {
    // The button's action runs long after this call, so it keeps a pointer to the container, which
    // must outlive the button.
    Kapsayici *k = &oturum;
    auto *yenile = new DpxDugme({.etiket = QStringLiteral("Yenile"),
                                 .simge = Ikon{0xf2f1},
                                 .eylem = [k] { rpTazele(*k); },
                                 .ipucu = QStringLiteral("Verileri yenile (F5)")});
    yenile->setObjectName(QStringLiteral("mhYenile"));
    eylemler.append(yenile);
    return modulBaslikAyari(oturum, Ikon{0xf53d}, QStringLiteral("Muhasebe & Finans"), alt,
                            MuhasebeBaslik::sekmeler(), aktif, std::move(eylemler));
}

} // namespace

MuhasebeBaslik::MuhasebeBaslik(Kapsayici &oturum, const QString &aktifSekme, const QString &altBaslik,
                               QList<QWidget *> eylemler, QWidget *ust)
    : DpxModulBaslik(ayar(oturum, aktifSekme, altBaslik, std::move(eylemler)), ust) {
    setObjectName(QStringLiteral("muhasebeBaslik"));
}

// A screen marks its tab by passing the key as aktifSekme: the accounting home passes "ozet".
// Labels hold Turkish letters and are read as UTF-8, while keys and routes are read as Latin-1 and
// should stay ASCII.
QList<DpxSekme> MuhasebeBaslik::sekmeler() {
    const auto s = [](const char *anahtar, const char *etiket, const char *rota) {
        return DpxSekme{.etiket = QString::fromUtf8(etiket),
                        .anahtar = QString::fromLatin1(anahtar),
                        .hedef = QString::fromLatin1(rota)};
    };
    return {s("ozet", "Genel", "/muhasebe"), s("beyanname", "Beyannameler", "/muhasebe/beyannameler"),
            s("devir", "Vergi Açılış / Devir", "/muhasebe/vergiler/acilis-devir"),
            s("takvim", "Muhasebe Takvimi", "/takvim?event_type=payment"),
            s("raporlar", "Raporlar", "/raporlar")};
}

void MuhasebeBaslik::yerlestir(QVBoxLayout *dizi, QWidget *&baslik, MuhasebeBaslik *yeni) {
    // A non-null baslik must already stand in dizi, since replaceWidget looks it up there.
    if (baslik) {
        // The old header's layout item is handed back to be deleted.
        delete dizi->replaceWidget(baslik, yeni);
        // Deletion waits for the event loop, so a handler still running inside the old header can
        // finish.
        baslik->deleteLater();
    } else {
        dizi->insertWidget(0, yeni);
    }
    baslik = yeni;
}

} // namespace tarvix
