// The product window's stock tab: the stock type, the warehouse product of a direct link, and the
// recipe with its read from the server. Split from kafe_urun_duzenle.cpp, the same window.
#include "app/ekranlar/kafe/kafe_hata.h"
#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_menu_ikonlari.h"
#include "app/ekranlar/kafe/kafe_menu_parcalari.h"
#include "app/ekranlar/kafe/kafe_pencere_parcalari.h"
#include "app/ekranlar/kafe/kafe_urun_duzenle.h"
#include "app/ekranlar/kafe/kit/kf_alanlar.h"
#include "app/ekranlar/kafe/kit/kf_bagli.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_kartlar.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/ortak/urun_kaynagi.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/dpx_otomatik.h"
#include "app/kit/dpx_yazi.h"
#include "app/tarvix_shared/core/api/api_hata_turu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// The warehouse's products, through the session's lookup of products.
QCoro::Task<QList<KafeDepoSonucu>> depodaAra(Kapsayici *oturum, QString metin) {
    // The coroutine owns metin, taken by value, so the text outlives the wait. oturum is only a
    // pointer and has to stay alive until the search answers.
    const QList<UrunAday> adaylar = co_await urunKaynagi(*oturum).ara(std::move(metin), 10);
    QList<KafeDepoSonucu> l;
    for (const UrunAday &u : adaylar)
        l.append({u.id, u.ad, u.birim});
    co_return l;
}

// A search over the warehouse's products (two letters at least, 280 ms after the last key), each
// shown as its name and unit.
DpxOtomatik<KafeDepoSonucu> *depoAramasi(const KafeDepoAra &ara, const QString &metin, const QString &ipucu,
                                         std::function<void(const KafeDepoSonucu &)> secildi) {
    // The field comes back without a parent. Both callers put it into a KfAlan, which goes into
    // the tab's layout.
    return new DpxOtomatik<KafeDepoSonucu>({.metin = metin,
                                            .ipucu = ipucu,
                                            .ara = ara,
                                            .satir =
                                                [](const KafeDepoSonucu &s) {
                                                    return DpxAcSatiri{kafeDepoSatiri(s), {}};
                                                },
                                            .secildi = std::move(secildi),
                                            .enAzUzunluk = 2,
                                            .bekleme = std::chrono::milliseconds(280)});
}

// w at the start of a row of its own in d.
void soldaSatir(QVBoxLayout *d, QWidget *w) {
    // The stretch takes the width w doesn't need. Added straight to the vertical layout, a badge
    // or button could be pulled across the whole tab.
    auto *satir = new QHBoxLayout;
    satir->addWidget(w);
    satir->addStretch(1);
    d->addLayout(satir);
}

QLabel *griSatir(const QString &metin) {
    return kfEtiket(metin, dpxYazi(12.5), KfPalet::soluk);
}

} // namespace

// The returned function keeps a pointer to the session, not a copy, so the session must outlive
// every window that holds the function. The lambda itself is no coroutine: it copies k and the
// text into depodaAra's frame, so a running search doesn't depend on the lambda staying alive.
KafeDepoAra kafeDepoAraProvider(Kapsayici &oturum) {
    Kapsayici *k = &oturum;
    return [k](QString metin) {
        return depodaAra(k, std::move(metin));
    };
}

// A product "Süt" with the unit "lt" reads "Süt · lt"; with an empty unit it is just "Süt", with
// no dangling dot.
QString kafeDepoSatiri(const KafeDepoSonucu &sonuc) {
    return sonuc.birim.isEmpty() ? sonuc.ad : sonuc.ad + QStringLiteral(" · ") + sonuc.birim;
}

// The type is stored first because stokSekmesi picks what to show from form_.stokTipi. Choosing
// another type leaves the linked card and the recipe rows in the form, so switching back shows
// them again.
void KafeUrunDuzenlePenceresi::stokTipiSec(KafeStokTipi tip) {
    form_.stokTipi = tip;
    if (tip == KafeStokTipi::recete)
        receteYukle();
    govdeKur(KafeUrunSekmesi::recete);
    sekmeleriKur();
}

// Starts the read at most once at a time and never again after it succeeded. That matters because
// receteOku appends its rows: a second successful read would list each ingredient twice. A form
// without a product has nothing to read. After a failure receteYuklendi is still false, so the
// retry button gets past this check.
void KafeUrunDuzenlePenceresi::receteYukle() {
    if (!form_.urun || form_.receteYuklendi || form_.receteOkunuyor)
        return;
    // Must be set before receteOku is called. A QCoro task runs at once up to its first real wait,
    // and without a client it even finishes inside the call, clearing this flag and storing the
    // error. Set afterwards, the flag would stay true and block each later try.
    form_.receteOkunuyor = true;
    form_.receteHatasi.reset();
    receteOku(form_.urun->id);
    govdeKur(KafeUrunSekmesi::recete);
}

// Reads the recipe into the form and rebuilds the tab. The window can be destroyed during the
// wait, so after it members are reached only through ben, never through this. Failures end up in
// form_.receteHatasi and aren't thrown on, as receteYukle drops the task and would not see them.
QCoro::Task<> KafeUrunDuzenlePenceresi::receteOku(qint64 urunId) {
    QPointer<KafeUrunDuzenlePenceresi> ben(this);
    KafeIstemci *istemci = ortam_.istemci;
    std::optional<QList<Json>> satirlar;
    std::exception_ptr hata;
    try {
        // A missing client is thrown like a failed request, so both take the same path to the
        // error text below.
        if (!istemci)
            throw KafeHata(QStringLiteral("Sunucuya bağlanılamadı."), std::nullopt, ApiErrorKind::network);
        satirlar = co_await istemci->recete(urunId);
    } catch (...) {
        // Kept rather than handled here, so that the check for a closed window comes before any
        // use of the form, on success and on failure alike.
        hata = std::current_exception();
    }
    if (!ben)
        co_return; // the window closed meanwhile: the answer changes nothing
    // Cleared for both outcomes. Left true, it would keep the tab on the busy line and make
    // receteYukle return early.
    ben->form_.receteOkunuyor = false;
    if (hata) {
        ben->form_.receteHatasi = QStringLiteral("Mevcut reçete okunamadı: ") + kfHataMetni(hata) +
                                  QStringLiteral(" — kaydederseniz reçete değiştirilmez.");
    } else {
        // Without an exception satirlar has been set, so it can be dereferenced. receteDegisti
        // isn't touched: rows that come from the server are no edit by the user.
        for (const Json &s : *satirlar)
            ben->form_.recete << KafeReceteFormSatiri::satirdan(KafeReceteSatiri::json(s));
        ben->form_.receteYuklendi = true;
    }
    ben->govdeKur(KafeUrunSekmesi::recete);
    ben->sekmeleriKur();
}

// Builds the tab anew from form_ on each call, so the widgets hold no state of their own that must
// survive. Handlers write to form_ first and then have the body rebuilt. The widget is returned
// without a parent, for the caller to place.
QWidget *KafeUrunDuzenlePenceresi::stokSekmesi() {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 12);
    // The handlers below hold this guarded pointer. It turns null when the window is destroyed,
    // and they then do nothing.
    QPointer<KafeUrunDuzenlePenceresi> ben(this);
    QList<KfSecenek<KafeStokTipi>> tipler;
    tipler.append({KafeStokTipi::stoksuz, QStringLiteral("Stok takibi yok")});
    tipler.append({KafeStokTipi::direkt, QStringLiteral("Doğrudan stok ürünü")});
    tipler.append({KafeStokTipi::recete, QStringLiteral("Reçeteli")});
    auto *haplar = new KfSecimHaplari<KafeStokTipi>(
        form_.stokTipi, tipler, kfBagli(ben, &KafeUrunDuzenlePenceresi::stokTipiSec),
        QStringLiteral("kafe-urun-stok-tipi"),
        [](const KafeStokTipi &t) -> std::optional<QString> { return kafeStokTipiSunucuAdi(t); });
    d->addWidget(new KfAlan({.baslik = QStringLiteral("Stok takibi"), .alan = haplar}));
    // There is no default on purpose of the enum's three cases: a new stock type needs its own
    // line here as well as a pill above.
    switch (form_.stokTipi) {
    case KafeStokTipi::stoksuz:
        d->addWidget(griSatir(QStringLiteral("Satış stoğu etkilemez (ör. hizmet, servis ücreti).")));
        break;
    case KafeStokTipi::direkt:
        d->addWidget(griSatir(
            QStringLiteral("Adisyon kapanışında satılan adet bağlı Depo ürününden düşer (ör. şişe su).")));
        break;
    case KafeStokTipi::recete:
        d->addWidget(
            griSatir(QStringLiteral("Adisyon kapanışında bileşenler Depo'dan düşer (birim başına miktar).")));
        break;
    }

    if (form_.stokTipi == KafeStokTipi::direkt) {
        // A card id above 0 means that a product is linked. If its name is empty the badge falls
        // back to the id: card 42 shows "#42".
        if (form_.stokKart > 0) {
            auto *rozet =
                new KfRozet({.metin = QStringLiteral("Bağlı stok kartı: ") +
                                      (form_.stokKartAdi.isEmpty() ? QStringLiteral("#%1").arg(form_.stokKart)
                                                                   : form_.stokKartAdi),
                             .ton = kfTonBasari,
                             .simge = menu::kBag});
            rozet->setObjectName(QStringLiteral("kafe-urun-stok-karti"));
            soldaSatir(d, rozet);
        }
        // The pick rebuilds the tab once the field is done with it.
        std::function<void(const KafeDepoSonucu &)> secildi = [ben](const KafeDepoSonucu &s) {
            if (!ben)
                return;
            // Id and name change together, since the badge and the search field's starting text
            // show the name while the id decides whether there is a link.
            ben->form_.stokKart = s.id;
            ben->form_.stokKartAdi = s.ad;
            QMetaObject::invokeMethod(
                ben.data(), kfBagli(ben, &KafeUrunDuzenlePenceresi::govdeKur, KafeUrunSekmesi::recete),
                Qt::QueuedConnection);
        };
        auto *ara = depoAramasi(ortam_.depoAra, form_.stokKartAdi,
                                QStringLiteral("Depo ürünü ara (ad, kod, barkod)…"), std::move(secildi));
        ara->setObjectName(QStringLiteral("kafe-urun-depo-ara"));
        d->addWidget(new KfAlan({.baslik = form_.stokKart > 0 ? QStringLiteral("Başka Depo ürünü seç")
                                                              : QStringLiteral("Depo ürünü"),
                                 .alan = ara}));
    }

    if (form_.stokTipi == KafeStokTipi::recete) {
        // The order of the checks matters. A running read comes first and hides the table, so no
        // row can be edited while the answer is awaited. The table follows, when the recipe was
        // read or when there is no error; the second case lets a new product, which never reads
        // anything, start with an empty recipe. What remains is a failed read, which shows the
        // error and the retry button instead of an empty table that could pass for the real
        // recipe.
        if (form_.receteOkunuyor) {
            auto *cubuk = dpxMesgulCizgisi(4);
            cubuk->setObjectName(QStringLiteral("kafe-recete-okunuyor"));
            d->addWidget(cubuk);
        } else if (form_.receteYuklendi || !form_.receteHatasi) {
            d->addWidget(new KfYazi(QStringLiteral("Bileşenler (1 porsiyon için)"), dpxYazi(14, QFont::Bold),
                                    kfRenk(KfPalet::murekkep)));
            d->addWidget(receteTablosu());
            std::function<void(const KafeDepoSonucu &)> secildi = [ben](const KafeDepoSonucu &s) {
                if (!ben)
                    return;
                // A picked ingredient starts with the amount "1", the product's own unit, no waste
                // and not optional. Amount and waste are kept as text, just as the fields edit
                // them.
                ben->form_.recete << KafeReceteFormSatiri{s.id,    s.ad,      QStringLiteral("1"),
                                                          s.birim, QString(), false};
                ben->form_.receteDegisti = true;
                // Queued for the same reason as the pick of a direct link. The window is the
                // context object, so Qt drops the call if the window is destroyed before it runs.
                QMetaObject::invokeMethod(
                    ben.data(),
                    [ben] {
                        if (!ben)
                            return;
                        ben->govdeKur(KafeUrunSekmesi::recete);
                        ben->sekmeleriKur();
                    },
                    Qt::QueuedConnection);
            };
            auto *ara =
                depoAramasi(ortam_.depoAra, QString(), QStringLiteral("Depo ürünü ara…"), std::move(secildi));
            ara->setObjectName(QStringLiteral("kafe-recete-bilesen-ara"));
            d->addWidget(new KfAlan({.baslik = QStringLiteral("Bileşen ekle"), .alan = ara}));
        } else {
            auto *kutu = kfEtiket(*form_.receteHatasi, dpxYazi(13, QFont::DemiBold), kfTonUyari.on);
            kutu->setObjectName(QStringLiteral("kafe-recete-hatasi"));
            kutu->setContentsMargins(14, 12, 14, 12);
            kutu->setStyleSheet(QStringLiteral("background:%1;border:1px solid %2;border-radius:12px;")
                                    .arg(kfRenk(kfTonUyari.zemin).name(), kfRenk(kfTonUyari.kenar).name()));
            d->addWidget(kutu);
            auto *tekrar = new KfDugme({.etiket = QStringLiteral("Reçeteyi yeniden oku"),
                                        .simge = menu::kYenile,
                                        .eylem = kfBagli(ben, &KafeUrunDuzenlePenceresi::receteYukle),
                                        .tur = KfDugmeTuru::ikincil});
            tekrar->setObjectName(QStringLiteral("kafe-recete-yeniden-oku"));
            soldaSatir(d, tekrar);
        }
    }
    return w;
}

// Draws one row for each entry of form_.recete, tied to it by its index. Typing changes only the
// form; adding, removing or ticking a row also rebuilds the tab.
QWidget *KafeUrunDuzenlePenceresi::receteTablosu() {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 6);
    if (form_.recete.isEmpty()) {
        auto *bos = griSatir(QStringLiteral("Henüz bileşen yok. Aşağıdan Depo ürünü arayıp ekleyin."));
        bos->setContentsMargins(14, 12, 14, 12);
        bos->setStyleSheet(
            QStringLiteral("border:1px dashed %1;border-radius:12px;").arg(kfRenk(KfPalet::cizgi).name()));
        d->addWidget(bos);
        return w;
    }
    // Shared by the heading and the rows so that their columns line up. It needs six widgets: the
    // first stretches, the other five get fixed widths. Those add up to 344, with five gaps of 8
    // making 384, so in a row 700 wide the name gets 316.
    const auto duzen = [](QHBoxLayout *r, QList<QWidget *> h) {
        r->setSpacing(8);
        r->addWidget(h.at(0), 1);
        const int genislikler[] = {96, 80, 80, 44, 44};
        for (int i = 1; i < 6; ++i) {
            h.at(i)->setFixedWidth(genislikler[i - 1]);
            r->addWidget(h.at(i));
        }
    };
    auto *baslik = new QHBoxLayout;
    // The empty last widget stands above the remove buttons; without it the list would be one
    // short of the six that duzen reads.
    duzen(baslik,
          {new KfTabloBaslik(QStringLiteral("BİLEŞEN")), new KfTabloBaslik(QStringLiteral("MİKTAR")),
           new KfTabloBaslik(QStringLiteral("BİRİM")), new KfTabloBaslik(QStringLiteral("FİRE %")),
           new KfTabloBaslik(QStringLiteral("OPS."), Qt::AlignCenter, QStringLiteral("İsteğe bağlı bileşen")),
           new QWidget});
    d->addLayout(baslik);
    QPointer<KafeUrunDuzenlePenceresi> ben(this);
    // s is valid only while the row is being built. The handlers therefore capture the index i and
    // look the entry up again, as the list may have changed by then.
    for (qsizetype i = 0; i < form_.recete.size(); ++i) {
        const KafeReceteFormSatiri &s = form_.recete.at(i);
        // Makes the handler for one text column, chosen by a member pointer: in row 2,
        // yaz(&KafeReceteFormSatiri::miktar) writes to recete[2].miktar. The text is stored as
        // typed, without parsing. The tab isn't rebuilt here, as that would replace the field in
        // the middle of typing.
        const auto yaz = [ben, i](QString KafeReceteFormSatiri::*alan) {
            return [ben, i, alan](const QString &m) {
                // A handler whose row no longer exists is ignored instead of indexing past the end
                // of the list.
                if (!ben || i >= ben->form_.recete.size())
                    return;
                ben->form_.recete[i].*alan = m;
                ben->form_.receteDegisti = true;
            };
        };
        auto *ad = new KfYazi(s.ad.isEmpty() ? QStringLiteral("#%1").arg(s.stokKartId) : s.ad,
                              dpxYazi(13, QFont::Bold), kfRenk(KfPalet::murekkep));
        auto *miktar =
            new KfGirdi({.metin = s.miktar, .sayisal = true, .degisti = yaz(&KafeReceteFormSatiri::miktar)});
        miktar->setObjectName(QStringLiteral("kafe-recete-miktar-%1").arg(s.stokKartId));
        auto *birim = new KfGirdi({.metin = s.birim,
                                   .ipucu = QStringLiteral("Birim"),
                                   .degisti = yaz(&KafeReceteFormSatiri::birim)});
        auto *fire = new KfGirdi({.metin = s.fire,
                                  .ipucu = QStringLiteral("0"),
                                  .sayisal = true,
                                  .degisti = yaz(&KafeReceteFormSatiri::fire)});
        auto *ops = new KfOnayKutusu({.deger = s.opsiyonel, .degisti = [ben, i](bool v) {
                                          if (!ben || i >= ben->form_.recete.size())
                                              return;
                                          ben->form_.recete[i].opsiyonel = v;
                                          ben->form_.receteDegisti = true;
                                          ben->govdeKur(KafeUrunSekmesi::recete);
                                      }});
        ops->setToolTip(QStringLiteral("İsteğe bağlı bileşen"));
        // Removing a row shifts the ones after it: of rows 0, 1 and 2, taking out 1 turns the old
        // 2 into 1, while its widgets still hold index 2. The rebuild gives the rows fresh
        // indexes. sekmeleriKur follows, as it does when an ingredient is added.
        auto *kaldir =
            new KfIkonDugme({.simge = menu::kCop, .ipucu = QStringLiteral("Kaldır"), .eylem = [ben, i] {
                                 if (!ben || i >= ben->form_.recete.size())
                                     return;
                                 ben->form_.recete.removeAt(i);
                                 ben->form_.receteDegisti = true;
                                 ben->govdeKur(KafeUrunSekmesi::recete);
                                 ben->sekmeleriKur();
                             }});
        // Named by position, unlike the amount field, which is named by its stock card id; the
        // name of a given ingredient's button thus changes when an earlier row goes.
        kaldir->setObjectName(QStringLiteral("kafe-recete-kaldir-%1").arg(i));
        auto *satir = new QHBoxLayout;
        duzen(satir, {ad, miktar, birim, fire, ops, kaldir});
        d->addLayout(satir);
    }
    return w;
}

} // namespace tarvix
