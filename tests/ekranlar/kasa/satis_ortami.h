/*
 * Builds a sale controller with its dependencies replaced by local fakes, so that a test can drive
 * it and read back what it did. The constructor scripts the server's default replies, and baslat()
 * then creates the controller from bagimliliklar() and sorular() and attaches the fake view. When
 * the controller asks something, the matching callback records the question in a list and takes
 * the next answer from a queue. An empty queue answers as a cancelled dialog would, so answers
 * must be queued before the action that needs them. The lists and counters are not cleared between
 * steps.
 */
#pragma once

// A sale screen's controller against the scripted server, with a hand-moved clock, recorded
// toasts and sounds, scripted dialog answers and a stand-in for the widgets.

#include "app/ekranlar/kasa/cekirdek/kasa_dosya_depo.h"
#include "app/ekranlar/kasa/kasa_ayar_notifier.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_satis_denetleyici.h"
#include "app/ekranlar/kasa/kasa_satis_gorunumu.h"
#include "app/ekranlar/kasa/kasa_yerel.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/bekle.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/ekranlar/kasa/elle_saat.h"

#include <QKeyEvent>
#include <QQueue>
#include <QStringList>
#include <QtTest>

namespace tarvix::test {

// A price of 0 leaves fiyat_tanimli false while satisa_acik stays true; the weighted flag alone
// chooses the category, not the unit.
inline Json satisUrunu(qint64 id, const char *ad, const char *barkod, double fiyat,
                       const char *birim = "Adet", bool tartili = false) {
    return {{"id", id},
            {"title", ad},
            {"barcode", barkod},
            {"price", fiyat},
            {"fiyat_tanimli", fiyat > 0},
            {"unit", birim},
            {"weighted", tartili},
            {"satisa_acik", true},
            {"kategori", tartili ? "Manav" : "Market"}};
}

// The products of the scripted catalogue.
inline Json satisUrunleri() {
    Json l = Json::array();
    l.push_back(satisUrunu(1, "Ekmek", "8690000000017", 10));
    l.push_back(satisUrunu(2, "Süt 1 L", "8690000000024", 30));
    // Shares its barcode with product 4, so this code alone cannot settle on one product.
    l.push_back(satisUrunu(3, "Çay Siyah", "8690000000031", 80));
    l.push_back(satisUrunu(4, "Çay Yeşil", "8690000000031", 90));
    l.push_back(satisUrunu(5, "Domates", "2000005", 40, "kg", true));
    l.push_back(satisUrunu(6, "Etiketli Peynir", "2712345000000", 300, "kg", true));
    l.push_back(satisUrunu(7, "Lokum", "8690000000079", 0));
    return l;
}

// Tests set the fields to describe the screen, and the controller's calls change them in turn.
// Focusing the reader takes focus from the other field, but odagiBirak() gives it to nobody, so
// both flags can be false.
class SahteGorunum final : public KasaSatisGorunumu {
public:
    bool gorunur() const override { return gorunurMu; }
    bool ustteBaskaSeyVar() const override { return ustte; }
    bool okuyucuOdakta() const override { return okuyucuOdak; }
    bool okuyucuYerlesik() const override { return true; }
    bool baskaMetinAlaniOdakta() const override { return baskaAlan; }
    bool icinde(const QObject *) const override { return true; }
    bool geriSayfaVar() const override { return geriSayfa; }
    void okuyucuyaOdaklan(bool) override {
        okuyucuOdak = true;
        baskaAlan = false;
        ++odaklanma;
    }
    // Clearing ustte makes the next ustteBaskaSeyVar() answer false, as if the closing had worked.
    void usttekileriKapat() override {
        ++kapatma;
        ustte = false;
    }
    void odagiBirak() override { okuyucuOdak = false; }
    void tamEkranKopyasiAc() override { ++kopya; }
    void sayfayiKapat() override { ++sayfaKapatma; }

    bool gorunurMu = true, ustte = false, okuyucuOdak = false, baskaAlan = false, geriSayfa = false;
    int odaklanma = 0, kapatma = 0, kopya = 0, sayfaKapatma = 0;
};

// Members are built in declaration order, and later ones need earlier ones: the server's address
// goes into auth, its client into istemci, and depo through yerel into ayar. Keep this order when
// adding a member.
struct SatisOrtami {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    KasaIstemci istemci{*auth.client};
    KasaDosyaDepo depo{KasaDosyaDepo::varsayilanKlasor()};
    KasaYerel yerel{depo};
    KasaAyarNotifier ayar{yerel};
    // The controller receives this same object, so moving it here moves the controller's time too.
    std::shared_ptr<ElleSaat> saat = std::make_shared<ElleSaat>();
    SahteGorunum gorunum;

    QStringList bildirimler; // "title|second line"
    QList<KasaSes> sesler;
    // A queued nullopt and an empty queue both mean the question was cancelled.
    QQueue<std::optional<double>> sayiCevaplari;
    QList<KasaSayiSorusu> sayiSorulari;
    QQueue<bool> onayCevaplari;
    QList<KasaOnaySorusu> onaySorulari;
    QQueue<int> secimCevaplari; // index; -1 closes
    QList<QPair<QStringList, QString>> secimSorulari;
    int odemeAcilisi = 0;
    QList<double> odemeToplamlari;
    // What the payment window does once open, given the amount due; none: it closes at once.
    std::function<QCoro::Task<std::optional<QString>>(double toplam)> odemePenceresi;
    QList<QPair<KasaOnaySorusu, QStringList>> uyariKutulari;
    QQueue<std::optional<KasaBekleyenSecimi>> bekleyenCevaplari;
    QList<QList<KasaBekleyenSepet>> bekleyenPencereleri;
    // The receipts printed, and the failure the printer reports, if any.
    QList<KasaFis> basilanlar;
    std::optional<QString> baskiHatasi;
    int cikis = 0;
    // Declared last so that it is destroyed first, while the members its pointers and callbacks
    // refer to still exist.
    std::unique_ptr<KasaSatisDenetleyici> d;

    // User 7 here is the same user that bagimliliklar(), dosya() and dosyaYaz() use. With an empty
    // urunler, baslat() cannot succeed, since it waits for at least one product.
    explicit SatisOrtami(bool pin = true, Json urunler = satisUrunleri()) {
        const Json baslangic{{"kullanici", {{"id", 7}, {"pin_tanimli", pin}}}};
        sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/kasa/baslangic"), 200, true, QString(),
                           baslangic);
        sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/kasa/urunler"), 200, true, QString(),
                           Json{{"urunler", urunler}, {"surum", "1"}, {"tam", true}});
        sunucu.zarfYanitla("POST", QStringLiteral("/api/mobile/kasa/scan"), 404, false,
                           QStringLiteral("Ürün bulunamadı."), Json{{"code", "URUN_YOK"}});
        sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/kasa/islem"), 200, true, QString(),
                           Json{{"durum", "yok"}});
    }

    // The callbacks capture this, so the object must stay at its address as long as the controller
    // lives.
    KasaSatisSorulari sorular() {
        KasaSatisSorulari s;
        // The third argument is not recorded. A toast without a second line still ends in the
        // separator, as in "title|".
        s.bildirim = [this](QString b, QString a, bool) {
            bildirimler << b + QLatin1Char('|') + a;
        };
        s.ses = [this](KasaSes k) {
            sesler << k;
        };
        s.sayiSor = [this](KasaSayiSorusu soru) -> QCoro::Task<std::optional<double>> {
            sayiSorulari << soru;
            const std::optional<double> c = sayiCevaplari.isEmpty() ? std::nullopt : sayiCevaplari.dequeue();
            return hazir(c);
        };
        s.onay = [this](KasaOnaySorusu soru) -> QCoro::Task<bool> {
            onaySorulari << soru;
            // The emptiness check must come first, because dequeue() needs a non-empty queue; with
            // none queued the answer is no.
            return hazir(!onayCevaplari.isEmpty() && onayCevaplari.dequeue());
        };
        s.urunSec = [this](QList<KasaUrun> adaylar, QString kod) -> QCoro::Task<std::optional<KasaUrun>> {
            QStringList adlar;
            for (const KasaUrun &u : adaylar)
                adlar << u.ad;
            secimSorulari << qMakePair(adlar, kod);
            // The index counts within the candidates offered: for Çay Siyah and Çay Yeşil, a
            // queued 1 picks Çay Yeşil. It must be below their number, as at() requires.
            const int i = secimCevaplari.isEmpty() ? -1 : secimCevaplari.dequeue();
            return hazir(i < 0 ? std::nullopt : std::optional<KasaUrun>(adaylar.at(i)));
        };
        s.odemePenceresi = [this](double toplam) -> QCoro::Task<std::optional<QString>> {
            ++odemeAcilisi;
            odemeToplamlari << toplam;
            // This names the test's own function, not the callback being set. The opening and its
            // total are already recorded, whichever way the window then behaves.
            if (odemePenceresi)
                return odemePenceresi(toplam);
            return hazir(std::optional<QString>());
        };
        s.uyariKutusu = [this](KasaOnaySorusu soru, QStringList maddeler) -> QCoro::Task<> {
            uyariKutulari << qMakePair(soru, maddeler);
            return bos();
        };
        s.bekleyenler =
            [this](QList<KasaBekleyenSepet> liste) -> QCoro::Task<std::optional<KasaBekleyenSecimi>> {
            bekleyenPencereleri << liste;
            return hazir(bekleyenCevaplari.isEmpty() ? std::nullopt : bekleyenCevaplari.dequeue());
        };
        s.cikisYap = [this]() -> QCoro::Task<> {
            ++cikis;
            return bos();
        };
        return s;
    }

    // The value is taken by copy into the coroutine's frame. QCoro tasks start at once and this
    // one never suspends, so the answer is ready when the caller awaits it.
    template <class T> static QCoro::Task<T> hazir(T deger) { co_return deger; }
    static QCoro::Task<> bos() { co_return; }

    KasaSatisDenetleyici::Bagimliliklar bagimliliklar() {
        KasaSatisDenetleyici::Bagimliliklar b;
        b.firma = 1;
        b.kullanici = 7;
        b.kasiyerAdi = QStringLiteral("Kasiyer");
        b.yerel = &yerel;
        b.istemci = &istemci;
        b.ayar = &ayar;
        b.saat = saat;
        b.akisAyari = KsAkisAyari{.gecikme = std::chrono::milliseconds(10), .otomatikTekrar = 0};
        b.yazdir = [this](KasaFis fis) -> QCoro::Task<KsBaskiSonucu> {
            // Recorded before the outcome is known, so basilanlar counts failed attempts too.
            // baskiHatasi is read at each call and can be changed between prints.
            basilanlar << fis;
            return hazir(KsBaskiSonucu{.hata = baskiHatasi, .uyari = std::nullopt});
        };
        return b;
    }

    // Starts the controller and waits until its session is read and its products are in.
    bool baslat(bool tamEkran = false) {
        // Calling this again replaces the controller but keeps the server, the files and the
        // recordings, much like reopening the screen. The new controller is constructed before the
        // old one is destroyed.
        d = std::make_unique<KasaSatisDenetleyici>(bagimliliklar(), sorular(), tamEkran);
        d->gorunumAyarla(&gorunum);
        d->baslat();
        // Gives false after 5 seconds, so the result needs checking.
        return QTest::qWaitFor(
            [this] { return d->oturumYuklendi() && d->onbellek()->adet() > 0 && d->onbellek()->baslangic(); },
            5000);
    }

    // Types the text one change at a time, adim ms apart on the controller's clock.
    void yaz(const QString &metin, int adim = 10) {
        // Continues from the text already in the reader. From an empty field, yaz("869") sends
        // "8", "86" and "869" at 10, 20 and 30 ms. The text is read only once, so a controller
        // that empties the field midway gets the earlier characters back with the next one. The
        // clock does not move after the last character.
        QString s = d->okuyucu();
        for (const QChar c : metin) {
            saat->ilerle(adim);
            s += c;
            d->araDegisti(s);
        }
    }

    // The session file as it is on disk.
    KasaOturumVerisi dosya() { return bekle(yerel.oturumOku(1, 7)); }
    // For a controller to start from this session, write it before baslat().
    void dosyaYaz(const KasaOturumVerisi &o) { bekle(yerel.oturumYaz(1, 7, o)); }

    // A product's sale line quantity, 0 when none.
    double miktar(qint64 urunId) const {
        // Adds up every line of the product, so lines of 1 and 2 give 3.
        double m = 0;
        for (const KasaSepetSatiri &s : d->sepet().satirlar)
            if (s.urun.id == urunId)
                m += s.miktar;
        return m;
    }
};

} // namespace tarvix::test
