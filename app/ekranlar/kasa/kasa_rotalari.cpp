/*
 * Maps a route to a creator for its screen; no widget is built until that creator is called. The
 * sale screen stands on its own, while the other paths take their title and icon from kSayfalar
 * and their body from the chain of path tests, and both are wrapped in a KasaModulSayfasi. The
 * history and day-end pages defined at the end are such bodies, and they follow permission,
 * settings and session changes by signal.
 */
#include "app/ekranlar/kasa/kasa_rotalari.h"

#include "app/ekranlar/hazirlanan_ekran.h"
#include "app/ekranlar/kasa/firma_ayar/kasa_firma_ayar_sayfalari.h"
#include "app/ekranlar/kasa/gecmis/kasa_gecmis_gorunumu.h"
#include "app/ekranlar/kasa/gunsonu/kasa_gun_sonu_gorunumu.h"
#include "app/ekranlar/kasa/iade/kasa_iade_penceresi.h"
#include "app/ekranlar/kasa/istatistik/kasa_istatistik_gorunumu.h"
#include "app/ekranlar/kasa/kasa_ayar_notifier.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_modul_sayfasi.h"
#include "app/ekranlar/kasa/kasa_satis_ekrani.h"
#include "app/ekranlar/kasa/kasa_yetki.h"
#include "app/ekranlar/kasa/urun_yonetimi/kasa_favori_gorunumu.h"
#include "app/ekranlar/kasa/urun_yonetimi/kasa_urun_yonetimi_gorunumu.h"
#include "app/kit/dpx_duzen.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QVBoxLayout>

namespace tarvix {

namespace {

const QString kModul = QStringLiteral("Zelpa Market");

// The view of a later issue, for now its stand-in.
QWidget *yerTutucu(Kapsayici &k, const QString &rota, const QString &tur, EkranArgumanlari argumanlar,
                   QWidget *ust) {
    return new HazirlananEkran(k, rota, tur, kModul, std::move(argumanlar), ust);
}

// One row per back-office path. The path is plain ASCII and compared as Latin-1, while the titles
// hold Turkish letters and must be read as UTF-8.
struct Sayfa {
    const char *yol;
    const char *baslik;
    const char *altBaslik;
    Ikon ikon;
    const char *gorunum; // the later view's type; null for the wrappers below
};

// Font Awesome: receipt, calendar-check, boxes-stacked, star, chart-line, barcode.
const Sayfa kSayfalar[] = {
    {"/kasa-satis/history",
     "Satış geçmişi",
     "Zelpa Market fişleri · yeniden yazdır · iade",
     {0xF543},
     nullptr},
    {"/kasa-satis/day-end",
     "Gün sonu",
     "Zelpa Market günlük özet · nakit sayımı ve kapanış",
     {0xF274},
     nullptr},
    {"/kasa-satis/urun-yonetimi",
     "Kasa ürün yönetimi",
     "Satışa açma, kasa fiyatı, stok, barkod ve hızlı ürün",
     {0xF468},
     "KasaUrunYonetimiGorunumu"},
    {"/kasa-satis/favori-yonetimi",
     "Favori ürünler",
     "Satış ekranındaki favori listesi",
     {0xF005},
     "KasaFavoriGorunumu"},
    {"/kasa-satis/yonetici-istatistik",
     "Zelpa Market istatistik",
     "Ciro, kullanıcı performansı ve en çok satanlar",
     {0xF201},
     "KasaIstatistikGorunumu"},
    {"/kasa-satis/ayarlar/barkod",
     "Barkod stil ayarları",
     "Etiket ölçüleri, yazı boyutu ve logo",
     {0xF02A},
     "KasaBarkodAyarGorunumu"},
    {"/kasa-satis/ayarlar/fis",
     "Kasa fiş ayarları",
     "Fiş görünümü, kağıt, logo ve QR",
     {0xF543},
     "KasaFisAyarGorunumu"},
};

} // namespace

// The creators capture copies of what they need, because they may run after the route object is
// gone. An unknown path gives an empty creator, which the caller has to test for.
EkranKurucu kasaEkraniUret(const RotaParcalari &rota) {
    if (rota.yol == u"/kasa-satis")
        return {[](Kapsayici &k, QWidget *ust) -> QWidget * {
            return new KasaSatisEkrani(k, false, ust);
        }};
    for (const Sayfa &s : kSayfalar) {
        if (rota.yol != QLatin1String(s.yol))
            continue;
        const QString yol = QString::fromLatin1(s.yol);
        const QString metin = rota.metin.isEmpty() ? rota.yol : rota.metin;
        KasaModulSayfasi::GovdeKurucu govde;
        if (yol == u"/kasa-satis/history") {
            // Without a q parameter this is empty, and the history opens with no search text.
            const QString q = rota.sorgu.value(QStringLiteral("q"));
            govde = [q](Kapsayici &k, QWidget *ust) -> QWidget * {
                return new KasaGecmisRotaSayfasi(k, q, ust);
            };
        } else if (yol == u"/kasa-satis/day-end") {
            govde = [](Kapsayici &k, QWidget *ust) -> QWidget * {
                return new KasaGunSonuSayfasi(k, ust);
            };
        } else if (yol == u"/kasa-satis/urun-yonetimi") {
            govde = [](Kapsayici &k, QWidget *ust) -> QWidget * {
                return new KasaUrunYonetimiGorunumu(k, ust);
            };
        } else if (yol == u"/kasa-satis/favori-yonetimi") {
            govde = [](Kapsayici &k, QWidget *ust) -> QWidget * {
                return new KasaFavoriGorunumu(k, ust);
            };
        } else if (KasaModulSayfasi::GovdeKurucu ayar = kasaFirmaAyarGovdesi(yol)) {
            // kasaFirmaAyarGovdesi answers for the settings paths it knows; an empty answer lets
            // the chain go on to the next test.
            govde = std::move(ayar);
        } else if (yol == u"/kasa-satis/yonetici-istatistik") {
            govde = [](Kapsayici &k, QWidget *ust) -> QWidget * {
                return new KasaIstatistikGorunumu(k, ust);
            };
        } else {
            // Only rows without a branch of their own get here. The two rows with a null gorunum
            // are caught by the first two tests, so the name is set in this place.
            const QString tur = QString::fromLatin1(s.gorunum);
            govde = [metin, tur](Kapsayici &k, QWidget *ust) {
                return yerTutucu(k, metin, tur, {}, ust);
            };
        }
        const QString baslik = QString::fromUtf8(s.baslik);
        const QString altBaslik = QString::fromUtf8(s.altBaslik);
        const Ikon ikon = s.ikon;
        return {[baslik, altBaslik, ikon, govde](Kapsayici &k, QWidget *ust) -> QWidget * {
            return new KasaModulSayfasi(k, baslik, altBaslik, ikon, govde, ust);
        }};
    }
    return {};
}

KasaGecmisRotaSayfasi::KasaGecmisRotaSayfasi(Kapsayici &kapsayici, QString q, QWidget *ust)
    : QWidget(ust), q_(std::move(q)) {
    auto *dizi = dpxDikeyDuzen(this);
    // The action keeps a reference to the container, which therefore has to outlive this page.
    KasaIadeBaslat iadeEt = [this, &kapsayici](KasaFisDetayi detay) {
        ksIadeAcFisle(this, kapsayici, std::move(detay));
    };
    dizi->addWidget(new KasaGecmisGorunumu(kapsayici, std::move(iadeEt), q_, this));
    KasaYetkiNotifier &yetki = kasaYetkiProvider(kapsayici);
    // Run once by hand as well as on the signal, because the signal reports only later changes.
    // Either right is enough: a user who may sell but not refund still gets the return action.
    const auto uygula = [this](const KasaYetki &y) {
        iadeEylemiVar_ = y.iade || y.satis;
    };
    connect(&yetki, &KasaYetkiNotifier::degisti, this, uygula);
    uygula(yetki.deger());
}

KasaGunSonuSayfasi::KasaGunSonuSayfasi(Kapsayici &kapsayici, QWidget *ust)
    : QWidget(ust), kapsayici_(kapsayici) {
    dizi_ = dpxDikeyDuzen(this);
    // The till id depends on both sources: the session gives the company, and the settings give
    // the till chosen for that company. A change in either one calls kur, which does nothing when
    // the id stays the same.
    connect(&kasaAyarProvider(kapsayici_), &KasaAyarNotifier::degisti, this, [this] { kur(); });
    connect(&kasaOturumProvider(kapsayici_), &KasaOturumNotifier::degisti, this, [this] { kur(); });
    kur();
}

// kasaId_ starts at -1, so the first call builds a view even when no till is chosen and the id is
// 0.
void KasaGunSonuSayfasi::kur() {
    const qint64 firma = kasaOturumProvider(kapsayici_).deger().firma;
    const qint64 kasa = kasaAyarProvider(kapsayici_).deger().kasaId(firma);
    if (kasa == kasaId_)
        return;
    kasaId_ = kasa;
    // A new view for another till, so nothing of the last one's state carries over.
    delete gorunum_;
    // Deleting the old view also took it out of the layout, so the new one is again the only
    // entry.
    gorunum_ = new KasaGunSonuGorunumu(kapsayici_, kasa, QString(), this);
    gorunum_->setObjectName(QStringLiteral("gunsonu-%1").arg(kasa));
    dizi_->addWidget(gorunum_);
}

} // namespace tarvix
