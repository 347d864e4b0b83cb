/*
 * Describes the warehouse module to the program: its routes, its product search in the palette,
 * and the product lookup that other modules use. depoKaydi() hands these out as callbacks, and the
 * work happens when the caller runs them with a route table, a session or a shell. Route callbacks
 * run in two steps, first reading the address and then, given a session and a parent, building the
 * screen. The searches fetch cards through the session's warehouse clients and reshape them into
 * the rows or candidates their callers expect.
 */
#include "app/ekranlar/modul_kaydi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include "app/ekranlar/depo/aktarim/depo_aktarim_ekrani.h"
#include "app/ekranlar/depo/depo_hareketler_ekrani.h"
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/doviz/depo_doviz_ekrani.h"
#include "app/ekranlar/depo/doviz_sorgusu.h"
#include "app/ekranlar/depo/fiyat/depo_fiyat_ekrani.h"
#include "app/ekranlar/depo/hareket_sorgusu.h"
#include "app/ekranlar/depo/panel/depo_detay_ekrani.h"
#include "app/ekranlar/depo/panel/depo_paneli_ekrani.h"
#include "app/ekranlar/depo/sayim/depo_sayim_ekrani.h"
#include "app/ekranlar/depo/sayim_sorgusu.h"
#include "app/ekranlar/depo/transfer/depo_transfer_ekrani.h"
#include "app/ekranlar/depo/urun_karti_penceresi.h"
#include "app/ekranlar/depo/urun_kayit/yeni_urun_penceresi.h"
#include "app/ekranlar/depo/urun_sorgusu.h"
#include "app/ekranlar/depo/urunler/depo_urun_istemci.h"
#include "app/ekranlar/depo/urunler/depo_urunler_ekrani.h"
#include "app/ekranlar/depo/zimmet/depo_zimmet_ekrani.h"
#include "app/ekranlar/depo/zimmet_sorgusu.h"
#include "app/ekranlar/ekran_tablosu.h"
#include "app/ekranlar/ortak/urun_kaynagi.h"
#include "app/ekranlar/rota_satirlari.h"
#include "app/kit/dpx_sayi.h"

namespace tarvix {

namespace {

using namespace rota_satirlari;

const QString kDepo = QStringLiteral("Stok & Depo Yönetimi");

// The product list's "Yeni Ürün" is the new-product wizard.
QCoro::Task<std::optional<qint64>> yeniUrunAc(QWidget *baglam, Kapsayici &oturum, QStringList kategoriler,
                                              QStringList markalar, std::function<void()> belirsiz) {
    // Gives the wizard the list's categories and brands as suggestions and passes on its callback
    // for a save with an open outcome. The wizard's task is returned as it is, so its optional id
    // reaches the product list unchanged.
    YeniUrunSecenekleri secenekler{.oneriler = {std::move(kategoriler), std::move(markalar)},
                                   .belirsiz = std::move(belirsiz)};
    return yeniUrunPenceresi(baglam, oturum, std::move(secenekler));
}

// The outer lambda of each route reads the parameters while the RotaParcalari reference is valid;
// the inner one holds them by value, because it may run after that reference is gone. New routes
// should keep this split and not capture r. The screens get ust as their Qt parent.
void rotalar(EkranTablosu &t) {
    t.yol({QStringLiteral("/depo")}, [](const RotaParcalari &) {
        return EkranKurucu{[](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new DepoPaneliEkrani(kapsayici, ust);
        }};
    });
    t.yol({QStringLiteral("/depo/detay")}, [](const RotaParcalari &r) {
        // The capture is evaluated when the route is read, not when the screen is built, so the
        // inner lambda carries only the number.
        return EkranKurucu{[id = sayi(r, "id")](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new DepoDetayEkrani(kapsayici, id, ust);
        }};
    });
    t.yol({QStringLiteral("/depo/urunler")}, [](const RotaParcalari &r) {
        const UrunSorgusu s = UrunSorgusu::rotadan(r.sorgu);
        return EkranKurucu{[s](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            // The list screen receives the wizard as a function and so needs no knowledge of which
            // window opens for a new product.
            return new DepoUrunlerEkrani(kapsayici, s, &yeniUrunAc, ust);
        }};
    });
    t.yol({QStringLiteral("/depo/doviz")}, [](const RotaParcalari &r) {
        const DovizSorgusu s = DovizSorgusu::rotadan(r.sorgu);
        return EkranKurucu{[s](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new DepoDovizEkrani(kapsayici, s, ust);
        }};
    });
    t.yol({QStringLiteral("/depo/fiyat-anlasmalari")}, [](const RotaParcalari &r) {
        return EkranKurucu{[m = sayi(r, "marka_id")](Kapsayici &k, QWidget *ust) -> QWidget * {
            return new DepoFiyatEkrani(k, m, ust);
        }};
    });
    t.yol({QStringLiteral("/depo/sayim")}, [](const RotaParcalari &r) {
        const SayimSorgusu s = SayimSorgusu::rotadan(r.sorgu);
        return EkranKurucu{[s](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new DepoSayimEkrani(kapsayici, s, ust);
        }};
    });
    t.yol({QStringLiteral("/depo/zimmet")}, [](const RotaParcalari &r) {
        const ZimmetSorgusu s = ZimmetSorgusu::rotadan(r.sorgu);
        return EkranKurucu{[s](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new DepoZimmetEkrani(kapsayici, s, ust);
        }};
    });
    t.yol({QStringLiteral("/depo/transfer")}, [](const RotaParcalari &r) {
        return EkranKurucu{
            [id = sayi(r, "id"), durum = metin(r, "durum")](Kapsayici &k, QWidget *ust) -> QWidget * {
                return new DepoTransferEkrani(k, id, durum, ust);
            }};
    });
    // Two addresses share one screen. It opens here with false and 0, while "/depo/aktarim/ice"
    // below passes true and the number from the address.
    t.yol({QStringLiteral("/depo/aktarim"), QStringLiteral("/depo/xml-guncelle")}, [](const RotaParcalari &) {
        return EkranKurucu{[](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new DepoAktarimEkrani(kapsayici, false, 0, ust);
        }};
    });
    t.yol({QStringLiteral("/depo/aktarim/ice")}, [](const RotaParcalari &r) {
        const qint64 is = sayi(r, "is");
        return EkranKurucu{[is](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new DepoAktarimEkrani(kapsayici, true, is, ust);
        }};
    });
    t.yol({QStringLiteral("/depo/hareketler")}, [](const RotaParcalari &r) {
        const HareketSorgusu s = HareketSorgusu::rotadan(r.sorgu);
        return EkranKurucu{[s](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new DepoHareketlerEkrani(kapsayici, s, ust);
        }};
    });
}

// The palette's product rows: code, barcode when it differs, the quantity on hand and a
// passive card's mark.
QCoro::Task<QList<PaletSatiri>> urunAra(Kapsayici &oturum, QString q) {
    // q is a by-value parameter and kartlar a local, so both live in the coroutine's frame through
    // the wait. oturum is only a reference, and the caller must keep the session alive until the
    // call is made.
    const QList<DepoKarti> kartlar = co_await depoIstemciProvider(oturum).kartAra(q);
    QList<PaletSatiri> satirlar;
    for (const DepoKarti &kart : kartlar) {
        QStringList parcalar;
        if (!kart.kod.isEmpty())
            parcalar << kart.kod;
        // A card whose code and barcode are both "A1" shows "A1" once; one without a code still
        // shows its barcode.
        if (!kart.barkod.isEmpty() && kart.barkod != kart.kod)
            parcalar << kart.barkod;
        // trimmed() removes the space left at the end when the card has no unit. The stock part is
        // added even for a quantity of 0, so the second line is never empty.
        parcalar << (QStringLiteral("Stok: ") + dpxSay(kart.mevcutMiktar) + u' ' + kart.birim).trimmed();
        if (kart.pasif)
            parcalar << QStringLiteral("Pasif");
        satirlar.append({.baslik = kart.ad,
                         .altBaslik = parcalar.join(QStringLiteral(" · ")),
                         .gorsel = kart.gorsel,
                         .id = kart.id});
    }
    co_return satirlar;
}

PaletKaynagi urunKaynagi() {
    return {.grup = QStringLiteral("ÜRÜNLER"),
            .enFazla = 8,
            .ara = urunAra,
            .ac = [](Kapsayici &oturum, QWidget *pencere, qint64 id) {
                urunKartiPenceresi(pencere, oturum, id);
            }};
}

// The product cards other modules pick: a first page of the product list for the text.
QCoro::Task<QList<UrunAday>> urunAdaylari(DepoUrunIstemci *istemci, QString metin, int enFazla) {
    // Only the text, the page and the page size are set; the other fields keep UrunSorgusu's
    // defaults. The caller's limit becomes the page size, so asking for 20 candidates requests one
    // page of 20 and no second page.
    UrunSorgusu sorgu;
    sorgu.q = std::move(metin);
    sorgu.sayfa = 1;
    sorgu.adet = enFazla;
    // sorgu is a local of this coroutine and stays alive during the wait, even if urunler keeps a
    // reference to it. istemci is not touched after the wait.
    const UrunListesi liste = co_await istemci->urunler(sorgu);
    QList<UrunAday> adaylar;
    for (const UrunSatiri &u : liste.items)
        adaylar << UrunAday{.id = u.id,
                            .ad = u.ad,
                            .kod = u.kod,
                            .barkod = u.barkod,
                            .birim = u.birim,
                            .stok = u.mevcutMiktar};
    co_return adaylar;
}

// What other modules look up of the products, and the product card they open, over the
// session's warehouse clients.
void urunKaynaginiKoy(Kapsayici &oturum) {
    // The lambdas keep the session's address, not a copy. The UrunKaynagi is handed to that same
    // session, so it must not be kept or called after the session has ended.
    Kapsayici *k = &oturum;
    oturum.koy(std::make_unique<UrunKaynagi>(
        [k](QString metin, int enFazla) {
            // The client is asked for at each search, so registering the service does not itself
            // call for one.
            return urunAdaylari(&depoUrunIstemciProvider(*k), std::move(metin), enFazla);
        },
        [k](QWidget *baglam, qint64 kartId) { return urunKartiPenceresi(baglam, *k, kartId); }));
}

} // namespace

// Returning this record opens nothing and sends no request. The three service callbacks differ in
// what they need: rotalar a route table, oturumHizmetleri a session, and kabukHizmetleri both a
// session and the shell object.
ModulKaydi depoKaydi() {
    return {
        .ad = QStringLiteral("depo"),
        .rotalar = rotalar,
        .oturumHizmetleri = urunKaynaginiKoy,
        // Openers that hold only a widget (the barcode station) find the session of the card
        // through the shell.
        .kabukHizmetleri = [](Kapsayici &oturum, QObject *kabuk) { urunKartiOturumunuBagla(kabuk, oturum); },
        .paletKaynaklari = {urunKaynagi()}};
}

} // namespace tarvix
