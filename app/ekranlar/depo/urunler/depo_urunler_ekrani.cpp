/*
 * Builds the product list screen and runs the actions started from it. Input from the tiles,
 * filters, table and lower cards goes to one controller, denetleyici_; its degisti signal comes
 * back to yenile, which hands the whole state to the widgets again, so the widgets are not changed
 * piecemeal. The row actions are coroutines that wait for windows and server calls. The screen can
 * be closed during such a wait, so they hold a QPointer to it and test that before touching a
 * member again. A finished action ends by asking the controller to read the affected data anew.
 */
#include "app/ekranlar/depo/urunler/depo_urunler_ekrani.h"
#include "app/ekranlar/depo/depo_pencere_sonrasi.h"
#include "app/ekranlar/depo/ortak/liste_parcalari.h"
#include "app/ekranlar/depo/urunler/depo_urun_istemci.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/ekranlar/baglanti_ac.h"
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/istasyon/istasyon_yeri.h"
#include "app/ekranlar/depo/ortak/depo_baslik.h"
#include "app/ekranlar/depo/stok_hareketi_penceresi.h"
#include "app/ekranlar/depo/urun_karti_penceresi.h"
#include "app/ekranlar/depo/urunler/urun_filtreleri.h"
#include "app/ekranlar/depo/urunler/stok_gonderimi.h"
#include "app/ekranlar/depo/urunler/urun_ozetleri.h"
#include "app/ekranlar/depo/urunler/urun_tablosu.h"
#include "app/ekranlar/depo/urunler/urunler_denetleyici.h"
#include "app/ekranlar/ortak/liste_gorunumu.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_onay.h"

#include <QPointer>

namespace tarvix {

namespace {

// A write whose answer never came may have been carried out: what it changes is read again.
bool belirsiz(const std::exception_ptr &hata) {
    // Rethrowing is the way to get at the type inside an exception_ptr. The pointer must not be
    // null here; durumDegistir calls this only after testing it.
    try {
        std::rethrow_exception(hata);
    } catch (const ApiException &e) {
        return depoBelirsiz(e);
    } catch (...) {
        // An exception of another type does not count as an open outcome, so it causes no second
        // read.
        return false;
    }
}

} // namespace

// The controller is created in the initialiser list because the callbacks built below capture it.
// The order in the body matters too: filtreler_ must exist before the table card that takes it in,
// and yenile must come last, since it dereferences each of the widgets made here.
DepoUrunlerEkrani::DepoUrunlerEkrani(Kapsayici &oturum, UrunSorgusu sorgu, YeniUrunAcici yeniUrun,
                                     QWidget *ust)
    : DpxListeEkrani(ust), oturum_(oturum), yeniUrunAcici_(std::move(yeniUrun)),
      denetleyici_(new UrunlerDenetleyici(oturum, sorgu, this)) {
    setObjectName(QStringLiteral("DepoUrunlerEkrani"));
    setFocusPolicy(Qt::StrongFocus);
    UrunlerDenetleyici *d = denetleyici_;

    const auto filtrele = [d](const UrunSorgusu &s) {
        d->filtrele(s);
    };
    kpiler_ = new UrunKpiSeridi(filtrele, sayfa());
    ustuneEkle(kpiler_);

    // The query was passed to the controller without a move, so its search text is still there to
    // fill the box.
    filtreler_ = new UrunFiltreleri(sorgu.q, {.filtrele = filtrele,
                                              .temizle = [d] { d->temizle(); },
                                              .gelismis = [d] { d->gelismisCevir(); },
                                              .arama =
                                                  [d](const QString &m) {
                                                      d->aramaDegisti(m);
                                                  }});
    // The way back for the search text: typing goes to the controller through aramaDegisti, and a
    // text the controller sets itself reaches the box through this signal.
    connect(d, &UrunlerDenetleyici::aramaMetni, filtreler_, &UrunFiltreleri::aramaMetniAyarla);

    UrunTabloEylemleri satir;
    satir.kartAc = [this](qint64 id) {
        kartAc(id);
    };
    satir.hareket = [this](const UrunSatiri &u) {
        hareket(u);
    };
    satir.hareketleriGor = [this](const UrunSatiri &u) {
        // Leaves for the movements screen with a route made from the row, so no window is opened
        // here and nothing has to be refreshed afterwards.
        ekranaGit(oturum_, urunHareketRotasi(u));
    };
    satir.durumDegistir = [this](const UrunSatiri &u) {
        durumDegistir(u);
    };
    satir.stokGonder = [this](const UrunSatiri &u, const MatrisHucresi &h) {
        stokGonder(u, h);
    };
    satir.barkodKopyala = [this](const QString &barkod) {
        tklKopyala(this, barkod, QStringLiteral("Barkod kopyalandı"));
    };
    tablo_ = new UrunTabloKarti(
        filtreler_, {.satir = std::move(satir), .filtrele = filtrele, .matris = [this](bool acik) {
                         matris(acik);
                     }});
    kartKoy(tablo_);
    // The lower cards send just the change they stand for. It is applied to the controller's query
    // as it is at the moment of the click, so a brand or search chosen since the cards were built
    // is kept.
    altKartlar_ = new UrunAltKartlar(
        {.filtrele = [d](const UrunSorgusu::Degisim &deg) { d->filtrele(d->sorgu().kopya(deg)); },
         .kartAc = [this](qint64 id) { kartAc(id); },
         .tumHareketler =
             [this] {
                 ekranaGit(oturum_, QStringLiteral("/depo/hareketler"));
             }},
        sayfa());
    altinaEkle(altKartlar_);
    // The barcode station: beside the list from 900 px, above the body below that.
    istasyon_ = new IstasyonYeri(oturum, this, kok(), icerik(), 1, sayfa(),
                                 {.kaydedildi = [d] { d->tazele(); },
                                  .depoTanimla =
                                      [] {
                                          siteyiAc(QStringLiteral("/depo"));
                                      }});

    tazelemeAyarla([d] { d->tazele(); });
    // Connected after the widgets are made, because yenile uses them without null checks.
    connect(d, &UrunlerDenetleyici::degisti, this, &DepoUrunlerEkrani::yenile);
    // Fills the screen from the controller's present state without waiting for a first signal;
    // this is also what builds the header the first time.
    yenile();
}

DepoUrunlerEkrani::~DepoUrunlerEkrani() = default;

BarkodIstasyonu *DepoUrunlerEkrani::istasyon() const {
    return istasyon_->istasyon();
}

void DepoUrunlerEkrani::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    // Runs on each show event, also the one Qt sends when a minimised window is restored, so the
    // focus returns to the screen then too.
    setFocus();
}

// Called from yenile on each change, but builds a header only the first time and when the write
// right has changed. Otherwise the buttons would be replaced at each refresh, even under the
// user's mouse.
void DepoUrunlerEkrani::basligiKur() {
    const bool yazabilir = denetleyici_->yazabilir();
    // Both tests are needed. A user without the write right starts with false equal to false, and
    // it is baslikKuruldu_ that still lets the first header be built.
    if (baslikKuruldu_ && yazabilir == baslikYazabilir_)
        return;
    baslikKuruldu_ = true;
    baslikYazabilir_ = yazabilir;
    // The old header's buttons are not kept, so the pointer is cleared first; it stays null when
    // the new header has no such button.
    yeniUrunDugmesi_ = nullptr;
    QList<QWidget *> eylemler;
    if (yazabilir && yeniUrunAcici_) {
        yeniUrunDugmesi_ =
            new DpxDugme({.etiket = QStringLiteral("Yeni Ürün"), .simge = Ikon{0xf067}, .eylem = [this] {
                              yeniUrun();
                          }});
        yeniUrunDugmesi_->setObjectName(QStringLiteral("yeniUrun"));
        eylemler.append(yeniUrunDugmesi_);
    }
    hizliGirisDugmesi_ = nullptr;
    if (yazabilir) {
        // The button only puts a request on the session's notifier and does not reach into
        // istasyon_. The lambda holds the notifier's address, not the screen's.
        IstasyonIstegiNotifier *istek = &istasyonIstegiProvider(oturum_);
        hizliGirisDugmesi_ = new DpxDugme({.etiket = QStringLiteral("Hızlı Stok Girişi"),
                                           .simge = Ikon{0xf02a},
                                           .birincil = true,
                                           .eylem = [istek] {
                                               istek->ac(QStringLiteral("giris"));
                                           }});
        hizliGirisDugmesi_->setObjectName(QStringLiteral("hizliStokGirisi"));
        eylemler.append(hizliGirisDugmesi_);
    }
    baslikKoy(new DepoBaslik(oturum_, QStringLiteral("urunler"), eylemler));
}

// Copies the controller's state to the widgets. It may be run at any time and repeatedly, and must
// cope with a list or header that has not arrived yet.
void DepoUrunlerEkrani::yenile() {
    const UrunlerDenetleyici &d = *denetleyici_;
    basligiKur();
    istasyon_->ayarla(d.yazabilir());
    const UrunBasligi *baslik = d.baslik();
    // Counts as refreshing only while older data is on the screen. On the very first load there is
    // neither list nor header, so the mark stays off and the table's own view state tells of the
    // loading.
    yenileniyorAyarla((d.yukleniyor() && d.sonListe().has_value()) || (d.baslikYukleniyor() && baslik));
    filtreler_->ayarla(d.sorgu(), baslik, d.gelismisGorunur());
    // The list pointer is null until a first list has been read; the table then has just the view
    // state to go by.
    tablo_->goster({.gorunum = listeGorunumu(*denetleyici_, {.hataMetni = depoHataMetni, .etiketli = false}),
                    .liste = d.sonListe() ? &*d.sonListe() : nullptr,
                    .sorgu = d.sorgu(),
                    .yazabilir = d.yazabilir(),
                    .matrisMesgul = d.matrisMesgul()});
    // The tiles and lower cards have nothing to show without the header, so they stay hidden until
    // it is there.
    kpiler_->setVisible(baslik != nullptr);
    altKartlar_->setVisible(baslik != nullptr);
    if (baslik) {
        // The tiles take the query as well as the figures, so unlike the lower cards they are set
        // again on each call, even under an unchanged header.
        kpiler_->ayarla(baslik->ozet, d.sorgu());
        // The lower cards are rebuilt only when the header changed.
        if (gosterilenBaslik_ != d.baslikSurumu()) {
            altKartlar_->ayarla(*baslik);
            gosterilenBaslik_ = d.baslikSurumu();
        }
    }
}

// Opens the wizard and, when it gives a card id, refreshes the list and opens that card.
QCoro::Task<> DepoUrunlerEkrani::yeniUrun() {
    QPointer<DepoUrunlerEkrani> ben(this);
    if (!yeniUrunAcici_)
        co_return;
    // A copy, so that the function object lives in the coroutine's frame and does not vanish with
    // the screen while the wizard is open.
    const auto acici = yeniUrunAcici_;
    const UrunBasligi *baslik = denetleyici_->baslik();
    // The choices are copied before the wait, since the header pointer may no longer be good after
    // it. Without a header the wizard gets empty lists.
    const QStringList kategoriler = baslik ? baslik->kategoriler : QStringList();
    const QStringList markalar = baslik ? baslik->markalar : QStringList();
    // The wizard may call this after the screen is gone, hence the guarded pointer in place of
    // this.
    const std::function<void()> belirsiz = [ben] {
        if (ben)
            ben->denetleyici_->tazele();
    };
    QCoro::Task<std::optional<qint64>> pencere = acici(this, oturum_, kategoriler, markalar, belirsiz);
    const std::optional<qint64> id = co_await std::move(pencere);
    if (!ben || !id)
        co_return;
    denetleyici_->tazele();
    // An id of 0 still refreshes the list above but opens no card; 57, for instance, does both.
    if (*id > 0)
        co_await kartAc(*id);
}

// Not a coroutine itself: it passes on the task made by degisirse. A change in the card leads to
// tumunuTazele, as a status change does, while a stock movement leads to tazele.
QCoro::Task<> DepoUrunlerEkrani::kartAc(qint64 id) {
    return degisirse(this, urunKartiPenceresi(this, oturum_, id), [this] { denetleyici_->tumunuTazele(); });
}

QCoro::Task<> DepoUrunlerEkrani::hareket(UrunSatiri satir) {
    return degisirse(this, stokHareketiPenceresi(this, oturum_, satir.kart()),
                     [this] { denetleyici_->tazele(); });
}

// The row is taken by value because the table may be filled anew while the question is open; the
// coroutine then still has the name and id the user was asked about.
QCoro::Task<> DepoUrunlerEkrani::durumDegistir(UrunSatiri satir) {
    QPointer<DepoUrunlerEkrani> ben(this);
    // The direction comes from the row as it was shown: a passive row is switched to active, an
    // active one to passive. The texts, the danger look and the call below follow this one value.
    const bool aktifEt = satir.pasif;
    DpxOnayAyari ayar;
    ayar.metin = satir.ad;
    ayar.tehlike = !aktifEt;
    ayar.maddeler = aktifEt ? QStringList{QStringLiteral("Tekrar listelerde görünecek.")}
                            : QStringList{QStringLiteral("Listelerde varsayılan olarak görünmez."),
                                          QStringLiteral("Stoğu ve hareket geçmişi SİLİNMEZ."),
                                          QStringLiteral("İstediğiniz zaman geri alabilirsiniz.")};
    QString baslik =
        aktifEt ? QStringLiteral("Ürün aktife alınsın mı?") : QStringLiteral("Ürün pasife alınsın mı?");
    QString onay = aktifEt ? QStringLiteral("Evet, aktife al") : QStringLiteral("Evet, pasife al");
    const bool evet = co_await dpxOnay(this, std::move(baslik), std::move(onay), std::move(ayar));
    if (!ben || !evet)
        co_return;
    std::exception_ptr hata;
    try {
        // The provider is asked for the client only now, after the question, so no client is held
        // during that wait.
        co_await depoIstemciProvider(oturum_).kartDurumu(aktifEt, satir.id);
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return;
    if (hata) {
        dpxBildirim(this, QStringLiteral("İşlem yapılamadı"), {.alt = depoHataMetni(hata), .hata = true});
        // A certain refusal changed nothing, so the list is left alone; only an open outcome can
        // have altered the card.
        if (belirsiz(hata))
            denetleyici_->tumunuTazele();
        co_return;
    }
    dpxBildirim(this, aktifEt ? QStringLiteral("Ürün aktife alındı") : QStringLiteral("Ürün pasife alındı"));
    denetleyici_->tumunuTazele();
}

// Sends the warehouse's main stock of one product to one marketplace. It has three stages: settle
// an earlier open push, ask the user, then send, and settle again if the answer to this push is
// lost.
QCoro::Task<> DepoUrunlerEkrani::stokGonder(UrunSatiri satir, MatrisHucresi hucre) {
    QPointer<DepoUrunlerEkrani> ben(this);
    DepoUrunIstemci *istemci = &depoUrunIstemciProvider(oturum_);
    if (istemci->stokGonderimiBelirsiz()) {
        // An open push (a crash's too) is settled before another one goes.
        const bool bitti = co_await stokGonderiminiSonuclandir(this, *istemci);
        if (!ben)
            co_return;
        // Read again even when the user left the push open, so that the cell the box told them to
        // check is up to date.
        denetleyici_->sayfayiTazele();
        if (!bitti)
            co_return;
    }
    // Worked out once and used for both the question and the send, so the number the user agrees
    // to is the number that goes. A change of stock during the question does not slip in.
    const qint64 ana = urunAnaStok(satir.mevcutMiktar);
    DpxOnayAyari ayar;
    ayar.metin = satir.ad;
    // A marketplace stock that is not known is shown as a dash, to tell it from a real 0.
    ayar.maddeler = {QStringLiteral("Pazaryerindeki stok: ") +
                         (hucre.platformStok ? sayiTr(double(*hucre.platformStok)) : QStringLiteral("—")),
                     QStringLiteral("Depodaki ana stok: ") + sayiTr(double(ana)),
                     hucre.ad + QStringLiteral(" stoğu ") + QString::number(ana) +
                         QStringLiteral(" olarak güncellenir — pazaryerine hemen gider.")};
    QString baslik = hucre.ad + QStringLiteral(" stoğu gönderilsin mi?");
    QString onay = QStringLiteral("Pazaryerine gönder");
    const bool evet = co_await dpxOnay(this, std::move(baslik), std::move(onay), std::move(ayar));
    if (!ben || !evet)
        co_return;
    // The row is found again by its code, else its barcode, else its name.
    const StokUrunu urun{.kartId = satir.id,
                         .ad = satir.ad,
                         .arama = !satir.kod.isEmpty()      ? satir.kod
                                  : !satir.barkod.isEmpty() ? satir.barkod
                                                            : satir.ad};
    std::optional<qint64> yeni;
    std::exception_ptr hata;
    try {
        yeni = co_await istemci->pazaryeriStokGonder(hucre, ana, urun);
    } catch (...) {
        // C++ allows no co_await inside a catch handler, so the exception is carried out of it and
        // dealt with below, where the windows can be awaited.
        hata = std::current_exception();
    }
    if (!ben)
        co_return;
    if (hata) {
        // The client's state decides, not the exception's type: still open means the push may have
        // gone through, otherwise it was refused for certain and the plain error box is right.
        if (istemci->stokGonderimiBelirsiz()) {
            // Never under a failure heading: the box says where to look and offers the same push.
            denetleyici_->sayfayiTazele();
            co_await stokGonderiminiSonuclandir(this, *istemci);
            if (ben)
                denetleyici_->sayfayiTazele();
            co_return;
        }
        co_await dpxHata(this, QStringLiteral("Stok gönderilemedi"), depoHataMetni(hata));
        co_return;
    }
    // The marketplace's own figure wins over the one sent. With 12 sent, an answer of 10 shows 10,
    // and an answer without a figure shows 12.
    dpxBildirim(this, hucre.ad + QStringLiteral(" stoğu güncellendi"),
                {.alt = sayiTr(double(yeni.value_or(ana))) + QStringLiteral(" adet")});
    denetleyici_->sayfayiTazele();
}

// A failure is shown only if the screen is still there. Success brings no message.
QCoro::Task<> DepoUrunlerEkrani::matris(bool acik) {
    QPointer<DepoUrunlerEkrani> ben(this);
    std::exception_ptr hata;
    try {
        co_await denetleyici_->matrisAyarla(acik);
    } catch (...) {
        hata = std::current_exception();
    }
    if (ben && hata)
        co_await dpxHata(this, QStringLiteral("Ayar kaydedilemedi"), depoHataMetni(hata));
}

} // namespace tarvix
