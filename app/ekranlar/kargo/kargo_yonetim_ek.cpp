/*
 * Draws the store's card and the trial card from JSON the controller holds, and turns clicks back
 * into controller calls. kySiteKarti() hands KyKoliAyari a copy of the store's map, the flags and
 * three callbacks, so that widget checks and sends without knowing the controller. A save goes
 * from the field's text through a check into a map, then through the callback to siteAyariYaz()
 * and the controller's siteYaz(). The store's card is not updated in place but replaced by a new
 * one, so its handlers hold guarded pointers and its coroutines touch no member after a wait. The
 * trial card stays and rereads its result in sonucuGoster().
 */
#include "app/ekranlar/kargo/kargo_yonetim_ek.h"

#include "app/core/tema.h"
#include "app/ekranlar/kargo/kargo_yonetim_denetleyici.h"
#include "app/ekranlar/kargo/kargo_yonetim_koli.h"
#include "app/ekranlar/kargo/kargo_yonetim_parcalari.h"
#include "app/ekranlar/ortak/api_zarf.h"
#include "app/kit/dpx_anahtar.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr Ikon kSite{0xf07a};
constexpr Ikon kHesap{0xf1ec};

QLabel *etiket(const QString &metin, QRgb renk = Tema::Palet::gri700, int piksel = 13,
               QFont::Weight agirlik = QFont::Normal) {
    return kyYazi(metin, renk, piksel, agirlik);
}

// The Enter handler is handed over for a read-only field too, so refusing a save is left to the
// save methods. With an empty onEk the field gets no prefix label.
DpxGirdi *desiAlani(const QString &anahtar, const QString &metin, const QString &onEk, bool acik,
                    std::function<void()> enter) {
    DpxGirdi::Ayar a;
    a.metin = metin;
    a.sayisal = true;
    a.saltOkunur = !acik;
    a.sonEk = etiket(QStringLiteral("desi"), Tema::Palet::gri500, 12);
    if (!onEk.isEmpty())
        a.onEk = etiket(onEk, Tema::Palet::gri500, 12);
    a.enter = std::move(enter);
    auto *g = new DpxGirdi(a);
    g->setObjectName(anahtar);
    g->setFixedWidth(190);
    return g;
}

// sondaki, the widget at the header's end, may be null: a store that is not connected has no
// buttons there, nor has a user without write permission.
DpxKart *kart(const QString &baslik, QWidget *sondaki, QWidget *govde, Ikon simge) {
    auto *b = new DpxKartBasligi(simge, QColor::fromRgba(Tema::birincil), baslik, {}, sondaki);
    return new DpxKart(b, govde, QMargins(0, 0, 0, 12));
}

// The parcel settings' send, for as long as the screen's controller is there.
QCoro::Task<> siteAyariYaz(QPointer<KargoYonetimDenetleyici> d, Json harita) {
    // Both arguments are taken by value, so they live in the coroutine's own frame while the send
    // waits. The pointer is tested just before the send, and the controller is not touched after
    // it.
    if (!d)
        co_return;
    QString yol = QStringLiteral("/kargo-yonetim/site-ayar");
    co_await d->siteYaz(std::move(yol), std::move(harita));
}

} // namespace

// The settings are moved into a_ first, so the body must read a_ and not the emptied parameter.
// Flags and texts are read once, here: new ones need a new widget.
KyKoliAyari::KyKoliAyari(Ayar ayar, QWidget *ust) : QWidget(ust), a_(std::move(ayar)) {
    setObjectName(QStringLiteral("ky-koli"));
    const bool duzenlenir = a_.yazabilir && !a_.mesgul;
    const bool destekli = kyKoliDestekli(a_.ayar);
    const bool acik = kyKoliAcik(a_.ayar);
    auto *dizi = dpxDikeyDuzen(this, 8, {0, 6, 0, 0});
    // The handlers below go through this guarded pointer, which turns null when the widget is
    // destroyed, instead of capturing the widget itself.
    QPointer<KyKoliAyari> ben(this);
    varsayilan_ = desiAlani(QStringLiteral("ky-varsayilan-desi"),
                            kyKoliMetni(azAlan(a_.ayar, "varsayilan_desi")), {}, duzenlenir, [ben] {
                                if (ben)
                                    ben->varsayilanKaydet();
                            });
    auto *varsayilanKaydet = new DpxDugme({.etiket = QStringLiteral("Kaydet")});
    varsayilanKaydet->setObjectName(QStringLiteral("ky-varsayilan-kaydet"));
    varsayilanKaydet->setEnabled(duzenlenir);
    if (duzenlenir)
        varsayilanKaydet->setEylem([ben] {
            if (ben)
                ben->varsayilanKaydet();
        });
    auto *baslik = etiket(QStringLiteral("Desisi girilmemiş ürün"));
    // Captions and desi fields share the width of 190, so the second column starts at the same
    // place in the rows with a caption and in the row of the two limits.
    baslik->setFixedWidth(190);
    dizi->addWidget(kySatir({baslik, varsayilan_, varsayilanKaydet}));

    auto *anahtar = new DpxAnahtar(acik);
    anahtar->setObjectName(QStringLiteral("ky-koli-bol"));
    // Without permission, while busy, or when the store does not support splitting, the switch
    // gets no handler. bol() repeats the three tests because it is public.
    if (duzenlenir && destekli)
        anahtar->setDegisti([ben](bool deger) {
            if (ben)
                ben->bol(deger);
        });
    auto *bolBaslik = etiket(QStringLiteral("Büyük sepeti kolilere böl"));
    bolBaslik->setFixedWidth(190);
    dizi->addWidget(kySatir({bolBaslik, anahtar}));

    const bool limitAcik = duzenlenir && destekli;
    // Enter in a limit field saves only while splitting is on, as the button below exists only
    // then.
    const auto enter = [ben] {
        if (ben && kyKoliAcik(ben->a_.ayar))
            ben->koliKaydet();
    };
    esik_ = desiAlani(QStringLiteral("ky-koli-esik"), kyKoliMetni(azAlan(a_.ayar, "bol_esik")),
                      QStringLiteral("Sepet ≥"), limitAcik, enter);
    max_ = desiAlani(QStringLiteral("ky-koli-max"), kyKoliMetni(azAlan(a_.ayar, "paket_max")),
                     QStringLiteral("Koli en fazla"), limitAcik, enter);
    QList<QWidget *> limitler{esik_, max_};
    // While splitting is off the limits can still be typed, but they have no button of their own:
    // bol(true) checks them and sends them together with the switch.
    if (acik) {
        auto *k = new DpxDugme({.etiket = QStringLiteral("Kaydet")});
        k->setObjectName(QStringLiteral("ky-koli-kaydet"));
        k->setEnabled(duzenlenir);
        if (duzenlenir)
            k->setEylem([ben] {
                if (ben)
                    ben->koliKaydet();
            });
        limitler << k;
    }
    dizi->addWidget(kySatir(limitler));
    dizi->addWidget(etiket(
        destekli ? QStringLiteral("Sepet eşiği aşar ve hiçbir ürün tek başına eşiğe ulaşmazsa kargo "
                                  "kolilere bölünür, her koli ayrı fiyatlanır (ör. 80 desi → 30 + 30 + 20).")
                 : QStringLiteral("Sitenin çekirdeği koli bölmeyi henüz desteklemiyor (çekirdek "
                                  "güncellemesi bekleniyor)."),
        Tema::Palet::gri500, 12));
}

// Sends the default desi alone; limits typed in the other fields are not part of it. The send is
// the last step, since the host may replace this widget while it runs.
QCoro::Task<> KyKoliAyari::varsayilanKaydet() {
    if (!a_.yazabilir || a_.mesgul)
        co_return;
    const QString metin = varsayilan_->metin().trimmed();
    if (const QString h = kyVarsayilanHatasi(metin); !h.isEmpty()) {
        a_.hata(QStringLiteral("Kaydedilemedi"), h);
        co_return;
    }
    // The inner pair begins with a string, so nlohmann reads the braces as a key and its value,
    // giving an object and not an array. The number travels as text.
    Json harita{{"varsayilan_desi", kyKoliGovdeMetni(metin).toStdString()}};
    co_await a_.kaydet(std::move(harita));
}

// The two limits are checked as a pair and sent as a pair, so a fault in one keeps both from being
// sent. The reason is told through the hata callback.
QCoro::Task<> KyKoliAyari::koliKaydet() {
    if (!a_.yazabilir || a_.mesgul)
        co_return;
    const QString esik = esik_->metin().trimmed(), max = max_->metin().trimmed();
    if (const QString h = kyKoliHatasi(esik, max); !h.isEmpty()) {
        a_.hata(QStringLiteral("Kaydedilemedi"), h);
        co_return;
    }
    Json harita{{"bol_esik", kyKoliGovdeMetni(esik).toStdString()},
                {"paket_max", kyKoliGovdeMetni(max).toStdString()}};
    co_await a_.kaydet(std::move(harita));
}

// Goes in the order check, question, send. The limits are copied into locals before the question,
// because the fields may be gone when the answer comes.
QCoro::Task<> KyKoliAyari::bol(bool ac) {
    if (!a_.yazabilir || a_.mesgul || !kyKoliDestekli(a_.ayar))
        co_return;
    const QString esik = esik_->metin().trimmed(), max = max_->metin().trimmed();
    // Only turning on needs valid limits. Turning off skips the check, so empty or wrong text in
    // the fields does not stop it.
    if (ac)
        if (const QString h = kyKoliHatasi(esik, max); !h.isEmpty()) {
            a_.hata(QStringLiteral("Koli bölme açılamadı"), h);
            co_return;
        }
    QString baslik =
        ac ? QStringLiteral("Koli bölme açılsın mı?") : QStringLiteral("Koli bölme kapatılsın mı?");
    QString dugme = ac ? QStringLiteral("Aç") : QStringLiteral("Kapat");
    QString metin =
        ac ? QStringLiteral(
                 "Sepet %1 desiyi aşar ve hiçbir ürün tek başına eşiğe ulaşmazsa kargo en fazla %2 "
                 "desilik kolilere bölünür; her koli ayrı fiyatlanır.")
                 .arg(esik_->metin(), max_->metin())
           : QStringLiteral("Büyük sepetler tek koli olarak fiyatlanır.");
    // The host may rebuild this part while the question is open: its send outlives it.
    const auto kaydet = a_.kaydet;
    const bool evet = co_await a_.onay(std::move(baslik), std::move(dugme), std::move(metin));
    if (!evet)
        co_return;
    // Turning off sends {"bol": "0"} and leaves the limits out, so unsaved text in the fields is
    // not sent with it. Turning on sends three keys, since the question has just named both limits
    // to the user.
    Json harita = ac ? Json{{"bol", "1"},
                            {"bol_esik", kyKoliGovdeMetni(esik).toStdString()},
                            {"paket_max", kyKoliGovdeMetni(max).toStdString()}}
                     : Json{{"bol", "0"}};
    co_await kaydet(std::move(harita));
}

// Gives null while the controller has no document of the store. Otherwise the card comes without a
// parent, and the caller must put it into a layout.
QWidget *kySiteKarti(KargoYonetimDenetleyici &d, QWidget *baglam) {
    if (!d.siteDurumu())
        return nullptr;
    const Json &s = *d.siteDurumu();
    QPointer<QWidget> ben(baglam);
    QPointer<KargoYonetimDenetleyici> dp(&d);
    auto *govde = new QWidget;
    auto *dizi = dpxDikeyDuzen(govde, 8, {16, 12, 16, 14});
    // Only a JSON true counts as connected; null or false leads to the short card without
    // settings.
    if (azAlan(s, "bagli") != true) {
        dizi->addWidget(
            etiket(QStringLiteral("Bağlı e-ticaret sitesi yok; tablo yalnız maliyet hesabında kullanılır."),
                   Tema::Palet::gri500));
        auto *k = kart(QStringLiteral("Site"), nullptr, govde, kSite);
        k->setObjectName(QStringLiteral("ky-site"));
        return k;
    }
    const bool yazabilir = d.yazabilir();
    // Permission decides whether the two buttons exist, acik whether they work. With permission
    // but during a send they are drawn disabled and without a handler, so the header keeps its
    // look.
    const bool acik = yazabilir && !d.mesgul();
    QWidget *sondaki = nullptr;
    if (yazabilir) {
        auto *esitle = new DpxDugme({.etiket = QStringLiteral("Ürün desilerini eşitle")});
        esitle->setObjectName(QStringLiteral("ky-desi-esitle"));
        auto *gonder = new DpxDugme({.etiket = QStringLiteral("Şimdi gönder"), .birincil = true});
        gonder->setObjectName(QStringLiteral("ky-site-gonder"));
        esitle->setEnabled(acik);
        gonder->setEnabled(acik);
        if (acik) {
            esitle->setEylem([dp] {
                if (dp)
                    dp->desiEsitle();
            });
            gonder->setEylem([dp] {
                if (dp)
                    dp->siteYaz(QStringLiteral("/kargo-yonetim/site-gonder"), Json::object());
            });
        }
        sondaki = kySatir({esitle, gonder}, 8);
    }
    dizi->addWidget(etiket(QStringLiteral("%1 kargo sitede · Son: %2 · %3")
                               .arg(azI(azAlan(s, "gonderilecek")))
                               .arg(azTarih(azS(azAlan(s, "son_gonderim"))), azS(azAlan(s, "son_durum")))));
    if (const QString hata = azS(azAlan(s, "hata")); !hata.isEmpty())
        dizi->addWidget(etiket(hata, Tema::hata));
    const Json site = azM(azAlan(s, "site"));
    auto *desi = new DpxAnahtar(azAlan(site, "desi_sistemi") == true);
    desi->setObjectName(QStringLiteral("ky-desi-sistemi"));
    if (acik)
        desi->setDegisti([dp](bool ac) {
            if (dp)
                dp->desiSistemi(ac);
        });
    auto *desiBaslik = etiket(QStringLiteral("Sepette desi sistemi"));
    desiBaslik->setFixedWidth(190);
    dizi->addWidget(kySatir({desiBaslik, desi}));
    // Anything but "haric", an empty text included, is shown as "dahil", so the selector always
    // has one of its two values.
    const QString tur =
        azS(azAlan(s, "fiyat_turu")) == u"haric" ? QStringLiteral("haric") : QStringLiteral("dahil");
    auto *secici = new DpxSecici<QString>(tur,
                                          {{QStringLiteral("dahil"), QStringLiteral("KDV dahil")},
                                           {QStringLiteral("haric"), QStringLiteral("KDV hariç")}},
                                          {});
    secici->setObjectName(QStringLiteral("ky-fiyat-turu"));
    secici->setFixedWidth(190);
    secici->setEnabled(acik);
    if (acik)
        secici->setDegisti([dp](const QString &v) {
            if (dp)
                dp->fiyatTuru(v);
        });
    auto *turBaslik = etiket(QStringLiteral("Sitede fiyat türü"));
    turBaslik->setFixedWidth(190);
    dizi->addWidget(kySatir({turBaslik, secici}));
    KyKoliAyari::Ayar a;
    a.ayar = site;
    a.yazabilir = yazabilir;
    a.mesgul = d.mesgul();
    // A plain lambda that passes its captures by value to a coroutine. Were it a coroutine itself,
    // its captures would have to outlive the send, and they go with the card.
    a.kaydet = [dp](Json harita) {
        return siteAyariYaz(dp, std::move(harita));
    };
    // Messages and questions hang on the host given as baglam, not on the card, so a rebuild of
    // the card does not take them along.
    a.hata = [ben](const QString &b, const QString &m) {
        if (ben)
            dpxHata(ben, b, m);
    };
    a.onay = [ben](QString b, QString dugme, QString m) -> QCoro::Task<bool> {
        DpxOnayAyari o;
        o.metin = std::move(m);
        return dpxOnay(ben, std::move(b), std::move(dugme), std::move(o));
    };
    dizi->addWidget(new KyKoliAyari(std::move(a)));
    auto *k = kart(QStringLiteral("Site: ") + azS(azAlan(s, "url")), sondaki, govde, kSite);
    k->setObjectName(QStringLiteral("ky-site"));
    return k;
}

// The controller is held by reference and by plain pointer, so it must live as long as this card
// can be clicked.
KyDenemeKarti::KyDenemeKarti(KargoYonetimDenetleyici &d, QWidget *ust) : QWidget(ust), d_(d) {
    auto *govde = new QWidget;
    auto *dizi = dpxDikeyDuzen(govde, 8, {16, 12, 16, 14});
    KargoYonetimDenetleyici *dp = &d;
    DpxGirdi::Ayar a;
    a.ipucu = QStringLiteral("Desi");
    a.sayisal = true;
    desi_ = new DpxGirdi(a);
    desi_->setObjectName(QStringLiteral("ky-dene-desi"));
    desi_->setFixedWidth(140);
    DpxGirdi *alan = desi_;
    // Enter and the button make the same call with the text as typed; this card does not check it.
    desi_->setEnter([dp, alan] { dp->dene(alan->metin()); });
    auto *hesapla = new DpxDugme({.etiket = QStringLiteral("Hesapla"), .eylem = [dp, alan] {
                                      dp->dene(alan->metin());
                                  }});
    hesapla->setObjectName(QStringLiteral("ky-dene"));
    dizi->addWidget(kySatir({desi_, hesapla}, 8));
    sonuc_ = etiket(QString());
    sonuc_->setObjectName(QStringLiteral("ky-dene-sonuc"));
    sonuc_->hide();
    dizi->addWidget(sonuc_);
    auto *d2 = dpxDikeyDuzen(this);
    d2->addWidget(kart(QStringLiteral("Fiyat dene"), nullptr, govde, kHesap));
    // Shows at once a result the controller already holds from before this card was built.
    sonucuGoster();
}

// Writes the label anew from the controller's last result, so it can be called any number of
// times. Without a result the label is hidden and takes no room.
void KyDenemeKarti::sonucuGoster() {
    if (!d_.denemeSonucu()) {
        sonuc_->hide();
        return;
    }
    QStringList satirlar;
    for (const Json &s : azL(azAlan(*d_.denemeSonucu(), "sonuclar"))) {
        const Json &t = azAlan(s, "tutar");
        double tutar = t.is_number() ? t.get<double>() : 0;
        // A price may come as text with a decimal comma: "12,50" becomes "12.50" and then 12.5.
        // Text that does not parse, and a value that is neither number nor text, counts as 0.
        if (t.is_string()) {
            bool ok = false;
            const double x = azS(t).trimmed().replace(u',', u'.').toDouble(&ok);
            tutar = ok ? x : 0;
        }
        satirlar << azS(azAlan(s, "ad")) + QStringLiteral(": ") + azPara(tutar);
    }
    // Tested before the carriers that do not take the desi are added, so this sentence can stand
    // above their line.
    if (satirlar.isEmpty())
        satirlar << QStringLiteral("Bu desi için fiyat yok.");
    QStringList tasimayan;
    const Json &t = azAlan(*d_.denemeSonucu(), "tasimayan");
    if (t.is_array())
        for (const Json &x : t)
            tasimayan << azS(x);
    if (!tasimayan.isEmpty())
        satirlar << QStringLiteral("Taşımayan: ") + tasimayan.join(QStringLiteral(", "));
    sonuc_->setText(satirlar.join(u'\n'));
    sonuc_->show();
}

} // namespace tarvix
