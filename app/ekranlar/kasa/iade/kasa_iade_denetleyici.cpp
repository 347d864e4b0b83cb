/*
 * Runs a return at the till, from the chosen lines and payment type to the stored body, the send
 * and the printed receipt. gonder checks the form, builds govde_ and starts the flow in akis_,
 * which calls back into islemKaydet for the pending record, gonderBir for the send and
 * islemSorgula for an unclear outcome. akisDegisti turns the flow's changes into state for the
 * view. baslat has to run first, since gonder refuses until the stored record has been read.
 * Coroutines that touch members after a wait check a QPointer to the controller before they do.
 */
#include "app/ekranlar/kasa/iade/kasa_iade_denetleyici.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/iade/kasa_iade_istemci.h"
#include "app/ekranlar/kasa/iade/kasa_iade_kurallari.h"
#include "app/ekranlar/kasa/kasa_ayar_notifier.h"
#include "app/ekranlar/kasa/kasa_istemci.h"
#include "app/ekranlar/kasa/kasa_tarama.h"
#include "app/ekranlar/kasa/kasa_urun_onbellegi.h"
#include "app/ekranlar/kasa/kasa_yerel.h"
#include "app/ekranlar/kasa/ks_diyaloglar.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QDateTime>
#include <QPointer>

#include <stdexcept>

namespace tarvix {

namespace {

// Serves both as the type islemSorgula asks the server about and as the type of the receipt
// iadeFisi builds.
const QString kIadeTuru = QStringLiteral("iade");

} // namespace

// Gathers what the controller borrows from the session. The pointers are not owned, so the
// session's objects and the cache must outlive the controller.
KasaIadeDenetleyici::Bagimliliklar KasaIadeDenetleyici::oturumdan(Kapsayici &oturum, qint64 kasaId,
                                                                  KasaUrunOnbellegi *onbellek) {
    Bagimliliklar b;
    const KasaOturum &kim = kasaOturumProvider(oturum).deger();
    b.firma = kim.firma;
    b.kullanici = kim.kullanici;
    b.kasaId = kasaId;
    b.yerel = &kasaYerelProvider(oturum);
    b.istemci = &kasaIstemciProvider(oturum);
    // Permission and print setting are passed as functions that read the provider at each call, so
    // a change made while the return is open counts at the next check.
    b.yetki = [y = &kasaYetkiProvider(oturum)] {
        return y->deger();
    };
    b.otomatikYazdir = [a = &kasaAyarProvider(oturum)] {
        return a->deger().otomatikYazdir();
    };
    b.onbellek = onbellek;
    b.akisAyari = kasaAkisAyariProvider(oturum);
    return b;
}

// Binds the controller's questions to real dialogs, sounds and the printer. The parent widget is
// held by QPointer, so a question asked after it is gone gets a null parent, not a dangling one;
// the session is held as a raw pointer and must outlive these functions.
KasaIadeSorulari KasaIadeDenetleyici::pencereSorulari(Kapsayici &oturum, QWidget *baglam) {
    KasaIadeSorulari s;
    QPointer<QWidget> ben(baglam);
    Kapsayici *o = &oturum;
    s.onay = [ben](KasaOnaySorusu soru) {
        KsOnayAyari ayar;
        ayar.metin = soru.metin;
        ayar.tehlike = soru.tehlike;
        return ksOnay(ben, soru.baslik, soru.dugme, ayar);
    };
    s.miktarSor = [ben](QString ad, QString birim, std::optional<double> baslangic,
                        std::optional<double> enFazla) {
        KsSayiAyari ayar;
        ayar.baslangic = baslangic;
        ayar.enFazla = enFazla;
        ayar.sifirOlur = true;
        return ksSayiSor(ben, QStringLiteral("İade miktarı"), ad, birim, 3, ayar);
    };
    s.urunSec = [ben](QList<KasaUrun> adaylar, QString kod) {
        return ksUrunSec(ben, std::move(adaylar), std::move(kod));
    };
    s.ses = [o](KasaSes ses) {
        KasaSesCalar &calar = kasaSesCalarProvider(*o);
        // The sound setting is applied before each sound, so switching it takes effect without
        // reopening the return.
        calar.sesAcikAyarla(kasaAyarProvider(*o).deger().ses());
        calar.cal(ses);
    };
    s.yazdir = [o](KasaFis fis) {
        return ksFisYazdir(*o, std::move(fis));
    };
    return s;
}

KasaIadeDenetleyici::KasaIadeDenetleyici(Bagimliliklar b, KasaIadeSorulari sorular, QObject *ust)
    : QObject(ust), firma_(b.firma), kullanici_(b.kullanici), kasaId_(b.kasaId), yerel_(b.yerel),
      istemci_(b.istemci), yetki_(std::move(b.yetki)), otomatikYazdir_(std::move(b.otomatikYazdir)),
      onbellek_(b.onbellek), sorular_(std::move(sorular)) {
    // The flow gets callbacks that capture this, which is why it is owned here and closed in the
    // destructor. It decides when to store, send and ask; this class only supplies how.
    akis_ = std::make_unique<KsIslemAkisi<KasaIadeSonucu>>(
        [this](std::optional<QString> islemId) { return islemKaydet(std::move(islemId)); },
        [this](QString islemId) { return islemSorgula(std::move(islemId)); }, KsYazma::iade, b.akisAyari);
    connect(akis_.get(), &KsIslemAkisiTemel::degisti, this, &KasaIadeDenetleyici::akisDegisti);
}

KasaIadeDenetleyici::~KasaIadeDenetleyici() {
    // A resend still waiting is not sent; the pending record stays for the next opening.
    disconnect(akis_.get(), nullptr, this, nullptr);
    // Comes after the disconnect, so that a change signalled while closing cannot reach
    // akisDegisti on an object being destroyed.
    akis_->kapat();
}

// The task is dropped on purpose: a QCoro task starts at once and runs on by itself, and
// kayitYukle checks that the controller still exists after its wait.
void KasaIadeDenetleyici::baslat() {
    kayitYukle();
}

// Success wins over the pending view, so a restored return that turns out to be booked moves
// straight to the result.
KasaIadeDenetleyici::Gorunum KasaIadeDenetleyici::gorunum() const {
    if (akis_->asama() == KsAkisAsamasi::basarili)
        return Gorunum::sonuc;
    return bekleyenGorunum_ ? Gorunum::bekleyen : Gorunum::form;
}

// An unclear outcome counts as busy: the form stays locked, because changing lines or payment now
// would no longer match the body that may already be booked.
bool KasaIadeDenetleyici::mesgul() const {
    const KsAkisAsamasi a = akis_->asama();
    return a == KsAkisAsamasi::gonderiliyor || a == KsAkisAsamasi::belirsiz || akis_->sorguluyor();
}

// Narrower than mesgul: an unclear return does not keep the window open, since its record is
// stored and kayitYukle takes it up at the next opening.
bool KasaIadeDenetleyici::kapatmaEngelli() const {
    return akis_->asama() == KsAkisAsamasi::gonderiliyor || akis_->sorguluyor();
}

// Switching between receipt and receipt-less return starts the form over, as lines, limits and
// messages of one mode mean nothing in the other. The PIN, the approver and the note are kept.
// Without a product cache there is no switching, because urunEkle could not find any product.
void KasaIadeDenetleyici::kipSec(bool fissiz) {
    if (!onbellek_ || mesgul())
        return;
    fissiz_ = fissiz;
    odemeTipi_ = fissiz ? std::optional<KsOdemeTipi>(KsOdemeTipi::nakit) : std::nullopt;
    nakitYerine_ = false;
    kalan_.clear();
    satirlar_.clear();
    fis_.reset();
    aramaMesaji_.clear();
    mesaj_.clear();
    bildir();
}

// Pasting "12a34567" leaves 123456: the letter is dropped and the seventh digit ignored. Only
// ASCII digits pass.
void KasaIadeDenetleyici::pinAyarla(const QString &metin) {
    // Digits only and at most six: whatever reaches the wire is a PIN, never pasted text.
    QString rakamlar;
    for (const QChar c : metin)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9') && rakamlar.size() < 6)
            rakamlar.append(c);
    pin_ = rakamlar;
}

// The one place where a quantity is set on an existing line by hand; its range and busy checks
// also cover azalt, artir and miktarGir. Quantities are kept to three decimals.
void KasaIadeDenetleyici::miktarAyarla(int sira, double miktar) {
    if (sira < 0 || sira >= satirlar_.size() || mesgul())
        return;
    satirlar_[sira] = satirlar_.at(sira).miktarla(ksYuvarla(miktar, 3));
    bildir();
}

void KasaIadeDenetleyici::azalt(int sira) {
    if (sira < 0 || sira >= satirlar_.size() || !(satirlar_.at(sira).miktar > 0))
        return;
    miktarAyarla(sira, satirlar_.at(sira).miktar - 1);
}

void KasaIadeDenetleyici::artir(int sira) {
    if (sira < 0 || sira >= satirlar_.size())
        return;
    const KasaIadeSatiri &s = satirlar_.at(sira);
    // The small tolerance absorbs floating-point residue: with a limit of 3 a line at 2 may go to
    // 3, while a line at 2.5 would reach 3.5 and stays as it is.
    if (s.miktar + 1 > s.enFazla + 0.0001)
        return;
    miktarAyarla(sira, s.miktar + 1);
}

QCoro::Task<> KasaIadeDenetleyici::miktarGir(int sira) {
    if (sira < 0 || sira >= satirlar_.size() || mesgul() || !sorular_.miktarSor)
        co_return;
    QPointer<KasaIadeDenetleyici> ben(this);
    // A copy, not a reference: the list may be replaced while the dialog is open, and the copy is
    // what the line is compared with afterwards.
    const KasaIadeSatiri satir = satirlar_.at(sira);
    const std::optional<double> baslangic =
        satir.miktar > 0 ? std::optional<double>(satir.miktar) : std::nullopt;
    // The no-limit marker is turned into nullopt so that the dialog is not given it as a real
    // maximum.
    const std::optional<double> enFazla =
        satir.enFazla < KasaIadeSatiri::kSinirsiz ? std::optional<double>(satir.enFazla) : std::nullopt;
    // The function is copied into the coroutine, so the call does not depend on sorular_ if the
    // controller goes away during the wait.
    auto sor = sorular_.miktarSor;
    const std::optional<double> cevap = co_await sor(satir.ad, satir.birim, baslangic, enFazla);
    if (!ben || !cevap)
        co_return;
    // The lines may have changed while the dialog was open: only the same line takes the answer.
    if (sira >= satirlar_.size() || satirlar_.at(sira).urunId != satir.urunId ||
        satirlar_.at(sira).satirId != satir.satirId || satirlar_.at(sira).birim != satir.birim)
        co_return;
    miktarAyarla(sira, *cevap);
}

void KasaIadeDenetleyici::odemeSec(std::optional<KsOdemeTipi> tip) {
    if (mesgul())
        return;
    // A receipt-less return is paid in cash whatever was asked for; kipSec and gonder hold to the
    // same rule.
    if (fissiz_)
        tip = KsOdemeTipi::nakit;
    odemeTipi_ = tip;
    bildir();
}

QList<KsOdemeTipi> KasaIadeDenetleyici::tipSecenekleri() const {
    return ksIadeTipSecenekleri(fissiz_, fis_ ? fis_->odemeler : QList<KasaOdeme>());
}

bool KasaIadeDenetleyici::iadeYetkisi() const {
    return yetki_ && yetki_().iade;
}

// Judges the form as it stands now, whereas pinGerekli judges a body already built. A resend must
// use the latter, because after a restart the form is blank but the stored body still needs its
// PIN.
bool KasaIadeDenetleyici::onayGerekli() const {
    return ksIadeOnayGerekli(fissiz_, iadeYetkisi(), nakitYerine_, odemeTipi_);
}

bool KasaIadeDenetleyici::pinGerekli(const Json &govde) const {
    return ksIadePinGerekli(govde, iadeYetkisi(), nakitYerine_);
}

bool KasaIadeDenetleyici::kayitPinGerekli() const {
    return govde_ && pinGerekli(*govde_);
}

Json KasaIadeDenetleyici::pinli(const Json &govde) const {
    return ksIadePinli(govde, pinGerekli(govde), pin_);
}

QString KasaIadeDenetleyici::belirsizMetni() const {
    if (const std::optional<KsHata> &h = akis_->hata(); h && !h->mesaj().isEmpty())
        return h->mesaj();
    return ksBelirsizMetni(KsYazma::iade);
}

QString KasaIadeDenetleyici::sonucBasligi() const {
    const std::optional<KasaIadeSonucu> &s = akis_->sonuc();
    return s && s->tekrar ? QStringLiteral("İade zaten kaydedilmişti") : QStringLiteral("İade tamamlandı");
}

// ---- The pending record ----

QCoro::Task<> KasaIadeDenetleyici::kayitYukle() {
    QPointer<KasaIadeDenetleyici> ben(this);
    KasaYerel *yerel = yerel_;
    const std::optional<KasaBekleyenIslem> kayit =
        co_await yerel->bekleyenOku(KasaBekleyenTur::iade, firma_, kullanici_);
    if (!ben)
        co_return;
    // Opens the way for gonder. Until the read has finished a new return could overwrite a pending
    // one that nobody has seen yet.
    kontrolEdildi_ = true;
    if (!kayit || !akis_->yeniIslemeAcik()) {
        bildir();
        co_return;
    }
    kayit_ = kayit;
    govde_ = kayit->govde;
    bekleyenGorunum_ = true;
    KsIslemAkisi<KasaIadeSonucu> *akis = akis_.get();
    // The old operation id is given back to the flow and the server is asked about it before
    // anything is resent, since the return may have been booked before the till closed.
    akis->geriYukle(kayit->islemId, gonderim());
    bildir();
    co_await akis->durumuSor();
}

// Called by the flow: with an id it stores the pending record, without one it clears it. The body
// is stored without the PIN, which gonderBir adds only to the copy it sends.
QCoro::Task<> KasaIadeDenetleyici::islemKaydet(std::optional<QString> islemId) {
    KasaYerel *yerel = yerel_;
    const qint64 firma = firma_, kullanici = kullanici_;
    if (islemId && govde_) {
        KasaBekleyenIslem kayit;
        kayit.islemId = *islemId;
        kayit.govde = *govde_;
        kayit.zaman = QDateTime::currentDateTime();
        kayit.tahminiToplam = tahmini();
        kayit.kalem = ksIadeSecilen(satirlar_).size();
        kayit.aciklama = ksIadeGovdesiFissiz(*govde_)
                             ? QStringLiteral("Fişsiz iade")
                             : QStringLiteral("Fiş ") + (fis_ ? fis_->fisNo : ksS(azAlan(*govde_, "fis_no")));
        kayit_ = kayit;
        QPointer<KasaIadeDenetleyici> ben(this);
        if (!co_await yerel->bekleyenYaz(KasaBekleyenTur::iade, firma, kullanici, kayit)) {
            // The return is not sent: nothing of it may stay pending.
            if (ben)
                kayit_.reset();
            // The exception tells the flow that nothing was stored. Sending anyway would leave a
            // return that could not be traced after a crash.
            throw std::runtime_error("iade kaydı yazılamadı");
        }
        co_return;
    }
    kayit_.reset();
    co_await yerel->bekleyenYaz(KasaBekleyenTur::iade, firma, kullanici, std::nullopt);
}

// Gives nullopt when the server has no result for the id, and otherwise the same kind of result a
// direct send gives.
QCoro::Task<std::optional<KasaIadeSonucu>> KasaIadeDenetleyici::islemSorgula(QString islemId) {
    KasaIstemci *istemci = istemci_;
    const QString tur = kIadeTuru;
    const std::optional<Json> yanit = co_await ksIslemSonucuSor(istemci->aktarim(), std::move(islemId), tur);
    if (!yanit)
        co_return std::nullopt;
    co_return KasaIadeSonucu::json(*yanit, true);
}

// The id is ignored because the body already carries it. First sends and restored returns share
// this function, so a repeat goes out under the same id.
KsIslemAkisi<KasaIadeSonucu>::Gonderim KasaIadeDenetleyici::gonderim() {
    return [this](QString) {
        return gonderBir();
    };
}

QCoro::Task<KasaIadeSonucu> KasaIadeDenetleyici::gonderBir() {
    if (!govde_)
        throw std::logic_error("no stored return body");
    // The PIN is taken from the field at every attempt and lives only in this copy.
    const Json govde = pinli(*govde_);
    // Lives in the coroutine frame until the reply is in, so the client outlasts its own call.
    KasaIadeIstemci iadeIstemci(istemci_->aktarim());
    const KasaHamYanit ham = co_await iadeIstemci.iadeHam(govde);
    co_return KasaIadeSonucu::json(ham.veri);
}

// ---- The flow's changes ----

void KasaIadeDenetleyici::akisDegisti() {
    const KsAkisAsamasi asama = akis_->asama();
    if (asama == KsAkisAsamasi::hata && bekleyenGorunum_) {
        // A definite refusal: the server wrote nothing and the record is gone.
        bekleyenGorunum_ = false;
        govde_.reset();
    }
    if (const std::optional<KsHata> &h = akis_->hata()) {
        // The PIN is cleared only while one is held, so further changes of the flow with the same
        // error do not emit the signal again.
        if (ksIadePinHatasi(h->sunucuKodu()) && !pin_.isEmpty()) {
            pin_.clear();
            Q_EMIT pinTemizlendi();
        }
        odemeHatasiniIsle(*h);
    }
    if (asama == KsAkisAsamasi::basarili) {
        // The flow may report success more than once; remembering the id gives one sound and one
        // automatic receipt for each return.
        if (basilan_ != akis_->islemId()) {
            basilan_ = akis_->islemId();
            if (sorular_.ses)
                sorular_.ses(KasaSes::tamam);
            yazdir();
        }
    } else if (asama == KsAkisAsamasi::hata || asama == KsAkisAsamasi::belirsiz) {
        if (sorular_.ses)
            sorular_.ses(KasaSes::hata);
    }
    bildir();
}

// Learns from a payment refusal instead of only showing it: the remaining amounts per payment type
// are kept in kalan_, and a demand for approval because cash replaces another type switches the
// form to cash. onayGerekli then sees that, and the next attempt can ask for the PIN.
void KasaIadeDenetleyici::odemeHatasiniIsle(const KsHata &hata) {
    const QString kod = hata.sunucuKodu();
    if (kod != u"ODEME_GECERSIZ" && kod != u"ONAY_GEREKLI")
        return;
    const Json &kalan = azAlan(hata.veri(), "kalan");
    if (kalan.is_object()) {
        QMap<int, double> yeni;
        // Types that cannot be read are skipped, so one unknown key does not cost the remaining
        // amounts of the others.
        for (auto it = kalan.begin(); it != kalan.end(); ++it)
            if (const std::optional<KsOdemeTipi> tip = KsOdemeTipi::oku(QString::fromStdString(it.key())))
                yeni.insert(int(tip->deger()), ksD(it.value()));
        kalan_ = yeni;
    }
    if (kod == u"ONAY_GEREKLI" && ksS(azAlan(hata.veri(), "neden")) == u"nakit_yerine") {
        nakitYerine_ = true;
        odemeTipi_ = KsOdemeTipi::nakit;
    }
}

// ---- The write ----

QCoro::Task<> KasaIadeDenetleyici::gonder() {
    // Three guards: the flow must be free, the stored record must have been read, and no pending
    // return may be on show.
    if (!akis_->yeniIslemeAcik() || !kontrolEdildi_ || bekleyenGorunum_)
        co_return;
    const QList<KasaIadeSatiri> secilen = ksIadeSecilen(satirlar_);
    const bool yetkili = iadeYetkisi();
    const bool onay = onayGerekli();
    // The first problem found is the one shown, so the order matters: lines, then the receipt,
    // then the approver, then the PIN. A user with the permission needs no approver name but may
    // still need a PIN when onayGerekli says so.
    if (secilen.isEmpty())
        mesaj_ = QStringLiteral("İade edilecek en az bir kalem seçin.");
    else if (!fissiz_ && !fis_)
        mesaj_ = QStringLiteral("Önce fişi getirin.");
    else if (!yetkili && onaylayan_.trimmed().isEmpty())
        mesaj_ =
            QStringLiteral("İade yetkiniz yok: iade yetkili yöneticinin kullanıcı adını / e-postasını ve "
                           "kasa PIN'ini girin.");
    else if (onay && pin_.trimmed().size() != 6)
        mesaj_ = fissiz_ ? QStringLiteral("Fişsiz iade için iade yetkili yöneticinin PIN'i gerekir.")
                 : yetkili
                     ? QStringLiteral("Kartla ödenen kısmın NAKİT iadesi için iade yetkili yöneticinin "
                                      "(ya da kendi) 6 haneli kasa PIN'i gerekir.")
                     : QStringLiteral("İade için iade yetkili yöneticinin 6 haneli kasa PIN'i gerekir.");
    else
        mesaj_.clear();
    if (!mesaj_.isEmpty()) {
        bildir();
        co_return;
    }

    KasaIadeIstegi istek;
    // Each new return gets a fresh id; only a resend of the stored body reuses one. The server
    // lookup depends on that to tell a repeat from a second return.
    istek.islemId = ksIslemIdUret();
    if (!fissiz_ && fis_) {
        istek.fisNo = fis_->fisNo;
        istek.satisId = fis_->satisId;
    }
    for (const KasaIadeSatiri &s : secilen)
        istek.kalemler.append(s.istek());
    istek.odemeTipi = fissiz_ ? std::optional<KsOdemeTipi>(KsOdemeTipi::nakit) : odemeTipi_;
    istek.onayKullanici = onay ? onaylayan_.trimmed() : QString();
    istek.not_ = aciklama_.trimmed();
    istek.kasaId = kasaId_;
    govde_ = istek.toJson();
    bildir();

    // Everything needed from here on is copied to locals, and nothing after the wait touches a
    // member, so no QPointer is needed.
    KsIslemAkisi<KasaIadeSonucu> *akis = akis_.get();
    KsIslemAkisi<KasaIadeSonucu>::Gonderim g = gonderim();
    const QString islemId = istek.islemId;
    try {
        co_await akis->baslat(std::move(g), islemId);
    } catch (const std::exception &) {
        // Another write holds the flow: the state error changes nothing here.
    }
}

// Resends the stored body, not the form. The PIN is never stored, so after a restart it has to be
// typed again before the resend can go out.
QCoro::Task<> KasaIadeDenetleyici::tekrarDene() {
    if (kayitPinGerekli() && pin_.trimmed().size() != 6) {
        mesaj_ = QStringLiteral("Aynı işlemi yeniden göndermek için iade yetkili yöneticinin PIN'ini girin.");
        bildir();
        co_return;
    }
    mesaj_.clear();
    bildir();
    KsIslemAkisi<KasaIadeSonucu> *akis = akis_.get();
    co_await akis->tekrarDene();
}

// Gives up an unclear return, but only after the user agrees and the server confirms that it knows
// nothing of the id. With no question function set the answer stays no.
QCoro::Task<> KasaIadeDenetleyici::birak() {
    if (akis_->asama() != KsAkisAsamasi::belirsiz || akis_->sorguluyor())
        co_return;
    QPointer<KasaIadeDenetleyici> ben(this);
    bool evet = false;
    if (sorular_.onay) {
        KasaOnaySorusu soru;
        soru.baslik = QStringLiteral("Belirsiz iade bırakılsın mı?");
        soru.dugme = QStringLiteral("Sor ve bırak");
        soru.metin =
            QStringLiteral("Önce sunucuya bu işlem numarasıyla kayıt olup olmadığı sorulur. Kayıt varsa "
                           "iade tamamlanmış sayılır (müşteriye ikinci kez para ödemeyin); yoksa kayıt "
                           "silinir ve yeni iade yapılabilir.");
        soru.tehlike = true;
        auto onay = sorular_.onay;
        evet = co_await onay(soru);
    }
    // Checked again because a retry may have settled the return while the question was open.
    if (!ben || !evet || akis_->asama() != KsAkisAsamasi::belirsiz || akis_->sorguluyor())
        co_return;
    KsIslemAkisi<KasaIadeSonucu> *akis = akis_.get();
    const KsSorguSonucu bulunan = co_await akis->durumuSor();
    if (!ben)
        co_return;
    switch (bulunan) {
    // No answer is not the same as no record: the return may be booked, so it stays pending.
    case KsSorguSonucu::ulasilamadi:
        if (akis_->asama() == KsAkisAsamasi::belirsiz) {
            mesaj_ =
                QStringLiteral("Sunucuya sorulamadı — iade bırakılmadı. Bağlantı gelince yeniden deneyin.");
            bildir();
        }
        break;
    case KsSorguSonucu::yok:
        // The flow lets go first; then the body and the pending view are dropped, which frees the
        // form for a new return.
        co_await akis->birak();
        if (!ben)
            co_return;
        bekleyenGorunum_ = false;
        kayit_.reset();
        govde_.reset();
        mesaj_.clear();
        bildir();
        break;
    // Nothing to reset here: akisDegisti and gorunum take the success from the flow's own stage.
    case KsSorguSonucu::tamamlandi:
        break;
    }
}

// ---- The return receipt ----

void KasaIadeDenetleyici::yazdir() {
    if (!akis_->sonuc())
        return;
    if (otomatikYazdir_ && otomatikYazdir_()) {
        // Started and left to run, like kayitYukle in baslat; its outcome reaches the view through
        // baskiDurumu_.
        elleYazdir();
        return;
    }
    baskiDurumu_ = QStringLiteral("Otomatik yazdırma kapalı.");
}

// Prefers the receipt the server sent. Without one a plain receipt is built from the chosen lines,
// the return number and the total, so the customer still gets a slip.
KasaFis KasaIadeDenetleyici::iadeFisi(const KasaIadeSonucu &sonuc) const {
    if (!sonuc.fis.empty())
        return KasaFis::json(sonuc.fis);
    KasaFis f;
    f.tur = kIadeTuru;
    f.baslik = QStringLiteral("Zelpa Market");
    f.fisNo = sonuc.iadeNo;
    f.tarih = QDateTime::currentDateTime().toString(Qt::ISODate);
    for (const KasaIadeSatiri &s : ksIadeSecilen(satirlar_))
        f.kalemler.append(
            KasaFisKalemi{.ad = s.ad, .miktar = s.miktar, .birim = s.birim, .birimFiyat = 0, .tutar = -1});
    f.toplam = sonuc.tutar;
    f.altSatirlar = {QStringLiteral("Mali değeri yoktur.")};
    return f;
}

QCoro::Task<> KasaIadeDenetleyici::elleYazdir() {
    if (!akis_->sonuc())
        co_return;
    QPointer<KasaIadeDenetleyici> ben(this);
    // Built before the wait, so the print does not depend on the flow's result or the lines
    // staying as they are.
    const KasaFis fis = iadeFisi(*akis_->sonuc());
    baskiDurumu_ = QStringLiteral("İade fişi yazdırılıyor…");
    bildir();
    KsBaskiSonucu sonuc;
    if (auto yazdir = sorular_.yazdir) {
        try {
            sonuc = co_await yazdir(fis);
        } catch (const std::exception &e) {
            // A failed print becomes a status text and goes no further: the return itself is
            // already booked and must not look failed.
            sonuc.hata = QString::fromUtf8(e.what());
        }
    } else {
        sonuc.hata = QStringLiteral("Yazıcı yok.");
    }
    if (!ben)
        co_return;
    baskiDurumu_ = sonuc.durum(QStringLiteral("İade fişi yazıcıya gönderildi."));
    bildir();
}

// ---- Receipt-less lines ----

QCoro::Task<std::optional<KasaUrun>> KasaIadeDenetleyici::sec(QList<KasaUrun> urunler, QString metin) {
    if (urunler.isEmpty())
        co_return std::nullopt;
    if (urunler.size() == 1)
        co_return urunler.first();
    if (!sorular_.urunSec)
        co_return std::nullopt;
    QPointer<KasaIadeDenetleyici> ben(this);
    auto urunSec = sorular_.urunSec;
    const std::optional<KasaUrun> secilen = co_await urunSec(std::move(urunler), std::move(metin));
    if (!ben)
        co_return std::nullopt;
    co_return secilen;
}

// Adds a scanned or typed product to a receipt-less return. The cache's barcodes come first, then
// the server, then the cache's text search; the first that yields a product wins. Cancelling a
// choice ends the whole attempt and does not fall through to the next source.
QCoro::Task<> KasaIadeDenetleyici::urunEkle(QString metin) {
    if (!onbellek_ || !fissiz_ || mesgul())
        co_return;
    QPointer<KasaIadeDenetleyici> ben(this);
    const auto [carpan, kalanMetin] = ksCarpanAyir(metin);
    const QString kod = ksBarkodNormalize(kalanMetin);
    if (kod.isEmpty())
        co_return;
    const QStringList onekler =
        onbellek_->baslangic() ? onbellek_->baslangic()->teraziOnekleri : QStringList();
    const bool terazi = ksTeraziBarkodu(kod, onekler);
    double miktar = carpan;
    QString etiketBirimi;
    std::optional<KasaUrun> urun;

    // Scale labels skip the cache's barcodes, because the quantity on the label comes from the
    // server's answer.
    if (!terazi) {
        const QList<KasaUrun> adaylar = onbellek_->barkodAdaylari(kod);
        if (!adaylar.isEmpty()) {
            urun = co_await sec(adaylar, kod);
            if (!ben || !urun)
                co_return;
        }
    }
    if (!urun && (terazi || ksBarkodGibi(kod))) {
        std::optional<KasaTaramaSonucu> tarama;
        KasaIstemci *istemci = istemci_;
        try {
            KasaTaramaSonucu t = co_await istemci->tara(kod);
            tarama = std::move(t);
        } catch (const std::exception &) {
            // The local search below still may know it.
        }
        if (!ben)
            co_return;
        if (tarama && !tarama->secenekler().isEmpty()) {
            const std::optional<KasaUrun> secilen = co_await sec(tarama->secenekler(), kod);
            if (!ben || !secilen)
                co_return;
            // The weighed quantity and its unit replace the typed multiplier. A scale label
            // without one leaves urun empty and ends in the message below, not as a line with a
            // made-up quantity.
            if (const auto teraziMiktari = tarama->teraziMiktari(*secilen)) {
                miktar = teraziMiktari->first;
                etiketBirimi = teraziMiktari->second;
                urun = secilen;
            } else if (!terazi) {
                urun = secilen;
            }
        }
    }
    // The last resort takes the first hit without asking; scale labels are kept out, since a text
    // hit would carry no weight.
    if (!urun && !terazi) {
        const QList<KasaUrun> bulunan = onbellek_->ara(kod);
        if (!bulunan.isEmpty())
            urun = bulunan.first();
    }
    if (!urun) {
        if (sorular_.ses)
            sorular_.ses(KasaSes::uyari);
        mesaj_ =
            (terazi ? QStringLiteral("Terazi etiketi çözülemedi: ") : QStringLiteral("Ürün bulunamadı: ")) +
            kod;
        bildir();
        co_return;
    }

    const QString birim = !etiketBirimi.isEmpty() ? etiketBirimi : urun->gecerliBirim();
    mesaj_.clear();
    bool birlesti = false;
    for (KasaIadeSatiri &s : satirlar_) {
        // Scanning the same product again raises its line: 1.25 plus 0.5 gives 1.75. The unit must
        // match, as quantities in different units cannot be added, and lines marked elle are left
        // alone.
        if (!s.elle && s.urunId == urun->id && s.birim == birim) {
            s = s.miktarla(ksYuvarla(s.miktar + miktar, 3));
            birlesti = true;
            break;
        }
    }
    if (!birlesti) {
        KasaIadeSatiri s;
        s.urunId = urun->id;
        s.ad = urun->ad;
        s.birim = birim;
        // The price is converted from the product's own unit to the line's, which differ when a
        // label brought its own unit.
        s.birimFiyat = ksFiyatCevir(urun->birim, birim, urun->fiyat);
        s.miktar = ksYuvarla(miktar, 3);
        satirlar_.append(s.miktarla(s.miktar));
    }
    if (sorular_.ses)
        sorular_.ses(KasaSes::ekle);
    Q_EMIT urunEklendi();
    bildir();
}

// A newly fetched receipt replaces the lines and drops payment type, cash approval and remaining
// amounts, because these belonged to the receipt before it.
void KasaIadeDenetleyici::fisKoy(KasaIadeFisi fis, const QList<KasaIadeFisSatiri> &satirlar) {
    fis_ = std::move(fis);
    aramaMesaji_.clear();
    odemeTipi_.reset();
    nakitYerine_ = false;
    kalan_.clear();
    satirlar_ = ksIadeSatirlari(satirlar);
    bildir();
}

} // namespace tarvix
