#include "app/ekranlar/modul_kaydi.h"

#include "app/ekranlar/cari/cari_detay_ekrani.h"
#include "app/ekranlar/cari/cari_form_ekrani.h"
#include "app/ekranlar/cari/cari_istemci.h"
#include "app/ekranlar/cari/cari_liste_ekrani.h"
#include "app/ekranlar/cari/cari_sorgusu.h"
#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/ortak/cari_kaynagi.h"
#include "app/ekranlar/rota_satirlari.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

namespace {

using namespace rota_satirlari;

const QString kCari = QStringLiteral("Müşteriler ve Tedarikçiler");

EkranKurucu formKurucu(qint64 id, const QString &tip) {
    return EkranKurucu{[id, tip](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
        return new CariFormEkrani(kapsayici, id, tip, ust);
    }};
}

void rotalar(EkranTablosu &t) {
    t.yol({QStringLiteral("/musteriler")}, [](const RotaParcalari &r) {
        const CariSorgusu sorgu = CariSorgusu::rotadan(r.sorgu);
        return EkranKurucu{[sorgu](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new CariListeEkrani(kapsayici, sorgu, ust);
        }};
    });
    t.yol({QStringLiteral("/musteriler/yeni")},
          [](const RotaParcalari &r) { return formKurucu(0, metin(r, "tip")); });
    t.yol({QStringLiteral("/musteriler/duzenle")}, [](const RotaParcalari &r) {
        // An id that is no whole number reads as 0: the form then opens as a new account.
        return formKurucu(sayi(r, "id"), QString());
    });
    t.yol({QStringLiteral("/musteriler/detay")}, [](const RotaParcalari &r) {
        const qint64 id = sayi(r, "id");
        const QString sekme = metin(r, "sekme");
        return EkranKurucu{[id, sekme](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new CariDetayEkrani(kapsayici, id, sekme, ust);
        }};
    });
}

// The active accounts of both kinds whose name, title or code holds the text, in name order.
QCoro::Task<QList<CariAday>> cariAdaylari(CariIstemci *istemci, QString metin, int enFazla) {
    CariSorgusuDegisikligi d;
    d.tip = QStringLiteral("tumu");
    d.durum = QStringLiteral("aktif");
    d.q = metin;
    d.siralama = QStringLiteral("az");
    d.limit = enFazla;
    d.sayfa = 1;
    const CariSorgusu sorgu = CariSorgusu{}.kopya(d);
    const CariListe liste = co_await istemci->liste(sorgu);
    QList<CariAday> adaylar;
    for (const CariSatiri &s : liste.satirlar)
        adaylar << CariAday{.id = s.id, .ad = s.ad()};
    co_return adaylar;
}

// What other modules look up of the accounts, over the session's account client.
void cariKaynaginiKoy(Kapsayici &oturum) {
    Kapsayici *k = &oturum;
    oturum.koy(std::make_unique<CariKaynagi>(
        [k](QString metin, int enFazla) {
            return cariAdaylari(&cariIstemciProvider(*k), std::move(metin), enFazla);
        },
        [k](QString numara) { return cariIstemciProvider(*k).mukellefSorgu(std::move(numara)); }));
}

} // namespace

ModulKaydi cariKaydi() {
    return {.ad = QStringLiteral("cari"),
            .rotalar = rotalar,
            .basliklar = {{QStringLiteral("/musteriler/detay"), QStringLiteral("Cari Detayı")},
                          {QStringLiteral("/musteriler/duzenle"), QStringLiteral("Cariyi Düzenle")}},
            .oturumHizmetleri = cariKaynaginiKoy};
}

} // namespace tarvix
