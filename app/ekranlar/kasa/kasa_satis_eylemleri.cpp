// The sale screen's actions on the basket and around it: cancel, note, discount, hold, quantity,
// the release of an unclear sale, lock, sign-out, theme, full screen and the back-office windows.
#include "app/ekranlar/kasa/kasa_satis_denetleyici.h"

#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/kasa/kasa_ayar_notifier.h"
#include "app/ekranlar/kasa/kasa_satis_gorunumu.h"
#include "app/ekranlar/kasa/kasa_satis_saati.h"

#include <QPointer>
#include <QTimer>

namespace tarvix {

void KasaSatisDenetleyici::sekmeSec(const QString &sekme) {
    sekme_ = sekme;
    Q_EMIT degisti();
    odakla();
}

// The row is remembered by its key, not by position. miktarSor looks the key up again when it
// runs, so a key whose row has since gone does no harm there: the last row is used.
void KasaSatisDenetleyici::satirSec(const QString &anahtar) {
    secili_ = anahtar;
    Q_EMIT degisti();
}

// Passes true for tumunuSec, unlike a plain return of focus.
void KasaSatisDenetleyici::aramaOdakla() {
    if (kilitli() || !gorunum_)
        return;
    gorunum_->okuyucuyaOdaklan(true);
}

QCoro::Task<> KasaSatisDenetleyici::miktarSor() {
    if (kilitliyseUyar() || sepet_.isEmpty())
        co_return;
    // The last row is the default target and a selected row replaces it when its key is still in
    // the basket. last() needs the empty check above.
    const KasaSepetSatiri *satir = &sepet_.satirlar.last();
    if (secili_)
        for (const KasaSepetSatiri &s : sepet_.satirlar)
            if (s.anahtar == *secili_)
                satir = &s;
    // satir points into the basket's own list, which may be replaced while the question is open.
    // The key is copied so that nothing after the wait goes through that pointer.
    const QString anahtar = satir->anahtar;
    KasaSayiSorusu soru;
    soru.baslik = QStringLiteral("Miktar");
    soru.altBaslik = satir->urun.ad;
    soru.birim = satir->birim;
    // Units that ksAdetBirimi accepts are asked as whole numbers; the others take three decimals,
    // so 1.250 can be entered.
    soru.ondalik = ksAdetBirimi(satir->birim) ? 0 : 3;
    soru.baslangic = satir->miktar;
    if (!sorular_.sayiSor)
        co_return;
    // This pattern recurs at the waits below. The callable is copied into the coroutine so that it
    // outlives a controller destroyed while the window is open, and the QPointer tells afterwards
    // whether the controller is still there. ben must be tested before bitti_, since bitti_ is
    // itself a member.
    QPointer<KasaSatisDenetleyici> ben(this);
    auto sor = sorular_.sayiSor;
    const std::optional<double> yeni = co_await sor(std::move(soru));
    if (!ben || bitti_)
        co_return;
    odakla();
    if (yeni)
        miktarAyarla(anahtar, *yeni);
}

// Holds the current basket and starts an empty one. With an empty basket the same command opens
// the list of held baskets instead. A basket locked by a sale in progress only gives the warning.
QCoro::Task<> KasaSatisDenetleyici::beklet() {
    if (kilitli() || odemePenceresiAcik_)
        co_return;
    if (sepetKilitli()) {
        kilitliyseUyar();
        co_return;
    }
    if (sepet_.isEmpty()) {
        co_await bekleyenleriAc();
        co_return;
    }
    // The limit is tested before anything changes, so a refused hold leaves both the basket and
    // the list as they were.
    if (bekletilenler_.size() >= kEnFazlaBekleyen) {
        bildir(QStringLiteral("En fazla 20 fiş bekletilebilir"));
        co_return;
    }
    // The held copy must be made before sepetDegisti puts the empty basket in place. Its number is
    // its place in the list: with two already held, this one gets 3.
    const KasaBekleyenSepet bekleyen = bekleyenYap(sepet_, bekletilenler_.size() + 1);
    QList<KasaBekleyenSepet> yeni = bekletilenler_;
    yeni.append(bekleyen);
    bekletilenler_ = yeni;
    sepetDegisti(KasaSepet{});
    akis_->sifirla();
    posNotuAyarla(std::nullopt);
    bildir(QStringLiteral("Sepet beklemeye alındı"), bekleyen.ad, false);
    odakla();
}

QCoro::Task<> KasaSatisDenetleyici::bekleyenleriAc() {
    if (bitti_ || kilitli() || odemePenceresiAcik_)
        co_return;
    QPointer<KasaSatisDenetleyici> ben(this);
    std::optional<KasaBekleyenSecimi> secim;
    if (sorular_.bekleyenler) {
        auto ac = sorular_.bekleyenler;
        QList<KasaBekleyenSepet> liste = bekletilenler_;
        secim = co_await ac(std::move(liste));
    }
    if (!ben || bitti_)
        co_return;
    odakla();
    if (!secim)
        co_return;
    const QString id = secim->id;
    // The choice comes back as an id and is looked up in the list as it stands now, since the
    // window worked on a copy. The match is returned by value, so secilen stays valid when
    // bekletilenler_ is replaced further down.
    const auto bul = [this, &id]() -> std::optional<KasaBekleyenSepet> {
        for (const KasaBekleyenSepet &b : bekletilenler_)
            if (b.id == id)
                return b;
        return std::nullopt;
    };
    const std::optional<KasaBekleyenSepet> secilen = bul();
    if (!secilen)
        co_return;

    if (secim->eylem == u"sil") {
        KasaOnaySorusu soru{QStringLiteral("Bekleyen fiş silinsin mi?"), QStringLiteral("Sil"), secilen->ad,
                            true};
        const std::optional<bool> evet = co_await onayla(std::move(soru));
        if (!evet.value_or(false))
            co_return;
        // Built from the current list after the confirmation, so a basket added while the question
        // was open is kept.
        QList<KasaBekleyenSepet> yeni;
        for (const KasaBekleyenSepet &b : bekletilenler_)
            if (b.id != id)
                yeni.append(b);
        bekletilenler_ = yeni;
        Q_EMIT degisti();
        kaydetPlanla();
        co_return;
    }
    // Only deleting and taking up are handled; another action ends here without a change. The lock
    // is checked this late because deleting a held basket does not touch the current one.
    if (secim->eylem != u"al" || kilitliyseUyar())
        co_return;
    // Taken up in exchange: the current basket is held in its place, so the list never grows.
    QList<KasaBekleyenSepet> yeni;
    for (const KasaBekleyenSepet &b : bekletilenler_)
        if (b.id != id)
            yeni.append(b);
    // The chosen basket is already out of yeni, so the number follows the shortened list: of three
    // held, two remain and the current basket becomes 3. This also lets an exchange work when the
    // list is full. An empty basket is not held, and the list then shrinks by one.
    if (sepet_.isNotEmpty())
        yeni.append(bekleyenYap(sepet_, yeni.size() + 1));
    bekletilenler_ = yeni;
    KasaUrunOnbellegi *onbellek = onbellek_.get();
    // The held basket carries the products as they were when it was put aside, so each is looked
    // up again in the cache by its id before the basket becomes current.
    sepetDegisti(secilen->sepet.urunleriTazele([onbellek](qint64 uid) { return onbellek->urun(uid); }));
    akis_->sifirla();
    posNotuAyarla(std::nullopt);
    odakla();
}

QCoro::Task<> KasaSatisDenetleyici::indirim() {
    if (kilitliyseUyar() || sepet_.isEmpty() || !sorular_.indirimSor)
        co_return;
    QPointer<KasaSatisDenetleyici> ben(this);
    auto sor = sorular_.indirimSor;
    // The subtotal and the present discount are read as the window opens. The answer is applied to
    // the basket as it is after the wait, and only if the lock check passes a second time.
    const std::optional<double> tutar = co_await sor(sepet_.tahminiAraToplam(), sepet_.indirim);
    if (!ben || bitti_)
        co_return;
    odakla();
    if (tutar && !kilitliyseUyar())
        sepetDegisti(sepet_.indirimAyarla(*tutar));
}

// Works in two steps. Text in the reader is cleared first and the basket is left alone; only a
// call with an empty reader asks about the basket. With "12" typed and three rows, the first call
// removes the 12 and the second asks.
QCoro::Task<> KasaSatisDenetleyici::iptal() {
    if (kilitli())
        co_return;
    if (!okuyucu().isEmpty()) {
        okuyucuGirdisi_->durdur();
        okuyucuAyarla(QString());
        Q_EMIT degisti();
        odakla();
        co_return;
    }
    if (sepet_.isEmpty() || kilitliyseUyar())
        co_return;
    KasaOnaySorusu soru{QStringLiteral("Satış iptal edilsin mi?"), QStringLiteral("Sepeti temizle"),
                        QStringLiteral("Sepetteki %1 kalem silinir.").arg(sepet_.kalem()), true};
    if (!sorular_.onay)
        co_return;
    const std::optional<bool> evet = co_await onayla(std::move(soru));
    // The answer is tested before the lock on purpose: an empty optional can mean the controller
    // is gone, and kilitliyseUyar must not be called then.
    if (!evet.value_or(false) || kilitliyseUyar())
        co_return;
    sepetDegisti(KasaSepet{});
    akis_->sifirla();
    posNotuAyarla(std::nullopt);
}

// Has three results. An empty optional means the controller was destroyed or finished during the
// wait, and the caller must not touch members. False is a refusal, or no question handler being
// set. True is consent. Focus is given back here, so callers need not do it.
QCoro::Task<std::optional<bool>> KasaSatisDenetleyici::onayla(KasaOnaySorusu soru) {
    QPointer<KasaSatisDenetleyici> ben(this);
    bool evet = false;
    if (sorular_.onay) {
        auto sor = sorular_.onay;
        evet = co_await sor(std::move(soru));
    }
    if (!ben || bitti_)
        co_return std::nullopt;
    odakla();
    co_return evet;
}

QCoro::Task<> KasaSatisDenetleyici::notEkle() {
    if (kilitliyseUyar() || sepet_.isEmpty() || !sorular_.metinSor)
        co_return;
    QPointer<KasaSatisDenetleyici> ben(this);
    auto sor = sorular_.metinSor;
    const std::optional<QString> not_ =
        co_await sor(QStringLiteral("Satış notu"), QStringLiteral("Fişe/kayda eklenecek not"),
                     QStringLiteral("Not boş olamaz."));
    if (!ben || bitti_)
        co_return;
    odakla();
    if (not_ && !kilitliyseUyar())
        sepetDegisti(sepet_.notAyarla(not_->trimmed()));
}

void KasaSatisDenetleyici::satirSil(const QString &anahtar) {
    if (kilitliyseUyar())
        return;
    sepetDegisti(sepet_.sil(anahtar));
}

void KasaSatisDenetleyici::miktarAyarla(const QString &anahtar, double miktar) {
    if (kilitliyseUyar())
        return;
    sepetDegisti(sepet_.miktarAyarla(anahtar, miktar), anahtar);
}

// Lets go of a sale whose outcome is unknown, but only after the server has been asked. Nothing is
// dropped unless the server answers that it has no record.
QCoro::Task<> KasaSatisDenetleyici::belirsizBirak() {
    if (!akis_ || akisMesgul() || akis_->asama() != KsAkisAsamasi::belirsiz)
        co_return;
    KasaOnaySorusu soru{
        QStringLiteral("Belirsiz satış bırakılsın mı?"), QStringLiteral("Sor ve bırak"),
        QStringLiteral("Önce sunucuya bu işlem numarasıyla kayıt olup olmadığı sorulur. Kayıt varsa satış "
                       "tamamlanmış sayılır ve fiş basılır; yoksa sepet açılır. Aynı sepet ve ödeme yeniden "
                       "ödenirse aynı işlem numarası kullanılır."),
        true};
    if (!sorular_.onay)
        co_return;
    QPointer<KasaSatisDenetleyici> ben(this);
    const std::optional<bool> evet = co_await onayla(std::move(soru));
    // The state is tested again because a retry may have started or settled the sale while the
    // question was open.
    if (!evet.value_or(false) || akisMesgul() || akis_->asama() != KsAkisAsamasi::belirsiz)
        co_return;
    // The operation number and the request body are copied before the query, which may change the
    // flow's state.
    const std::optional<QString> id = akis_->islemId();
    const std::optional<Json> govde = sonGovde_;
    const KsSorguSonucu sonuc = co_await akis_->durumuSor();
    if (!ben || bitti_)
        co_return;
    switch (sonuc) {
    case KsSorguSonucu::tamamlandi:
        bildir(QStringLiteral("Satış sunucuda kayıtlıymış"),
               QStringLiteral("Yeniden satılmadı; sepet temizlendi."), false);
        break;
    case KsSorguSonucu::yok: {
        // The number and the body are kept only as a pair, with the time. If either is missing, an
        // earlier record is cleared too, so an old number cannot be matched with this sale.
        if (id && govde) {
            KasaBekleyenIslem kayit;
            kayit.islemId = *id;
            kayit.govde = *govde;
            kayit.zaman = saat_->simdi();
            birakilanSatis_ = kayit;
        } else {
            birakilanSatis_.reset();
        }
        sonGovde_.reset();
        co_await akis_->birak();
        if (!ben || bitti_)
            co_return;
        Q_EMIT degisti();
        kaydetPlanla();
        break;
    }
    // Without an answer the flow, sonGovde_ and the basket stay untouched, so both retrying and
    // letting go remain possible.
    case KsSorguSonucu::ulasilamadi:
        cal(KasaSes::uyari);
        bildir(QStringLiteral("Sunucuya sorulamadı — satış bırakılmadı"),
               QStringLiteral(
                   "Bağlantı gelince \"Aynı işlemle tekrar dene\"yi ya da yeniden \"Bırak\"ı kullanın."));
        break;
    }
}

QCoro::Task<> KasaSatisDenetleyici::tekrarDene() {
    if (akis_)
        co_await akis_->tekrarDene();
}

QCoro::Task<> KasaSatisDenetleyici::kilitle() {
    if (kilitli() || odemePenceresiAcik_ || bitti_)
        co_return;
    // The PIN is asked for only when the start data is loaded and says there is none, and none has
    // been defined since. If the user backs out, the till stays unlocked.
    if (!onbellek_->pinTanimlandiMi() && onbellek_->baslangic() && !onbellek_->baslangic()->pinTanimli) {
        // No way back from a lock without a PIN: it is defined first.
        bool tanimlandi = false;
        QPointer<KasaSatisDenetleyici> ben(this);
        if (sorular_.pinTanimla) {
            auto tanimla = sorular_.pinTanimla;
            tanimlandi = co_await tanimla();
        }
        if (!ben || bitti_)
            co_return;
        odakla();
        if (!tanimlandi)
            co_return;
        onbellek_->pinTanimlandi();
    }
    // The till may have locked itself while the PIN window was open.
    if (kilitli())
        co_return;
    okuyucuGirdisi_->durdur();
    if (gorunum_)
        gorunum_->odagiBirak();
    bostaKilidi_->kilitle();
    Q_EMIT degisti();
    kaydetPlanla();
}

QCoro::Task<> KasaSatisDenetleyici::oturumuKapat() {
    if (akisMesgul() || bitti_)
        co_return;
    QPointer<KasaSatisDenetleyici> ben(this);
    const bool belirsiz = akis_ && akis_->asama() == KsAkisAsamasi::belirsiz;
    if (sepet_.isNotEmpty() || belirsiz) {
        KasaOnaySorusu soru{
            QStringLiteral("Oturum kapatılsın mı?"), QStringLiteral("Oturumu kapat"),
            belirsiz ? QStringLiteral("Sonucu belirsiz bir satış var; bu bilgisayarda saklanır ve "
                                      "yeniden girişte sorulur.")
                     : QStringLiteral("Sepet bu bilgisayarda saklanır ve yeniden girişte geri gelir."),
            false};
        bool evet = false;
        if (sorular_.onay) {
            auto sor = sorular_.onay;
            evet = co_await sor(std::move(soru));
        }
        if (!evet || !ben || bitti_)
            co_return;
    }
    // The save is awaited here, ahead of the sign-out, because the question above promises that
    // the basket or the unclear sale will come back at the next sign-in.
    oturumDosyasi_->iptal();
    co_await oturumKaydet();
    if (!ben || bitti_)
        co_return;
    if (sorular_.osTamEkran) {
        auto tamEkran = sorular_.osTamEkran;
        co_await tamEkran(false);
        if (!ben || bitti_)
            co_return;
    }
    pencereTamEkran_ = false;
    // The sign-out drops the session and with it this screen: keep what it needs.
    auto cikis = sorular_.cikisYap;
    // Closing the page may destroy this controller, so from here on only the local cikis is used.
    if (gorunum_ && gorunum_->geriSayfaVar())
        gorunum_->sayfayiKapat();
    if (cikis)
        co_await cikis();
}

QCoro::Task<> KasaSatisDenetleyici::ayarAc() {
    if (kilitli() || !sorular_.ayarlar)
        co_return;
    QList<KasaTanim> kasalar;
    if (onbellek_ && onbellek_->baslangic())
        kasalar = onbellek_->baslangic()->kasalar;
    QPointer<KasaSatisDenetleyici> ben(this);
    auto ac = sorular_.ayarlar;
    co_await ac(std::move(kasalar));
    if (!ben || bitti_)
        co_return;
    // The idle timing is set up again, since the settings window may have changed it.
    bostaKur();
    odakla();
}

QCoro::Task<> KasaSatisDenetleyici::temaDegistir() {
    if (!ayar_)
        co_return;
    QPointer<KasaSatisDenetleyici> ben(this);
    KasaAyarNotifier *ayar = ayar_;
    const bool koyu = !ayar->deger().koyuTema();
    co_await ayar->temaSec(koyu);
    if (ben)
        odakla();
}

// ac is taken by value, so the coroutine owns it for the whole wait even if the controller and its
// sorular_ go away.
QCoro::Task<> KasaSatisDenetleyici::pencereAc(std::function<QCoro::Task<>()> ac) {
    if (kilitli() || !ac)
        co_return;
    QPointer<KasaSatisDenetleyici> ben(this);
    co_await ac();
    if (ben)
        odakla();
}

QCoro::Task<> KasaSatisDenetleyici::gunSonuAc() {
    return pencereAc(sorular_.gunSonu);
}

QCoro::Task<> KasaSatisDenetleyici::iadeAc() {
    if (kilitli() || !sorular_.iade)
        co_return;
    QPointer<KasaSatisDenetleyici> ben(this);
    auto ac = sorular_.iade;
    co_await ac();
    if (!ben || bitti_)
        co_return;
    // Stock the return changed shows at once.
    if (onbellek_)
        onbellek_->senkron();
    odakla();
}

QCoro::Task<> KasaSatisDenetleyici::gecmisAc() {
    return pencereAc(sorular_.gecmis);
}

// An instance that is not full-screen reports false. The copy over the embedded screen reports
// true as long as it exists; the single-page shell follows the window's own state.
bool KasaSatisDenetleyici::tamEkrandaGorunur() const {
    if (!tamEkran_)
        return false;
    if (gorunum_ && gorunum_->geriSayfaVar())
        return true;
    return pencereTamEkran_;
}

// Three cases: the pushed copy saves and closes itself, the single-page shell toggles its window,
// and the embedded screen saves and opens a copy. The basket passes between screen and copy
// through the saved session, so the save must finish before the page changes.
QCoro::Task<> KasaSatisDenetleyici::tamEkranDegistir() {
    if (bitti_)
        co_return;
    QPointer<KasaSatisDenetleyici> ben(this);
    if (tamEkran_ && gorunum_ && gorunum_->geriSayfaVar()) {
        co_await oturumKaydet();
        if (ben && !bitti_ && gorunum_)
            gorunum_->sayfayiKapat();
        co_return;
    }
    if (tamEkran_) {
        // The window is asked for its real state when possible, since it can change without this
        // method. If the flag says true but the window answers false, the toggle goes to full
        // screen.
        bool simdi = pencereTamEkran_;
        if (sorular_.osTamEkranda) {
            auto sor = sorular_.osTamEkranda;
            simdi = co_await sor();
            if (!ben || bitti_)
                co_return;
        }
        pencereTamEkran_ = !simdi;
        if (sorular_.osTamEkran)
            sorular_.osTamEkran(!simdi);
        Q_EMIT degisti();
        aramaOdakla();
        co_return;
    }
    co_await oturumKaydet();
    if (!ben || bitti_)
        co_return;
    if (sorular_.osTamEkran)
        sorular_.osTamEkran(true);
    // Set before the copy opens and cleared by tamEkranKopyasiKapandi, so the flag covers the
    // copy's whole life.
    tamEkranKopyasiAcik_ = true;
    Q_EMIT degisti();
    if (gorunum_)
        gorunum_->tamEkranKopyasiAc();
}

void KasaSatisDenetleyici::tamEkranKopyasiKapandi() {
    if (bitti_)
        return;
    tamEkranKopyasiAcik_ = false;
    if (sorular_.osTamEkran)
        sorular_.osTamEkran(false);
    // Reads back the session the copy saved before closing, so changes made there appear in the
    // embedded screen.
    yerelYukle(true);
    Q_EMIT degisti();
    aramaOdakla();
}

void KasaSatisDenetleyici::tiklamaSonrasi() {
    aktivite();
    QPointer<KasaSatisDenetleyici> ben(this);
    // The zero timer runs after the click has been handled, when focus has settled. Focus then
    // returns to the reader unless the click put it in another text field. With this as context
    // object, the call is dropped if the controller is destroyed first.
    QTimer::singleShot(0, this, [this] {
        if (bitti_ || !gorunum_ || !gorunum_->gorunur())
            return;
        if (gorunum_->okuyucuOdakta() || gorunum_->baskaMetinAlaniOdakta())
            return;
        odakla();
    });
}

} // namespace tarvix
