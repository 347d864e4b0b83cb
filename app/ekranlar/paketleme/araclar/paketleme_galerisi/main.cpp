// The packing station's gallery: the confirmation, the problem reason, the cancelled and the
// returning order screens, each notice style, the gift and abroad strips with a frame of each
// animation, the settings dialog with and without the write right, and the upload queue window
// (empty, with parts, and a row of every state), the station's empty state and package card, and
// the archive's video player (opening, playing at 1.5×, paused, an older .webm recording that will
// not open, an address that plays only here), each at 1100×700 and 1400×860
// ("paketleme_<view>_<W>x<H>.png").
//
//   paketleme_galerisi --png-klasoru DIR
#include "app/core/tema.h"
#include "app/ekranlar/paketleme/aktif_paket_karti.h"
#include "app/ekranlar/paketleme/ayar_penceresi.h"
#include "app/ekranlar/paketleme/kuyruk_penceresi.h"
#include "app/ekranlar/paketleme/paket_video_oynatici.h"
#include "app/ekranlar/paketleme/video_oynatici_denetleyici.h"
#include "app/ekranlar/paketleme/video_oynatma.h"
#include "app/ekranlar/paketleme/paketleme_istemci.h"
#include "app/ekranlar/paketleme/pk_bildirim.h"
#include "app/ekranlar/paketleme/pk_diyaloglar.h"
#include "app/ekranlar/paketleme/pk_iptal_ekrani.h"
#include "app/ekranlar/paketleme/pk_klasor.h"
#include "app/ekranlar/paketleme/pk_uyarilar.h"
#include "app/ekranlar/paketleme/video_yukleyici.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_duzen.h"
#include "tests/destek/auth_ortami.h"
#include "tests/destek/betikli_sunucu.h"
#include "tests/destek/gecici_veri_klasoru.h"
#include "tests/destek/galeri.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLinearGradient>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>
#include <qcoro/qcorotimer.h>

#include <cstdio>
#include <functional>

using namespace tarvix;
using namespace tarvix::test;

namespace {

// Callers drop the task returned here. A QCoro task starts at once and runs on without its handle,
// so a dialog opened through this stays up after the drawing callback returns, and its answer is
// thrown away. The inner task is taken by value so that it lives in this coroutine's frame until
// it ends.
template <class T> QCoro::Task<> beklemeden(QCoro::Task<T> t) {
    co_await t;
}

// The flag picks one of two exclusive states: true sets iptal with its label and warning, false
// sets iade with the others. All other fields are equal, so the screens drawn from it differ by
// state alone. The lines vary on purpose of layout: two units with every text, a long title
// without a sku, and a sku alone.
PaketlemeSiparis siparis(bool iptal) {
    PaketlemeSiparis s;
    s.pazaryeri = QStringLiteral("trendyol");
    s.siparisNo = QStringLiteral("10045873");
    s.alici = QStringLiteral("Ayşe Yılmaz");
    s.kargoFirma = QStringLiteral("Yurtiçi Kargo");
    s.kargoTakip = QStringLiteral("YK7301458820");
    s.siparisTarih = QStringLiteral("2026-12-24 16:42:10");
    s.durum.iptal = iptal;
    s.durum.iade = !iptal;
    s.durum.etiket = iptal ? QStringLiteral("İptal Edildi") : QStringLiteral("İade Talebi");
    s.durum.uyari = iptal ? QStringLiteral("Müşteri siparişi kargoya verilmeden önce iptal etti.")
                          : QStringLiteral("Alıcı iade talebi açtı; ürünü gönderme.");
    s.kalemler = {
        PaketlemeKalem{.baslik = QStringLiteral("Seramik Kupa 350 ml — Lacivert"),
                       .barkod = QStringLiteral("8691234567012"),
                       .sku = QStringLiteral("KUPA-350-LC"),
                       .adet = 2},
        PaketlemeKalem{.baslik = QStringLiteral("Bambu Servis Tahtası, büyük boy, el yapımı, doğal yağ "
                                                "ile cilalanmış"),
                       .barkod = QStringLiteral("8691234567029")},
        PaketlemeKalem{.sku = QStringLiteral("HEDIYE-KUTU")}};
    return s;
}

// Declaration order is construction order, and it matters: the server must exist before auth asks
// for its url, auth before the client built on it, and the temporary folder before the station
// settings whose file lies in it. Destruction runs in reverse.
struct Ortam {
    GeciciVeriKlasoru gecici;
    BetikliSunucu sunucu;
    AuthOrtami auth{sunucu.url(QStringLiteral("/api/mobile"))};
    PaketlemeIstemci istemci{*auth.client};
    IstasyonAyariNotifier istasyon{QDir(gecici.yol()).filePath(QStringLiteral("istasyon.json"))};
};

// Holds the output directory and one running result for all views: tamam() turns false with the
// first view that fails and stays so.
class Galeri {
public:
    explicit Galeri(QString klasor) : klasor_(std::move(klasor)) {}

    // Draws the view at both sizes: hazirla puts what it shows into the window.
    void ciz(const QString &ad, const std::function<void(QWidget &)> &hazirla, int beklemeMs = 350) {
        // The drawing stands left of &&: with tamam_ first, one failed view would short-circuit
        // the expression and the views after it would not be drawn.
        tamam_ = ikiBoyuttaCiz(klasor_, QStringLiteral("paketleme"), ad, hazirla, beklemeMs,
                               [](QWidget &pencere) {
                                   // Views leave their dialogs open, each with a coroutine waiting
                                   // for an answer. Closing the layers with an empty result and
                                   // then running events for 30 ms gives those coroutines the
                                   // chance to finish while the window still exists.
                                   for (auto *k : pencere.findChildren<DpxDiyalogKatmani *>())
                                       k->kapat({});
                                   olayBekle(30);
                               }) &&
                 tamam_;
    }
    bool tamam() const { return tamam_; }

private:
    QString klasor_;
    bool tamam_ = true;
};

// The backdrop of the two animation views. The box is as wide as the window less 80 px, at most
// 620: a 1100 px window leaves 1020, so both gallery sizes get 620. It is a child of the window
// and goes with it.
QWidget *seritler(QWidget &pencere) {
    auto *kart = new QWidget(&pencere);
    kart->setGeometry(40, 120, std::min(620, pencere.width() - 80), 220);
    auto *d = new QVBoxLayout(kart);
    d->setSpacing(10);
    d->addWidget(yurtDisiSerit(QStringLiteral("Almanya"), kart));
    d->addWidget(hediyePaketiSerit(kart));
    d->addStretch(1);
    kart->show();
    for (auto *s : kart->findChildren<PkUyariSeridi *>())
        s->degerAyarla(0.6);
    return kart;
}

// A playback that opens at once (or never, or after a while) and shows a frame of made colours.
class GaleriOynatmasi : public VideoOynatma {
public:
    GaleriOynatmasi(bool acilir, bool bekler) : acilir_(acilir), bekler_(bekler) {}
    // The waiting case is tested first, so bekler wins over acilir. It sleeps an hour, far longer
    // than a view is kept, which leaves hazir false and the player still opening. With acilir
    // false the exception is the failure the player has to show. Otherwise all values are there at
    // once: 23 s of 74 s, about 31 % of the way.
    QCoro::Task<> hazirla() override {
        if (bekler_)
            co_await QCoro::sleepFor(std::chrono::hours(1));
        if (!acilir_)
            throw std::runtime_error("açılamadı");
        d_.hazir = true;
        d_.oran = 16.0 / 9.0;
        d_.sureMs = 74000;
        d_.konumMs = 23000;
    }
    // Playing only flips the flag; konumMs stays where it is, so a playing view shows the same
    // position however long the drawing takes.
    void oynat() override { d_.oynuyor = true; }
    void duraklat() override { d_.oynuyor = false; }
    void konumaGit(qint64 ms) override { d_.konumMs = ms; }
    void hizAyarla(double) override {}
    OynatmaDegeri deger() const override { return d_; }
    // The listener is not kept: nothing here reports a change, and a new state is seen only by
    // reading deger().
    void dinle(std::function<void()>) override {}
    QWidget *gorunum(QWidget *ust) override {
        auto *kare = new QLabel(ust);
        QLinearGradient g(0, 0, 1, 1);
        // In object mode the gradient's 0 to 1 coordinates span the widget, so the colours run
        // corner to corner at any size. In logical coordinates the whole blend would sit in the
        // first pixel.
        g.setCoordinateMode(QGradient::ObjectMode);
        g.setColorAt(0, QColor(0x3B82F6));
        g.setColorAt(1, QColor(0xF59E0B));
        QPalette palet;
        palet.setBrush(QPalette::Window, g);
        kare->setPalette(palet);
        // Without this Qt does not fill a child widget with its palette's window brush, and the
        // gradient would not be seen.
        kare->setAutoFillBackground(true);
        return kare;
    }

private:
    bool acilir_, bekler_;
    OynatmaDegeri d_;
};

QCoro::Task<std::optional<QString>> galeriTokeni() {
    co_return QStringLiteral("galeri");
}

// The flags are read when olustur runs and copied into the playback, so they have to be set before
// that; a later change leaves an existing playback as it was. The address is ignored.
class GaleriTesisi : public VideoOynatmaTesisi {
public:
    bool acilir = true, bekler = false;
    std::unique_ptr<VideoOynatma> olustur(const QUrl &) override {
        return std::make_unique<GaleriOynatmasi>(acilir, bekler);
    }
};

} // namespace

int main(int argc, char **argv) {
    return ekranliGaleriCalistir(argc, argv, [&](QApplication &, const QString &verilen) {
        const QString klasor = QDir(verilen).absolutePath();
        Ortam o;
        Galeri g(klasor);

        g.ciz(QStringLiteral("onay"), [](QWidget &p) {
            beklemeden(pkOnay(&p, QStringLiteral("Paket beklemeye alınsın mı?"),
                              {.metin = QStringLiteral("Kayıt durur ve paket sorunlu olarak işaretlenir."),
                               .onayEtiketi = QStringLiteral("Beklemeye al"),
                               .tehlike = true}));
        });
        g.ciz(QStringLiteral("sorun_nedeni"), [](QWidget &p) { beklemeden(sorunNedeniSor(&p)); });
        g.ciz(QStringLiteral("iptal"),
              [](QWidget &p) { beklemeden(iptalEkraniGoster(&p, siparis(true), nullptr)); });
        g.ciz(QStringLiteral("iade"),
              [](QWidget &p) { beklemeden(iptalEkraniGoster(&p, siparis(false), nullptr)); });
        const std::pair<const char *, BildirimStili> stiller[] = {{"basari", BildirimStili::basari},
                                                                  {"uyari", BildirimStili::uyari},
                                                                  {"hata", BildirimStili::hata},
                                                                  {"bilgi", BildirimStili::bilgi}};
        for (const auto &[ad, stil] : stiller)
            g.ciz(QStringLiteral("bildirim_") + QLatin1String(ad), [stil](QWidget &p) {
                pkBildir(&p, QStringLiteral("Paket tamamlandı"),
                         QStringLiteral("Trendyol · #10045873 · 3 ürün, 1 dk 12 sn"), stil, 60000);
            });
        g.ciz(QStringLiteral("konfeti"), [](QWidget &p) {
            seritler(p);
            // The layer may be null, and then only the strips are drawn. Otherwise the animation
            // is put at 45 % of its course, a frame from its middle instead of its first.
            if (PkAnimasyonKatmani *k = hediyeKonfetiGoster(&p, false, 11))
                k->ilerlemeAyarla(0.45);
        });
        g.ciz(QStringLiteral("ucus"), [](QWidget &p) {
            seritler(p);
            if (PkAnimasyonKatmani *k = yurtDisiUcusGoster(&p, QStringLiteral("Almanya"), false))
                k->ilerlemeAyarla(0.5);
        });

        PaketlemeOzet ozet;
        ozet.ayarlar.kameraKayit = true;
        // LL makes the product 64-bit from the first factor on: 13 GiB is 13,958,643,712 bytes,
        // more than a 32-bit int holds.
        ozet.sinirlar.kullanimBayt = 13LL * 1024 * 1024 * 1024;
        IstasyonAyari ist = o.istasyon.ayar();
        ist.kalite = VideoKalitesi::p1080;
        // The key is the same text as the first camera in the dialog's list below, so that one has
        // a saved setting and the second has none. ist is a copy; the change counts only once
        // ayarla gets it.
        ist.kameralar.insert(QStringLiteral("HD Pro Webcam C920 <usb-0000:00:14.0-2>"), {1280, 720, false});
        o.istasyon.ayarla(ist);
        // Four views from two flags: with and without the write right, each at the top and at the
        // foot of the form. ciz calls back before it returns, so the references captured below
        // still point to live objects.
        for (const bool yetki : {true, false})
            for (const bool alt : {false, true})
                g.ciz(QString::fromLatin1(yetki ? "ayarlar_yetkili" : "ayarlar_yetkisiz") +
                          QLatin1String(alt ? "_alt" : ""),
                      [&, alt](QWidget &p) {
                          PaketlemeAyarGirdisi girdi{
                              .kameralar = {QStringLiteral("HD Pro Webcam C920 <usb-0000:00:14.0-2>"),
                                            QStringLiteral("Integrated Camera")},
                              .yenidenTara = [] {},
                              .ozet = ozet,
                              .yenidenOlc = [] {},
                              .yetki = {.paketle = true, .ayarYaz = yetki}};
                          beklemeden(paketlemeAyarlariniAc(&p, girdi, o.istemci, o.istasyon));
                          if (alt) {
                              // The foot of the form: the quality tiles, the measurement and the sound.
                              olayBekle(200);
                              // The events run above come first: before the dialog's layout has
                              // run, a scroll bar's maximum does not yet cover the whole form and
                              // the jump would stop short.
                              for (auto *k : p.findChildren<QScrollArea *>())
                                  if (k->verticalScrollBar())
                                      k->verticalScrollBar()->setValue(k->verticalScrollBar()->maximum());
                          }
                      });

        VideoYukleyici y(o.istemci, varsayilanVideoKlasoru());
        // waitFor runs the event loop until the queue is loaded. The empty window is drawn next,
        // before parca adds anything, so these steps cannot change places.
        QCoro::waitFor(y.yukle());
        g.ciz(QStringLiteral("kuyruk_bos"), [&y](QWidget &p) { beklemeden(kuyrukPenceresiniAc(&p, y)); });
        // A part recording, one waiting with its file, one whose camera wrote nothing, another company's.
        auto parca = [&y](qint64 firma, qint64 kayit, qint64 sira, const QString &no, const QString &alici,
                          qint64 bayt, bool bitir) {
            // Follows a recording in order: a path from the queue, the start entry, the bytes on
            // disk, the end. With bayt 0 no file is written here, and with bitir false the
            // recording is not ended.
            const QString yol = y.yeniDosyaYolu(firma, kayit, sira);
            const KuyrukOgesi oge =
                QCoro::waitFor(y.kayitBasladi(alici, QStringLiteral("1280x720"), yol, firma,
                                              QStringLiteral("HD Pro Webcam C920"), kayit, 3, no, sira));
            if (bayt > 0) {
                // The file object ends with this block, which closes it and writes out its buffer,
                // so the full size is on disk before kayitBitti is called.
                QFile f(yol);
                if (f.open(QIODevice::WriteOnly))
                    f.write(QByteArray(bayt, 'v'));
            }
            if (bitir)
                QCoro::waitFor(y.kayitBitti(oge.id, QStringLiteral("1280x720"), 74, std::nullopt));
        };
        parca(1, 501, 1, QStringLiteral("10045873"), QStringLiteral("Ayşe Yılmaz"), 3400000, true);
        parca(1, 502, 2, QStringLiteral("HB5518840021"), QStringLiteral("Mehmet Demir"), 0, true);
        parca(2, 503, 1, QStringLiteral("N11-305968412"), QStringLiteral("Zeynep Kaya"), 2100000, true);
        parca(1, 504, 1, QStringLiteral("PTT99234015"), QStringLiteral("Can Öztürk"), 0, false);
        y.firmaAyarla(std::nullopt);
        g.ciz(QStringLiteral("kuyruk"), [&y](QWidget &p) { beklemeden(kuyrukPenceresiniAc(&p, y)); });
        // Every state's row as the window draws it.
        g.ciz(QStringLiteral("kuyruk_durumlar"), [](QWidget &p) {
            auto *kutu = new QWidget(&p);
            kutu->setGeometry(40, 30, std::min(760, p.width() - 80), p.height() - 60);
            auto *d = new QVBoxLayout(kutu);
            d->setSpacing(8);
            // Row times count back from this fixed moment instead of the clock: row 1 is made at
            // 13:55, row 5 at 13:15.
            const QDateTime an(QDate(2026, 12, 27), QTime(14, 5));
            int n = 0;
            for (KuyrukDurumu durum : {KuyrukDurumu::kayitta, KuyrukDurumu::bekliyor,
                                       KuyrukDurumu::yukleniyor, KuyrukDurumu::hata, KuyrukDurumu::kalici}) {
                KuyrukOgesi oge;
                oge.id = QStringLiteral("pk_%1").arg(++n);
                oge.firmaId = 1;
                oge.durum = durum;
                oge.siparisNo = QStringLiteral("1004587%1").arg(n);
                oge.alici = QStringLiteral("Ayşe Yılmaz");
                oge.sira = n % 2 ? 1 : 2;
                oge.boyut = 24000000;
                // Two states have bytes sent: 14 of 24 million (about 58 %) while uploading and 6
                // of 24 million (25 %) after an error. The others stay at 0.
                oge.gonderilen = durum == KuyrukDurumu::yukleniyor ? 14000000
                                 : durum == KuyrukDurumu::hata     ? 6000000
                                                                   : 0;
                oge.sureSn = durum == KuyrukDurumu::kayitta ? 0 : 96;
                oge.cozunurluk = QStringLiteral("1280x720");
                oge.olusturma = an.addSecs(-600 * n);
                if (durum == KuyrukDurumu::hata) {
                    oge.sonHata = QStringLiteral("Sunucuya ulaşılamadı.");
                    oge.sonrakiDeneme = an.addSecs(40);
                }
                if (durum == KuyrukDurumu::kalici)
                    oge.sonHata = QStringLiteral("Kamera video dosyası üretmedi.");
                d->addWidget(new KuyrukSatiri(
                    oge, durum == KuyrukDurumu::yukleniyor, false, [] {}, [] {}, kutu));
            }
            // A part of company 2, where the rows above belong to company 1; it is the one row
            // here built with the third argument true. 4000 s before the fixed moment puts it at
            // 12:58:20.
            KuyrukOgesi baska;
            baska.id = QStringLiteral("pk_baska");
            baska.firmaId = 2;
            baska.siparisNo = QStringLiteral("N11-305968412");
            baska.alici = QStringLiteral("Zeynep Kaya");
            baska.boyut = 2100000;
            baska.sureSn = 41;
            baska.olusturma = an.addSecs(-4000);
            d->addWidget(new KuyrukSatiri(
                baska, false, true, [] {}, [] {}, kutu));
            d->addStretch(1);
            kutu->show();
        });

        // The station's middle: what to scan, and a package opened although cancelled, going abroad
        // and gift-wrapped, with one line counted.
        for (const bool dogrulama : {true, false})
            g.ciz(QString::fromLatin1(dogrulama ? "bos_durum_dogrulama" : "bos_durum"),
                  [dogrulama](QWidget &p) {
                      auto *d = dpxDikeyDuzen(&p, -1, {24, 24, 24, 24});
                      d->addWidget(pkBosDurum(dogrulama, &p));
                  });
        for (const bool dogrulama : {true, false})
            g.ciz(QString::fromLatin1(dogrulama ? "paket_karti_dogrulama" : "paket_karti"),
                  [dogrulama](QWidget &p) {
                      AktifPaket paket;
                      paket.siparis = siparis(true);
                      paket.siparis.hediyePaketi = true;
                      paket.siparis.yurtDisi = true;
                      paket.siparis.yurtDisiUlke = QStringLiteral("Almanya");
                      paket.kayitId = 77;
                      // The first line asks for two of this barcode and two are counted, so its
                      // card has its full number; the other two lines have nothing scanned.
                      paket.okunanlar = {{QStringLiteral("8691234567012"), 2}};
                      // 95 s back, so that guncelle below, given the present time, has 1 minute 35
                      // seconds to show.
                      paket.baslangic = QDateTime::currentDateTime().addSecs(-95);
                      paket.iptalUyarisi = true;
                      paket.devam = true;
                      auto *d = dpxDikeyDuzen(&p, -1, {24, 24, 24, 24});
                      auto *kart = new AktifPaketKarti(paket, dogrulama, nullptr, {}, &p);
                      kart->guncelle(false, QDateTime::currentDateTime());
                      d->addWidget(kart);
                  });

        // The archive's player, as wide as the archive's detail gives it.
        o.sunucu.zarfYanitla("GET", QStringLiteral("/api/mobile/paketleme/video-url"), 200, true, {},
                             Json{{"url", "https://cdn.ornek.com/v/7.mp4?imza=abc"}, {"gecerlilik_sn", 600}});
        auto tesis = std::make_shared<GaleriTesisi>();
        PaketlemeIstemci videoIstemci(*o.auth.client, [] { return galeriTokeni(); });
        struct Oynatici {
            const char *ad;
            // bekler keeps the player opening, acilir false makes the opening fail, oynuyor starts
            // playback, webm stands for an older recording and disarida asks to open it outside.
            // They combine: the last case is a webm that opens and is then asked to go outside.
            bool acilir, bekler, oynuyor, webm, disarida;
        };
        for (const Oynatici &k : {Oynatici{"video_yukleniyor", true, true, false, false, false},
                                  Oynatici{"video_oynuyor", true, false, true, false, false},
                                  Oynatici{"video_duraklatildi", true, false, false, false, false},
                                  Oynatici{"video_webm", false, false, false, true, false},
                                  Oynatici{"video_yalniz_uygulama", true, false, false, true, true}})
            g.ciz(QString::fromLatin1(k.ad), [&, k](QWidget &p) {
                // The factory is shared by all the cases and keeps its last flags, so they are set
                // anew before the player that depends on them is made.
                tesis->acilir = k.acilir;
                tesis->bekler = k.bekler;
                auto *kutu = new QWidget(&p);
                // 408 px is what the archive's detail leaves a player: its 440 px less the 16 px
                // margin on either side.
                kutu->setGeometry(40, 40, 408, p.height() - 80);
                auto *d = new QVBoxLayout(kutu);
                // An older recording plays the direct stream, whose address may not leave the program.
                const PaketVideo video{.id = k.webm ? 0 : 7,
                                       .uzanti = k.webm ? QStringLiteral("webm") : QStringLiteral("mp4"),
                                       .webDonemi = k.webm};
                auto *oynatici = new PaketVideoOynatici(videoIstemci, tesis, 41, video, kutu);
                d->addWidget(oynatici);
                d->addStretch(1);
                kutu->show();
                // Gives the player time to open before it is told anything; the case that sleeps
                // an hour is still opening after these 150 ms.
                olayBekle(150);
                if (k.oynuyor) {
                    oynatici->denetleyici().hizSec(1.5);
                    oynatici->denetleyici().oynatDuraklat();
                    oynatici->denetleyici().hizSec(1.5);
                }
                if (k.disarida)
                    beklemeden(oynatici->denetleyici().disaridaAc());
            });
        return g.tamam() ? 0 : 1;
    });
}
