/*
 * Runs one sale screen: it collects reader input, keeps the basket and carries a sale from payment
 * to receipt. odemeAl prepares the basket and opens the payment window, and gonder starts the
 * write flow in akis_. The flow calls back into islemKaydet to record the sale on disk and
 * islemSorgula to learn its outcome, and akisDegisti turns its phases into sounds, a receipt and
 * an empty basket. baslat creates the cache and the flow, and bitir ends everything for good.
 * Coroutines hold a QPointer and check it with bitti_ before touching members after a wait.
 */
#include "app/ekranlar/kasa/kasa_satis_denetleyici.h"

#include "app/ekranlar/kasa/cekirdek/ks_sayi_oku.h"
#include "app/ekranlar/kasa/kasa_ayar_notifier.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_oturum_verisi.h"
#include "app/ekranlar/kasa/kasa_satis_gorunumu.h"
#include "app/ekranlar/kasa/kasa_satis_saati.h"
#include "app/ekranlar/kasa/kasa_tarama.h"
#include "app/ekranlar/kasa/kasa_yerel.h"
#include "app/ekranlar/kasa/kasa_yetki.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/core/utils/sinyal_ya_da_son.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include <qcoro/qcorosignal.h>

#include <stdexcept>

namespace tarvix {

using namespace std::chrono_literals;

// The result holds plain pointers into the container, also inside the print function, so the
// container must outlive the controller. No clock is set here; the constructor then takes the real
// one.
KasaSatisDenetleyici::Bagimliliklar KasaSatisDenetleyici::oturumdan(Kapsayici &oturum) {
    const KasaOturum &o = kasaOturumProvider(oturum).deger();
    Bagimliliklar b;
    b.firma = o.firma;
    b.kullanici = o.kullanici;
    b.kasiyerAdi = o.ad;
    b.yerel = &kasaYerelProvider(oturum);
    b.istemci = &kasaIstemciProvider(oturum);
    b.ayar = &kasaAyarProvider(oturum);
    b.sunucuYetki = &kasaSunucuYetkiProvider(oturum);
    b.akisAyari = kasaAkisAyariProvider(oturum);
    Kapsayici *kapsayici = &oturum;
    b.yazdir = [kapsayici](KasaFis fis) {
        return ksFisYazdir(*kapsayici, std::move(fis));
    };
    return b;
}

// Only wires the parts together; nothing is read, sent or filtered before baslat. Without settings
// the lock's dakika hook stays unset.
KasaSatisDenetleyici::KasaSatisDenetleyici(Bagimliliklar b, KasaSatisSorulari sorular, bool tamEkran,
                                           QObject *ust)
    : QObject(ust), firma_(b.firma), kullanici_(b.kullanici), kasiyerAdi_(std::move(b.kasiyerAdi)),
      yerel_(b.yerel), istemci_(b.istemci), ayar_(b.ayar), sunucuYetki_(b.sunucuYetki),
      saat_(b.saat ? std::move(b.saat) : kasaGercekSaat()), onbellekAyari_(std::move(b.onbellekAyari)),
      akisAyari_(b.akisAyari), yazdir_(std::move(b.yazdir)), sorular_(std::move(sorular)),
      tamEkran_(tamEkran) {
    tazeleZ_ = saat_->zamanlayici();
    oturumDosyasi_ = std::make_unique<KasaOturumDosyasi>(*yerel_, firma_, kullanici_, *saat_,
                                                         [this] { return oturumVerisi(); });
    connect(oturumDosyasi_.get(), &KasaOturumDosyasi::yazildi, this, &KasaSatisDenetleyici::oturumYazildi);
    okuyucuGirdisi_ = std::make_unique<KasaOkuyucuGirdisi>(*saat_, [this] { girdiIsle(); });
    KasaBostaKilidi::Kancalar kilit;
    if (ayar_) {
        KasaAyarNotifier *ayar = ayar_;
        kilit.dakika = [ayar] {
            return ayar->deger().bostaKilitDk();
        };
    }
    // A PIN is taken to exist until the facts say otherwise: the answer is false only when the
    // cache knows of none and the loaded start data says none is defined. Before the start data
    // arrives it is true.
    kilit.pinVar = [this] {
        return !(onbellek_ && !onbellek_->pinTanimlandiMi() && onbellek_->baslangic() &&
                 !onbellek_->baslangic()->pinTanimli);
    };
    // Work that holds back the idle lock. mesgulSayisi is a static count, so it is not tied to
    // this screen's own flow.
    kilit.mesgul = [this] {
        return akisMesgul() || KsIslemAkisiTemel::mesgulSayisi() > 0 || odemeHazirlaniyor_ ||
               tamEkranKopyasiAcik_;
    };
    kilit.kilitlenecek = [this] {
        if (gorunum_) {
            gorunum_->usttekileriKapat();
            gorunum_->odagiBirak();
        }
    };
    // A pending automatic take is dropped, or a code could still be processed behind the lock. The
    // save carries the lock into the next run, since oturumVerisi includes it.
    kilit.kilitlendi = [this] {
        okuyucuGirdisi_->durdur();
        Q_EMIT degisti();
        kaydetPlanla();
    };
    bostaKilidi_ = std::make_unique<KasaBostaKilidi>(*saat_, std::move(kilit));
    // Unless the cache was given a clock of its own it follows the screen's. The weak pointer
    // keeps the cache from holding that clock alive; once it is gone, system time is used.
    if (!onbellekAyari_.saat) {
        std::weak_ptr<KasaSatisSaati> saat = saat_;
        onbellekAyari_.saat = [saat] {
            const auto s = saat.lock();
            return s ? s->simdi() : QDateTime::currentDateTime();
        };
    }
}

KasaSatisDenetleyici::~KasaSatisDenetleyici() {
    bitir();
}

// Works once, and not after bitir. The cache and the flow are created here, so code that may run
// earlier has to test onbellek_ and akis_ for null.
void KasaSatisDenetleyici::baslat() {
    if (basladi_ || bitti_)
        return;
    basladi_ = true;
    QPointer<KasaSatisDenetleyici> ben(this);
    const qint64 firma = firma_, kullanici = kullanici_;
    KasaSunucuYetkiNotifier *yetki = sunucuYetki_;
    // The company and user are captured, so an answer is booked to those who asked. An answer that
    // comes after the end is dropped.
    auto alici = [ben, yetki, firma, kullanici](const std::optional<KasaBaslangic> &veri,
                                                const std::optional<KsHata> &hata) {
        if (!ben || ben->bitti_)
            return;
        if (yetki && veri)
            yetki->alindi(firma, kullanici, *veri);
        else if (yetki && hata)
            yetki->hata(firma, kullanici, *hata);
        Q_EMIT ben->degisti();
    };
    onbellek_ = std::make_unique<KasaUrunOnbellegi>(firma_, *istemci_, *yerel_, onbellekAyari_, alici);
    connect(onbellek_.get(), &KasaUrunOnbellegi::degisti, this, &KasaSatisDenetleyici::degisti);
    connect(onbellek_.get(), &KasaUrunOnbellegi::senkronBitti, this, &KasaSatisDenetleyici::degisti);

    // The flow calls the first function with an id to record a sale and with nullopt to clear the
    // record; the second asks the server what became of an id.
    akis_ = std::make_unique<KsIslemAkisi<KasaSatisSonucu>>(
        [this](std::optional<QString> id) { return islemKaydet(std::move(id)); },
        [this](QString id) { return islemSorgula(std::move(id)); }, KsYazma::satis, akisAyari_);
    connect(akis_.get(), &KsIslemAkisiTemel::degisti, this, &KasaSatisDenetleyici::akisDegisti);

    if (ayar_) {
        bostaKilidi_->dakikaDegisti(ayar_->deger().bostaKilitDk());
        connect(ayar_, &KasaAyarNotifier::degisti, this, [this](const KasaAyar &a) {
            if (!bitti_)
                bostaKilidi_->dakikaDegisti(a.bostaKilitDk());
            Q_EMIT degisti();
        });
    }

    // Installed on the application, so keys are seen wherever the focus is, also in other windows;
    // bitir removes it.
    QCoreApplication::instance()->installEventFilter(this);
    // The flow has to exist by now, because an unclear sale found in the file is put back into it.
    yerelYukle(false);
    onbellek_->ac();
    tazeleKur();
    // Waits for the next turn of the event loop; with this as context the call is dropped if the
    // controller is gone by then.
    QTimer::singleShot(0, this, [this] { odakla(); });
}

// May be called more than once; the destructor calls it too. bitti_ is set first so that callbacks
// set off by the steps below return early.
void KasaSatisDenetleyici::bitir() {
    if (bitti_)
        return;
    bitti_ = true;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    okuyucuGirdisi_->durdur();
    tazeleZ_->iptal();
    bostaKilidi_->bitir();
    if ((tamEkranKopyasiAcik_ || pencereTamEkran_) && sorular_.osTamEkran)
        sorular_.osTamEkran(false);
    oturumDosyasi_->bitir();
    if (akis_) {
        // Disconnected before closing, so changes reported while closing no longer reach this
        // object. The cache below is treated the same way.
        disconnect(akis_.get(), nullptr, this, nullptr);
        akis_->kapat();
    }
    if (onbellek_) {
        disconnect(onbellek_.get(), nullptr, this, nullptr);
        onbellek_->kapat();
    }
}

// Sending and asking the server count as busy. A sale that is unclear but at rest does not, so
// payment can be opened again for it.
bool KasaSatisDenetleyici::akisMesgul() const {
    return akis_ && (akis_->asama() == KsAkisAsamasi::gonderiliyor || akis_->sorguluyor());
}

bool KasaSatisDenetleyici::koyuTema() const {
    return ayar_ && ayar_->deger().koyuTema();
}

// ---- The session file ----

KasaOturumVerisi KasaSatisDenetleyici::oturumVerisi() const {
    KasaOturumVerisi o;
    o.taslak = sepet_;
    o.bekletilenler = bekletilenler_;
    o.belirsizSatis = belirsizSatis_;
    o.birakilanSatis = birakilanSatis_;
    o.kilitli = kilitli();
    return o;
}

// Loads the session at the start, or again with yeniden when the file may have been changed
// elsewhere.
QCoro::Task<> KasaSatisDenetleyici::yerelYukle(bool yeniden) {
    QPointer<KasaSatisDenetleyici> ben(this);
    KasaOturumDosyasi *dosya = oturumDosyasi_.get();
    const KasaOturumVerisi o = co_await dosya->oku();
    if (!ben || bitti_)
        co_return;
    // While a sale is under way, the basket and the unclear record in memory belong to it and are
    // not replaced by those from the file; the rest is taken over.
    const bool mesgul = akisMesgul();
    if (!mesgul) {
        sepet_ = o.taslak;
        belirsizSatis_ = o.belirsizSatis;
    }
    bekletilenler_ = o.bekletilenler;
    bostaKilidi_->geriYukle(o.kilitli);
    birakilanSatis_ = o.birakilanSatis;
    // Opens the way for saves, so it has to come after the assignments above; otherwise a save
    // could write the empty starting state.
    oturumDosyasi_->okundu();
    // The selected row may not exist in the loaded basket.
    if (secili_ && !std::any_of(sepet_.satirlar.begin(), sepet_.satirlar.end(),
                                [this](const KasaSepetSatiri &s) { return s.anahtar == *secili_; }))
        secili_.reset();
    if (o.belirsizSatis && !mesgul) {
        // Rebuilds what gonder had set when the sale was sent. The payments are needed if the
        // receipt has to be made here, and entries that cannot be read are skipped.
        sonGovde_ = o.belirsizSatis->govde;
        odenenSepet_ = o.taslak;
        odemeler_.clear();
        const Json odemeler = o.belirsizSatis->govde.value("payments", Json::array());
        if (odemeler.is_array())
            for (const Json &j : odemeler)
                if (std::optional<KasaOdeme> od = KasaOdeme::json(j))
                    odemeler_.append(*od);
        // The old id goes back in with the same body, so sending again repeats that sale instead
        // of making a second one.
        akis_->geriYukle(o.belirsizSatis->islemId, gonderim(o.belirsizSatis->govde));
        if (!yeniden)
            geriYukleneniSor();
    } else if (yeniden && !o.belirsizSatis && akis_->asama() == KsAkisAsamasi::belirsiz && !mesgul) {
        // The other copy of the screen settled the sale.
        sonGovde_.reset();
        co_await akis_->birak();
        if (!ben || bitti_)
            co_return;
    }
    Q_EMIT degisti();
    bostaKur();
}

QCoro::Task<> KasaSatisDenetleyici::geriYukleneniSor() {
    QPointer<KasaSatisDenetleyici> ben(this);
    const KsSorguSonucu sonuc = co_await akis_->durumuSor();
    if (!ben || bitti_)
        co_return;
    if (sonuc == KsSorguSonucu::tamamlandi)
        bildir(QStringLiteral("Önceki satış sunucuda kayıtlıymış"),
               QStringLiteral("Yeniden satılmadı; sepet temizlendi."), false);
}

void KasaSatisDenetleyici::kaydetPlanla() {
    oturumDosyasi_->planla();
}

QCoro::Task<bool> KasaSatisDenetleyici::oturumKaydet() {
    return oturumDosyasi_->kaydet();
}

// ---- Idle lock ----

void KasaSatisDenetleyici::bostaKur() {
    bostaKilidi_->kur();
}

void KasaSatisDenetleyici::bostaKilitle() {
    bostaKilidi_->sureDoldu();
}

void KasaSatisDenetleyici::aktivite() {
    bostaKilidi_->aktivite();
}

void KasaSatisDenetleyici::kilitAcildi() {
    if (bitti_)
        return;
    bostaKilidi_->ac();
    Q_EMIT degisti();
    kaydetPlanla();
    QTimer::singleShot(0, this, [this] { odakla(); });
}

void KasaSatisDenetleyici::odakla() {
    // The focus is left alone while the screen is locked or hidden, or has something on top of it.
    if (bitti_ || !gorunum_ || kilitli() || !gorunum_->gorunur() || gorunum_->ustteBaskaSeyVar())
        return;
    gorunum_->okuyucuyaOdaklan(false);
}

// Catches keys typed while the focus is outside the reader field, so the first character of a scan
// is not lost. True means the key was used up here.
bool KasaSatisDenetleyici::tusYakala(QKeyEvent *olay) {
    if (bitti_ || olay->type() != QEvent::KeyPress || olay->isAutoRepeat())
        return false;
    // Counts before the checks below, so typing in a window on top also puts off the idle lock.
    aktivite();
    if (!gorunum_ || gorunum_->ustteBaskaSeyVar() || kilitli())
        return false;
    if (gorunum_->okuyucuOdakta() || !gorunum_->okuyucuYerlesik() || gorunum_->baskaMetinAlaniOdakta())
        return false;
    if (olay->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString metin = olay->text();
    // Enter, Tab, Escape and Delete carry text too, with codes 13, 9, 27 and 127. They are left to
    // normal handling, as are keys without text.
    if (metin.isEmpty() || metin.at(0).unicode() < 32 || metin.at(0).unicode() == 127)
        return false;
    gorunum_->okuyucuyaOdaklan(false);
    // The key is not delivered to the field, so its text is added to the end of the reader text by
    // hand and then reported to araDegisti as a change.
    const QString yeni = okuyucu() + metin;
    okuyucuAyarla(yeni);
    araDegisti(yeni);
    return true;
}

bool KasaSatisDenetleyici::eventFilter(QObject *nesne, QEvent *olay) {
    switch (olay->type()) {
    case QEvent::KeyPress: {
        // A key travels from the window to the focus widget and up its parents, and the
        // application's filters see every step: take it once, where it is first delivered to a
        // widget.
        if (!nesne->isWidgetType())
            return false;
        const QWidget *odak = QApplication::focusWidget();
        // With no focus widget, the key is taken at the window itself.
        if (odak ? nesne != odak : !static_cast<QWidget *>(nesne)->isWindow())
            return false;
        return tusYakala(static_cast<QKeyEvent *>(olay));
    }
    // Mouse events are only watched and go on to their widgets.
    case QEvent::MouseButtonPress:
        if (gorunum_ && gorunum_->gorunur())
            aktivite();
        return false;
    case QEvent::MouseButtonRelease:
        if (nesne->isWidgetType() && gorunum_ && gorunum_->icinde(nesne))
            tiklamaSonrasi();
        return false;
    default:
        return false;
    }
}

// ---- Till identity ----

qint64 KasaSatisDenetleyici::kasaId() const {
    // The local choice counts only while the server still lists it. With 5 chosen, tills 3 and 7
    // listed and 3 as default, the result is 3. With no list loaded, or an empty one, 5 stands.
    // With neither a choice nor start data it is 0.
    const qint64 yerel = ayar_ ? ayar_->deger().kasaId(firma_) : 0;
    const std::optional<KasaBaslangic> *b = onbellek_ ? &onbellek_->baslangic() : nullptr;
    if (yerel > 0) {
        if (!b || !*b || (*b)->kasalar.isEmpty())
            return yerel;
        for (const KasaTanim &k : (*b)->kasalar)
            if (k.id == yerel)
                return yerel;
    }
    return b && *b ? (*b)->varsayilanKasaId : 0;
}

QString KasaSatisDenetleyici::kasaAdi() const {
    if (!onbellek_ || !onbellek_->baslangic())
        return {};
    const qint64 id = kasaId();
    for (const KasaTanim &k : onbellek_->baslangic()->kasalar)
        if (k.id == id)
            return k.ad;
    return {};
}

// ---- Refresh ----

void KasaSatisDenetleyici::tazeleKur() {
    tazeleZ_->kur(std::chrono::milliseconds(kTazeleMs), [this] { tazele(); });
}

void KasaSatisDenetleyici::tazele() {
    if (bitti_)
        return;
    // Nothing is fetched while a sale is being sent or asked about. The timer is set again either
    // way, so a skipped round is made up for at the next one.
    if (!akisMesgul() && onbellek_) {
        onbellek_->senkron();
        if (!onbellek_->baslangic())
            onbellek_->baslangicYukle();
    }
    tazeleKur();
}

void KasaSatisDenetleyici::tumunuTazele() {
    if (onbellek_ && !onbellek_->senkronda())
        onbellek_->senkron(true);
    Q_EMIT degisti();
}

// ---- The sale's write flow ----

KsIslemAkisi<KasaSatisSonucu>::Gonderim KasaSatisDenetleyici::gonderim(Json govde) const {
    KasaIstemci *istemci = istemci_;
    // The id argument is not needed because the body already carries it. The body is copied into
    // the function, so every attempt sends the same request.
    return [istemci, govde](QString) {
        return istemci->tamamlaHam(govde);
    };
}

// Keeps the session file in step with the flow: an id means a sale is about to be sent and must be
// on disk first, while nullopt means there is no unclear sale any more.
QCoro::Task<> KasaSatisDenetleyici::islemKaydet(std::optional<QString> islemId) {
    if (islemId && sonGovde_) {
        KasaBekleyenIslem kayit;
        kayit.islemId = *islemId;
        kayit.govde = *sonGovde_;
        kayit.zaman = saat_->simdi();
        // Total and item count come from the basket as it was sent, not from the current one.
        kayit.tahminiToplam = odenenSepet_.tahminiToplam();
        kayit.kalem = odenenSepet_.kalem();
        belirsizSatis_ = kayit;
    } else if (!islemId) {
        belirsizSatis_.reset();
    }
    QPointer<KasaSatisDenetleyici> ben(this);
    const bool yazildi = co_await oturumKaydet();
    if (islemId && !yazildi) {
        // The sale is not sent, so the session must not take it for an unclear one.
        if (ben)
            belirsizSatis_.reset();
        // The exception tells the flow that the record failed. It is thrown even when the
        // controller is gone by now.
        throw std::runtime_error("satış kaydı yazılamadı");
    }
}

// Gives nullopt unless the server reports this id as a completed sale; that says nothing about
// whether it may still complete.
QCoro::Task<std::optional<KasaSatisSonucu>> KasaSatisDenetleyici::islemSorgula(QString islemId) {
    KasaIstemci *istemci = istemci_;
    const KasaIslemDurumu durum = co_await istemci->islemDurumu(islemId);
    if (!durum.tamamlandiMi(QStringLiteral("satis")))
        co_return std::nullopt;
    // Setting a key on a JSON array or string would throw, so a reply that is no object is
    // replaced by an empty one.
    Json yanit = durum.yanit.is_object() ? durum.yanit : Json::object();
    yanit["tekrar"] = true;
    KasaSatisSonucu sonuc = KasaSatisSonucu::json(yanit);
    if (!sonuc.tanimli()) {
        // The server keeps no reply for it: what the status names is enough to settle the sale.
        sonuc = KasaSatisSonucu{};
        sonuc.satisId = durum.satisId;
        sonuc.tekrar = true;
    }
    co_return sonuc;
}

// The flow may report several times within one phase. The sonGorulen fields remember what was
// handled, so a result clears the basket once and an error sounds once.
void KasaSatisDenetleyici::akisDegisti() {
    if (bitti_ || !akis_)
        return;
    const KsAkisAsamasi asama = akis_->asama();
    if (asama == KsAkisAsamasi::basarili && akis_->sonuc() && akis_->sonuc() != sonGorulenSonuc_) {
        sonGorulenSonuc_ = akis_->sonuc();
        satisBasarili(*akis_->sonuc());
    } else if (asama == KsAkisAsamasi::hata && akis_->hata()) {
        const KsHata &h = *akis_->hata();
        // The send count is part of the key, so the same refusal after a second attempt differs,
        // as in 1|code|text and 2|code|text, and is signalled again.
        const QString anahtar =
            QStringLiteral("%1|%2|%3").arg(akis_->gonderimSayisi()).arg(h.sunucuKodu(), h.mesaj());
        if (anahtar != sonGorulenHata_) {
            sonGorulenHata_ = anahtar;
            cal(KasaSes::hata);
            urunHatasi(h);
        }
    } else if (asama == KsAkisAsamasi::belirsiz && sonGorulenAsama_ != KsAkisAsamasi::belirsiz &&
               !akis_->sorguluyor()) {
        cal(KasaSes::uyari);
    }
    sonGorulenAsama_ = asama;
    Q_EMIT degisti();
}

// Everything the receipt needs is gathered before the basket is emptied; satirlar is a copy for
// that reason.
void KasaSatisDenetleyici::satisBasarili(const KasaSatisSonucu &sonuc) {
    const QList<KasaSepetSatiri> satirlar = odenenSepet_.isEmpty() ? sepet_.satirlar : odenenSepet_.satirlar;
    // The server's receipt is preferred. Failing that, one is built here if the sale has a number.
    // With neither, as when only the status named the sale, there is nothing to print.
    std::optional<KasaFis> fis;
    if (sonuc.fis.is_object() && !sonuc.fis.empty())
        fis = KasaFis::json(sonuc.fis);
    else if (!sonuc.satisNo.isEmpty())
        fis = ksSatisFisi(sonuc, kasaAdi(), kasiyerAdi_, odemeler_, satirlar);
    sonFis_ = fis;

    sepet_ = KasaSepet{};
    secili_.reset();
    sonGovde_.reset();
    birakilanSatis_.reset();
    posNotuAyarla(std::nullopt);
    cal(KasaSes::tamam);
    Q_EMIT satisTamamlandi(sonuc);

    if (!fis) {
        fisDurumuAyarla(kFisYok);
    } else {
        // The receipt's own flag wins over the company setting from the start data, and with
        // neither the answer is yes. Printing also needs the local setting. If both are off, the
        // status names the company's.
        bool firma = true;
        if (fis->otomatikYazdir)
            firma = *fis->otomatikYazdir;
        else if (onbellek_ && onbellek_->baslangic())
            firma = onbellek_->baslangic()->otomatikYazdir;
        const bool yerel = !ayar_ || ayar_->deger().otomatikYazdir();
        if (yerel && firma)
            fisBas();
        else
            fisDurumuAyarla(firma ? kYerelYazdirmaKapali : kFirmaYazdirmaKapali);
    }
    // Stock has changed.
    if (onbellek_)
        onbellek_->senkron();
}

// Prints the last receipt; a call without one does nothing.
QCoro::Task<> KasaSatisDenetleyici::fisBas() {
    if (!sonFis_ || bitti_)
        co_return;
    fisDurumuAyarla(QStringLiteral("Fiş yazdırılıyor…"));
    QPointer<KasaSatisDenetleyici> ben(this);
    KsBaskiSonucu sonuc;
    if (yazdir_) {
        // The function and the receipt are copied so that both live through the wait, even if the
        // controller is destroyed.
        auto yazdir = yazdir_;
        KasaFis fis = *sonFis_;
        sonuc = co_await yazdir(std::move(fis));
    } else {
        sonuc.hata = QStringLiteral("Fiş yazıcısı seçilmedi ve bu bilgisayarda varsayılan yazıcı yok.");
    }
    if (!ben || bitti_)
        co_return;
    fisDurumuAyarla(sonuc.durum(QStringLiteral("Fiş yazıcıya gönderildi.")));
    // The open payment window shows the failure in its own status line.
    if (sonuc.hata && !odemePenceresiAcik_)
        bildir(QStringLiteral("Fiş yazdırılamadı"), *sonuc.hata);
}

// ---- Payment ----

QCoro::Task<> KasaSatisDenetleyici::odemeAl() {
    // An unloaded session refuses payment too, since its file may hold an unclear sale that has to
    // be settled first.
    if (bitti_ || kilitli() || odemePenceresiAcik_ || odemeHazirlaniyor_ || akisMesgul() || !oturumYuklendi())
        co_return;
    QPointer<KasaSatisDenetleyici> ben(this);
    // An unclear sale's basket is fixed: it goes to the window as it was sent.
    const bool belirsiz = akis_->asama() == KsAkisAsamasi::belirsiz;
    if (!belirsiz) {
        const bool hazir = co_await odemeyeHazirla();
        if (!ben || bitti_ || !hazir)
            co_return;
        // Checked again because the preparation waits: the lock may have closed or another payment
        // may have begun meanwhile.
        if (kilitli() || odemePenceresiAcik_ || akisMesgul())
            co_return;
        if (sepet_.isEmpty()) {
            cal(KasaSes::uyari);
            co_return;
        }
        QStringList fiyatsiz;
        // A price of zero or less counts as no price, even when it is marked as defined.
        for (const KasaSepetSatiri &s : sepet_.satirlar)
            if (!s.urun.fiyatTanimli || !(s.urun.fiyat > 0))
                fiyatsiz.append(s.urun.ad);
        if (!fiyatsiz.isEmpty()) {
            if (sorular_.uyariKutusu) {
                auto kutu = sorular_.uyariKutusu;
                KasaOnaySorusu soru{QStringLiteral("Fiyatsız ürün sepette"), QStringLiteral("Tamam"),
                                    QStringLiteral("Fiyatı girilmemiş ürün satılamaz; satırı silin."), false};
                co_await kutu(std::move(soru), std::move(fiyatsiz));
                if (ben && !bitti_)
                    odakla();
            }
            co_return;
        }
        // Clears the result or error of the previous sale before a new one begins.
        akis_->sifirla();
    }

    odemePenceresiAcik_ = true;
    fisDurumuAyarla(QString());
    double toplam = 0;
    if (belirsiz) {
        std::optional<double> gonderilen;
        // For an unclear sale the window shows the amount that was sent, even if prices have
        // changed since. The estimate from the sent basket is used only when the body holds no
        // readable total.
        if (sonGovde_ && sonGovde_->is_object() && sonGovde_->contains("expected_total"))
            gonderilen = ksDn((*sonGovde_)["expected_total"]);
        toplam = gonderilen ? *gonderilen : odenenSepet_.tahminiToplam();
    } else {
        toplam = sepet_.tahminiToplam();
    }
    Q_EMIT degisti();

    std::optional<QString> metin;
    if (sorular_.odemePenceresi) {
        auto pencere = sorular_.odemePenceresi;
        metin = co_await pencere(toplam);
    }
    if (!ben || bitti_)
        co_return;
    odemePenceresiAcik_ = false;
    // Only a finished sale is cleared. An unclear one stays, so the next call opens the window for
    // it again.
    if (akis_->asama() == KsAkisAsamasi::basarili)
        akis_->sifirla();
    Q_EMIT degisti();
    odakla();
    // A code scanned over the result view goes on into the next sale.
    if (metin && !metin->isEmpty()) {
        okuyucuAyarla(*metin);
        araDegisti(*metin);
    }
}

// Waits until no scan is pending; true means the scans waited for all succeeded. With 4 and 5
// pending, a failure of 5 still lets 4 finish, and if 6 is pending by then another round waits for
// it. The result is false.
QCoro::Task<bool> KasaSatisDenetleyici::taramalariBekle() {
    QPointer<KasaSatisDenetleyici> ben(this);
    bool basarili = true;
    while (ben && !bitti_ && !bekleyenTaramalar_.isEmpty()) {
        QSet<int> beklenen = bekleyenTaramalar_;
        while (!beklenen.isEmpty()) {
            // Ends too when the screen goes while a scan is still awaited.
            const auto bitis = co_await sinyalYaDaSon(this, &KasaSatisDenetleyici::taramaBitti);
            if (!bitis || !ben || bitti_)
                co_return false;
            const auto [no, tamam] = *bitis;
            if (beklenen.remove(no) && !tamam)
                basarili = false;
        }
    }
    co_return ben && !bitti_ && basarili;
}

// Brings the basket up to date before payment: pending scans first, then a product sync, then
// fresh product data for each row. False stops the payment, while an empty basket gives true and
// is dealt with in odemeAl.
QCoro::Task<bool> KasaSatisDenetleyici::odemeyeHazirla() {
    QPointer<KasaSatisDenetleyici> ben(this);
    odemeHazirlaniyor_ = true;
    Q_EMIT degisti();
    // The mark goes however the preparation ends.
    struct Isaret {
        // The destructor runs on each co_return below. It holds a QPointer because the controller
        // may be destroyed before the coroutine ends.
        QPointer<KasaSatisDenetleyici> d;
        ~Isaret() {
            if (d && !d->bitti_) {
                d->odemeHazirlaniyor_ = false;
                Q_EMIT d->degisti();
            }
        }
    } isaret{ben};

    if (!co_await taramalariBekle())
        co_return false;
    if (sepet_.isEmpty())
        co_return true;
    KasaUrunOnbellegi *onbellek = onbellek_.get();
    onbellek->senkron();
    // Waited for only if a sync is running, as the signal would not come otherwise. After
    // kOdemeSenkronMs the sale goes on with the products already cached, so a slow server cannot
    // block the till.
    if (onbellek->senkronda())
        co_await qCoro(onbellek, &KasaUrunOnbellegi::senkronBitti,
                       std::chrono::milliseconds(kOdemeSenkronMs));
    if (!ben || bitti_)
        co_return false;
    // Scans may have been started while the sync was awaited.
    if (!co_await taramalariBekle())
        co_return false;
    if (!kilitli() && !sepetKilitli()) {
        const KasaSepet yeni = sepet_.urunleriTazele([onbellek](qint64 id) { return onbellek->urun(id); });
        // An unchanged basket is not reported as a change.
        if (!(yeni == sepet_))
            sepetDegisti(yeni);
    }
    co_return true;
}

QCoro::Task<> KasaSatisDenetleyici::gonder(QList<KasaOdeme> odemeler, double beklenenToplam) {
    if (!akis_ || !akis_->yeniIslemeAcik() || kilitli())
        co_return;
    const KasaSatisIstegi istek = KasaSatisIstegi::sepetten(sepet_, odemeler, kasaId(), beklenenToplam);
    QString id;
    bool oncedenGonderildi = false;
    // The id made here serves only for the comparison with the released sale. If the bodies match,
    // the released id is used again and the flow is told it was sent before, so the server can
    // recognise the sale.
    const Json yeniGovde = istek.kimlikle(ksIslemIdUret()).toJson();
    if (birakilanSatis_ && ksGovdeEsit(birakilanSatis_->govde, yeniGovde)) {
        id = birakilanSatis_->islemId;
        oncedenGonderildi = true;
    } else {
        id = ksIslemIdUret();
    }
    const Json govde = istek.kimlikle(id).toJson();
    // These three must be set before the flow starts: islemKaydet builds its record from the body
    // and the basket, and satisBasarili takes rows and payments from them.
    sonGovde_ = govde;
    odenenSepet_ = sepet_;
    odemeler_ = odemeler;
    auto g = gonderim(govde);
    co_await akis_->baslat(std::move(g), id, oncedenGonderildi);
}

// ---- Small helpers ----

void KasaSatisDenetleyici::fisDurumuAyarla(const QString &metin) {
    // The signal goes out only on a real change, here and in posNotuAyarla.
    if (fisDurumu_ == metin)
        return;
    fisDurumu_ = metin;
    Q_EMIT odemeDurumuDegisti();
}

void KasaSatisDenetleyici::posNotuAyarla(std::optional<KasaPosNotu> not_) {
    if (posNotu_ == not_)
        return;
    posNotu_ = std::move(not_);
    Q_EMIT odemeDurumuDegisti();
}

KasaBekleyenSepet KasaSatisDenetleyici::bekleyenYap(const KasaSepet &sepet, qsizetype sira) const {
    // One reading of the clock serves both the name and the time field, so they cannot disagree.
    // With sira 3 the name starts with "Fiş 3" and ends with the time.
    const QDateTime simdi = saat_->simdi();
    KasaBekleyenSepet b;
    b.id = ksIslemIdUret();
    b.ad = QStringLiteral("Fiş %1 · %2").arg(sira).arg(ksSaat(simdi));
    b.zaman = simdi;
    b.sepet = sepet;
    return b;
}

void KasaSatisDenetleyici::bildir(const QString &baslik, const QString &alt, bool hata) {
    if (sorular_.bildirim)
        sorular_.bildirim(baslik, alt, hata);
}

void KasaSatisDenetleyici::cal(KasaSes ses) {
    if (sorular_.ses)
        sorular_.ses(ses);
}

void KasaSatisDenetleyici::okuyucuAyarla(const QString &metin) {
    // ayarla is false for text already in place, which keeps the view and the controller from
    // answering each other endlessly.
    if (okuyucuGirdisi_->ayarla(metin))
        Q_EMIT okuyucuDegisti(metin);
}

} // namespace tarvix
