/*
 * Builds the dialogs that hand an item out, take one back, and take items back by barcode. A save
 * reads the inputs into a JSON body and gives it to a write flow, whose stage (stored, refused,
 * uncertain) then decides in adimBitti what the user sees. An uncertain write stays on the band
 * and in the pending file, and bekleyeniAl picks it up again when a dialog opens. The two form
 * dialogs share the zimmet* templates and take their busy state from a form status; the barcode
 * dialog keeps its own busy flag and builds a new flow for the record it returns. Callbacks in
 * sorular_ may be empty, and coroutines watch their body through a QPointer because it can close
 * during a wait.
 */
#include "app/ekranlar/depo/zimmet/zimmet_pencereleri.h"

#include "app/core/duz_metin.h"
#include "app/core/tema.h"
#include "app/ekranlar/depo/depo_belirsiz_bandi.h"
#include "app/ekranlar/depo/depo_istemci.h"
#include "app/ekranlar/depo/depo_okuyucular.h"
#include "app/ekranlar/depo/depo_secenekleri.h"
#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/depo/ortak/depo_parcalari.h"
#include "app/ekranlar/depo/ortak/liste_parcalari.h"
#include "app/ekranlar/depo/tarih_sorusu.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_tarih_sor.h"
#include "app/ekranlar/depo/zimmet/depo_zimmet_istemci.h"
#include "app/kit/depo_form.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kapat_dugmesi.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/ekranlar/depo/depo_sayi.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <memory>
#include <type_traits>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// Label of the person picker's entry with id 0. Choosing it leaves the hand-out without a user id,
// and the typed name is then required.
const QString kSistemDisi = QStringLiteral("— Sistem dışı kişi —");

// q is taken by value so that the text lives in the coroutine's frame during the wait. The session
// is only a reference and has to outlive the search.
QCoro::Task<QList<DepoKarti>> kartAra(Kapsayici &oturum, QString q) {
    const QList<DepoKarti> kartlar = co_await depoIstemciProvider(oturum).kartAra(std::move(q));
    co_return kartlar;
}

// An empty answer passes through as it is; ZimmetTarihAlani::sec reads it as "keep the current
// date", not as "clear it".
QCoro::Task<std::optional<QDate>> tarihSor(QWidget *baglam, QDate acilis, QDate enAz, QDate enFazla) {
    QString baslik = QStringLiteral("Beklenen iade tarihi");
    const std::optional<QDate> gun = co_await dpxTarihSor(baglam, acilis, enAz, enFazla, std::move(baslik));
    co_return gun;
}

QCoro::Task<bool> onaySor(QWidget *baglam, QString baslik, QString onay, DpxOnayAyari ayar) {
    const bool evet = co_await dpxOnay(baglam, std::move(baslik), std::move(onay), std::move(ayar));
    co_return evet;
}

// The questions of a dialog: errors over the screen behind it, closing from its frame
// (none for a body without one); toasts, confirmations and the date picker over the screen.
ZimmetPencereSorulari pencereSorulari(QWidget *baglam, DpxFormPenceresi *pencere) {
    // The bodies store these callbacks and may call them late, so the widgets are held weakly: an
    // error, a toast or a close that arrives after its widget has gone is dropped.
    QPointer<QWidget> b(baglam);
    QPointer<DpxFormPenceresi> p(pencere);
    ZimmetPencereSorulari s;
    s.hata = [b](const QString &baslik, const QString &detay) {
        if (b)
            dpxHata(b, baslik, detay);
    };
    // Without a window bitti stays empty, which is why the form bodies test it before calling. The
    // barcode dialog is opened this way and closes itself through dpxDiyalogKapat instead.
    if (pencere) {
        s.bitti = [p](bool sonuc) {
            if (p)
                p->bitir(sonuc);
        };
    }
    s.bildirim = [b](const QString &mesaj) {
        if (b)
            dpxBildirim(b, mesaj);
    };
    s.onay = [b](QString baslik, QString onay, DpxOnayAyari ayar) {
        return onaySor(b, std::move(baslik), std::move(onay), std::move(ayar));
    };
    s.tarih = [b](QDate acilis, QDate enAz, QDate enFazla) {
        return tarihSor(b, acilis, enAz, enFazla);
    };
    return s;
}

// Opens a body of this file in the editor window, which asks before typed input goes (Esc, ×,
// "Vazgeç") and closes neither while a write or its read-back runs nor on a click outside; true
// when it closed after a write, or after one whose answer never came.
template <class Govde>
QCoro::Task<bool> govdeyiAc(QWidget *baglam, Govde *govde, DpxFormPenceresi::Ayar ayar) {
    QPointer<Govde> g(govde);
    // The body has to be in the settings before they are moved into the window on the next line.
    ayar.govde = govde;
    auto *pencere = new DpxFormPenceresi(std::move(ayar));
    // Replaces the status the body made for itself in its constructor. From here mesgul() reads
    // the window's own status, so the window and the body's guards agree on when a save runs.
    govde->durumAyarla(pencere->durum());
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, govde, [g] {
        if (g)
            g->kaydet();
    });
    // A body that has gone counts as having no typed input, so nothing is asked about it.
    pencere->kirliIslevAyarla([g] { return g && g->kirli(); });
    // Shared on the heap because the callback stored in the body can outlive this coroutine's
    // frame. The body raises it on an uncertain outcome and also when a write was stored.
    auto belirsiz = std::make_shared<bool>(false);
    ZimmetPencereSorulari s = pencereSorulari(baglam, pencere);
    s.belirsiz = [belirsiz] {
        *belirsiz = true;
    };
    // The questions can only be given now because bitti needs the finished window. They are set
    // before the wait below, so a save, or a read-back that ends later, finds them.
    govde->sorularAyarla(std::move(s));
    const QVariant sonuc = co_await formPenceresiAc(baglam, pencere);
    // Example: a hand-out gets no answer and the user dismisses the window. The window's result is
    // false, but the flag is true, so the caller is still told that something may have changed.
    co_return (sonuc.isValid() && sonuc.toBool()) || *belirsiz;
}

} // namespace

// ---- date field

ZimmetTarihAlani::ZimmetTarihAlani(
    std::function<QCoro::Task<std::optional<QDate>>(QDate, QDate, QDate)> tarih, QWidget *ust)
    : QWidget(ust), sor_(std::move(tarih)) {
    setObjectName(QStringLiteral("beklenenIade"));
    auto *dis = dpxDikeyDuzen(this);
    // The task returned by sec() may be dropped here: a QCoro task starts at once and runs on
    // without its handle.
    auto *kutu = new DepoKutu({.zemin = P::beyaz, .kenar = Tema::alanKenari, .tikla = [this] {
                                   sec();
                               }});
    kutu->setFixedHeight(38);
    dis->addWidget(kutu);
    auto *d = dpxYatayDuzen(kutu, 8, {12, 0, 8, 0});
    d->addWidget(new IkonEtiketi(Ikon{0xf133}, 12, QColor::fromRgba(P::gri500)));
    metin_ = depoEtiket(QString(), 12.8, QFont::Normal, P::gri900);
    d->addWidget(metin_, 1);
    auto *temizle = new DpxDugme({.simge = Ikon{0xf00d},
                                  .eylem = [this] { tarihAyarla(std::nullopt); },
                                  .ipucu = QStringLiteral("Temizle"),
                                  .ic = {6, 3, 6, 3}});
    temizle->setObjectName(QStringLiteral("tarihiTemizle"));
    temizle_ = temizle;
    d->addWidget(temizle);
    // Comes last because it writes to both the label and the clear button. The field starts as
    // "Süresiz" with the button hidden.
    tarihAyarla(std::nullopt);
}

// An invalid QDate is stored as no date, so tarih() yields either a valid day or nothing. The
// fifth day of March shows as "05.03." and the year; no date shows as a pale "Süresiz", without
// the clear button.
void ZimmetTarihAlani::tarihAyarla(std::optional<QDate> gun) {
    tarih_ = gun && gun->isValid() ? gun : std::nullopt;
    metin_->setText(tarih_ ? tarih_->toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("Süresiz"));
    dpxYaziRengi(metin_, tarih_ ? P::gri900 : P::gri400);
    temizle_->setVisible(tarih_.has_value());
}

QCoro::Task<> ZimmetTarihAlani::sec() {
    QPointer<ZimmetTarihAlani> ben(this);
    if (!sor_)
        co_return;
    const QDate bugun = QDate::currentDate();
    // Without a date the picker opens 30 days ahead. The choice runs from 365 days back to the
    // last day of the third year after this one: in 2030 that is the end of 2033.
    const QDate acilis = tarih_ ? *tarih_ : bugun.addDays(30);
    const QDate enAz = bugun.addDays(-365);
    const QDate enFazla(bugun.year() + 3, 12, 31);
    // A copy, because sorularAyarla may replace the member, or the field may be destroyed, while
    // the picker is open. The call has to keep running on a function object that stays alive.
    const auto sor = sor_;
    const std::optional<QDate> gun = co_await sor(acilis, enAz, enFazla);
    // No answer leaves the earlier date in place; the user clears it with the field's own button.
    if (ben && gun)
        tarihAyarla(*gun);
}

// ---- new assignment

// The uncertain band's answers, alike in each body. "Kaydedildi": the earlier write counts as
// stored. "Yeniden gönder": the same body again under the same id, read back while the outcome
// stays uncertain. Neither runs while the body is busy or once the write is settled.
template <class G> QCoro::Task<> zimmetKaydedildiSay(G *govde) {
    // A second click on the band while the first is still being handled ends here, as does one
    // that comes after the outcome is known.
    if (govde->mesgul() || !govde->belirsiz())
        co_return;
    QPointer<G> ben(govde);
    co_await govde->akis_->kaydedildiSay();
    // The flow's new stage decides the rest, so the answer ends in the same adimBitti as a normal
    // send.
    if (ben)
        ben->adimBitti();
}

// A step of the write done, alike in the hand-out and the return: the success as the body
// takes it (basarili); an uncertain outcome on the band, the page behind read again; a refusal
// reported (hataMetni when the server gave none) and the flow cleared for another try.
template <class G>
void zimmetAdimBitti(G *govde, const QString &hataMetni, const std::function<void()> &basarili) {
    // Run only after a step of the flow has ended. It reads the stage the flow has reached, so a
    // send, a resend, a read-back and a write restored from the pending file can all finish here.
    switch (govde->akis_->asama()) {
    case YazmaAsamasi::basarili:
        basarili();
        return;
    case YazmaAsamasi::belirsiz:
        // Told before the band is drawn, so the caller hears of a possible change even if the user
        // closes the window straight away.
        if (govde->sorular_.belirsiz)
            govde->sorular_.belirsiz();
        govde->bantYenile();
        return;
    // The message is copied out first because it comes from the flow that is cleared next.
    // geriYuklendi_ drops too: the next write is the user's own and must not get the band text for
    // an earlier one.
    case YazmaAsamasi::hata: {
        const QString mesaj = govde->akis_->hata() ? govde->akis_->hata()->message() : hataMetni;
        govde->akis_->sifirla();
        govde->geriYuklendi_ = false;
        if (govde->sorular_.hata)
            govde->sorular_.hata(mesaj, QString());
        return;
    }
    // Nothing was settled, so nothing is reported; the band is only drawn again from the current
    // stage.
    case YazmaAsamasi::bos:
    case YazmaAsamasi::gonderiliyor:
        govde->bantYenile();
        return;
    }
}

// A changed body while the earlier write's outcome is uncertain: the earlier one read back
// first, the user asked before the changed one goes (a new write under an id of its own). True:
// send the changed body now. False: this step is over, the earlier one proved stored and settled,
// or still uncertain (hata says so when no question was asked), or the body gone.
template <class G>
QCoro::Task<bool> zimmetDegisikGitsinMi(G *govde, ZimmetDegisiklikMetni metin,
                                        std::function<void(const QString &, const QString &)> hata) {
    QPointer<G> ben(govde);
    const auto sor = govde->sorular_.onay;
    // Tells two waiting outcomes apart. If the user was asked and declined, the flag is true and
    // no error follows. If the earlier write could not be read back, no question came up, the flag
    // stays false and the caller's error text is shown.
    auto soruldu = std::make_shared<bool>(false);
    std::function<QCoro::Task<bool>()> onay;
    // The question captures its texts by copy since it runs later, in the middle of the flow's
    // wait.
    if (sor)
        onay = [sor, soruldu, metin] {
            *soruldu = true;
            DpxOnayAyari ayar;
            ayar.metin = metin.soru;
            return sor(metin.baslik, metin.dugme, std::move(ayar));
        };
    // The earlier write is read back (and the user asked) before anything goes: nothing is sent
    // meanwhile.
    QPointer<DpxFormDurumu> durum(govde->durum_);
    if (durum)
        durum->mesgulAyarla(true);
    const DepoDuzenleme karar = co_await govde->akis_->duzenlemeyiSor(std::move(onay));
    // Lifted before the body is checked: the status can belong to the window and still be there
    // when the body has gone, and it must not be left busy. It is held weakly for the opposite
    // case.
    if (durum)
        durum->mesgulAyarla(false);
    if (!ben)
        co_return false;
    // The earlier write turned out to be stored, so the changed input is not sent. The restored
    // mark is cleared first, which makes adimBitti treat it as this dialog's own success and close
    // the window.
    if (karar == DepoDuzenleme::kaydedilmis) {
        ben->geriYuklendi_ = false;
        ben->adimBitti();
        co_return false;
    }
    if (karar == DepoDuzenleme::bekliyor) {
        if (!*soruldu && ben->belirsiz() && hata)
            hata(metin.okunamadi, metin.gonderilmedi);
        co_return false;
    }
    // The write that follows belongs to the user, not to the pending file, so the band must no
    // longer describe it as an earlier one.
    ben->geriYuklendi_ = false;
    co_return true;
}

// A write of the flow (a send, or the open one's resend) on the one editor save: busy while it
// and an open outcome's read-back run. The band is the body's own, drawn from the flow, and the
// step's end (adimBitti) tells a refusal; an earlier write found absent is still asked about
// before a changed body goes. False when nothing was sent or the body went meanwhile.
template <class T, class G>
QCoro::Task<bool> zimmetYaz(G *govde, std::function<QCoro::Task<std::optional<T>>()> yazma) {
    using Kayit = FormKaydi<T, DepoHata>;
    QPointer<G> ben(govde);
    if (!govde->durum_)
        co_return false;
    // reddet is left doing nothing because zimmetAdimBitti shows the refusal; reporting it here as
    // well would tell the user twice.
    typename Kayit::Ayar ayar{.akis = govde->akis_,
                              .bulunamayanSerbest = false,
                              .reddet = [](const QString &, const std::optional<DepoHata> &) {
                              }};
    QCoro::Task<typename Kayit::Sonuc> kayit =
        Kayit::kaydet(*govde->durum_, std::move(yazma), std::move(ayar));
    const typename Kayit::Sonuc s = co_await std::move(kayit);
    // True does not mean stored. It means the step ended with the body still alive, so the caller
    // should run adimBitti, which also handles a refusal and an uncertain outcome.
    co_return ben && !s.gonderilmedi;
}

// Serves the two form dialogs, whose busy state is a form status. The barcode dialog has a plain
// flag instead and resends by its own method.
template <class G> QCoro::Task<> zimmetYenidenGonder(G *govde) {
    if (govde->mesgul() || !govde->belirsiz())
        co_return;
    QPointer<G> ben(govde);
    // The result type is read off the flow's optional sonuc(), so one template serves both the
    // hand-out, with a ZimmetVerSonucu, and the return, with a QString.
    typename G::Akis *akis = govde->akis_;
    using Sonuc = typename std::remove_cvref_t<decltype(akis->sonuc())>::value_type;
    QCoro::Task<bool> yazma = zimmetYaz<Sonuc>(govde, [akis] { return akis->tekrarDene(); });
    if (co_await std::move(yazma) && ben)
        ben->adimBitti();
}

YeniZimmetGovdesi::YeniZimmetGovdesi(Kapsayici &oturum, QList<IdAd> depolar, QList<Personel> personeller,
                                     ZimmetPencereSorulari sorular, QWidget *ust)
    : QWidget(ust), oturum_(oturum), depolar_(std::move(depolar)), sorular_(std::move(sorular)) {
    setObjectName(QStringLiteral("yeniZimmet"));
    // The first depot is preselected; with an empty list no depot is set and the body is sent
    // without one.
    if (!depolar_.isEmpty())
        depoId_ = depolar_.first().id;
    auto *d = dpxDikeyDuzen(this, 14);

    DepoZimmetIstemci *istemci = &depoZimmetIstemciProvider(oturum_);
    // The flow's second argument is its read-back: it looks a hand-out up by the operation id it
    // was sent under, which is how a lost answer can be resolved later.
    akis_ = new Akis(
        DepoYazma::ham, [istemci](QString islemId) { return istemci->zimmetBul(std::move(islemId)); }, this);
    // A single fixed key is used for hand-outs, unlike returns, which have one key per record. It
    // has to be set before bekleyeniAl at the end of the constructor looks for a pending write.
    akis_->bekleyenDosyasiAyarla(depoBekleyenYazmalar(oturum_), kAnahtar);
    connect(akis_, &YazmaAkisiTemeli::degisti, this, &YeniZimmetGovdesi::bantYenile);
    // First, so that the open hand-out is read before anything is typed again.
    bant_ = new DepoBelirsizBandi([this] { kaydedildiSay(); }, [this] { yenidenGonder(); }, this);
    d->addWidget(bant_);
    // The body holds itself while its band shows, whichever window frames it.
    DpxFormDurumu::govdeIcin(this);
    // A status of its own lets the body work before, or without, an editor window. govdeyiAc later
    // swaps in the window's status.
    durumAyarla(*new DpxFormDurumu(this));

    Kapsayici *k = &oturum_;
    urun_ = new DpxOtomatik<DepoKarti>(
        {.ipucu = QStringLiteral("Barkod okutun ya da ürün adı / kodu yazın..."),
         .ara = [k](QString q) { return kartAra(*k, std::move(q)); },
         .satir =
             [](const DepoKarti &kart) {
                 // A product with 12 in stock shows its code, then "mevcut: 12 adet", under its
                 // name. trimmed removes the space left at the end when the product has no unit.
                 return DpxAcSatiri{.baslik = kart.ad,
                                    .altBaslik =
                                        (QStringLiteral("  ") + kart.kod + QStringLiteral(" · mevcut: ") +
                                         dpxSay(kart.mevcutMiktar) + u' ' + kart.birim)
                                            .trimmed()};
             },
         .secildi = [this](const DepoKarti &kart) { urunSec(kart); },
         .degisti =
             [this] {
                 // Any typing after a pick drops the product.
                 if (urunSecimi_) {
                     // Otherwise the text could name one product while the save still sent the id
                     // of another. kaydet refuses to go on until a row is picked again.
                     urunSecimi_.reset();
                     seciliYenile();
                 }
             }});
    urun_->setObjectName(QStringLiteral("zimmetUrun"));
    auto *urunKutusu = new QWidget;
    auto *uk = dpxDikeyDuzen(urunKutusu, 6);
    uk->addWidget(urun_);
    secili_ = depoEtiket(QString(), 12, QFont::DemiBold, P::yesil700);
    secili_->setObjectName(QStringLiteral("seciliUrun"));
    secili_->setWordWrap(true);
    uk->addWidget(secili_);
    d->addWidget(new DpxAlan(QStringLiteral("Ürün"), true, urunKutusu));

    miktar_ = new DpxGirdi({.metin = QStringLiteral("1"), .ipucu = QStringLiteral("1"), .sayisal = true});
    miktar_->setObjectName(QStringLiteral("zimmetMiktar"));
    // Changing the depot also redraws the line under the product, since the stock shown there is
    // that of the chosen depot.
    depo_ = new DpxSecici<qint64>(depoId_, depoSecenekleri(depolar_), [this](const qint64 &id) {
        depoId_ = id;
        seciliYenile();
    });
    depo_->setObjectName(QStringLiteral("zimmetDepo"));
    d->addWidget(new DpxIkili(new DpxAlan(QStringLiteral("Miktar"), true, miktar_),
                              new DpxAlan(QStringLiteral("Çıkış Deposu"), true, depo_)));

    // 0 stands for "no user": no staff member has that id.
    QList<DpxSecenek<qint64>> kisiler{{0, kSistemDisi}};
    // A person with a department is listed as "name · department", one without it by name alone.
    for (const Personel &p : personeller)
        kisiler.append({p.id, p.departman.isEmpty() ? p.ad : p.ad + QStringLiteral(" · ") + p.departman});
    kisi_ = new DpxSecici<qint64>(qint64(0), kisiler, [this](const qint64 &id) {
        kisiSec(id > 0 ? std::optional<qint64>(id) : std::nullopt);
    });
    kisi_->setObjectName(QStringLiteral("zimmetKisi"));
    auto *kisiKutusu = new QWidget;
    auto *kd = dpxDikeyDuzen(kisiKutusu, 8);
    kd->addWidget(
        new DpxAlan(QStringLiteral("Kimin Zimmeti"), true, kisi_,
                    QStringLiteral("Sistem kullanıcısı seçin ya da alttaki kutuya adı yazın (sistem dışı "
                                   "kişi).")));
    kisiAdi_ = new DpxGirdi({.ipucu = QStringLiteral("Kişi adı (ör. Taşeron Ahmet)")});
    kisiAdi_->setObjectName(QStringLiteral("zimmetKisiAdi"));
    kisiAdiYeri_ = kisiAdi_;
    kd->addWidget(kisiAdi_);
    d->addWidget(kisiKutusu);

    teslimEden_ = new DpxGirdi({.ipucu = QStringLiteral("Depocu adı")});
    teslimEden_->setObjectName(QStringLiteral("zimmetTeslimEden"));
    // May be given an empty function here, in which case a click on the field does nothing;
    // sorularAyarla passes the real picker on later.
    tarih_ = new ZimmetTarihAlani(sorular_.tarih);
    d->addWidget(new DpxIkili(new DpxAlan(QStringLiteral("Teslim Eden"), false, teslimEden_),
                              new DpxAlan(QStringLiteral("Beklenen İade"), false, tarih_,
                                          QStringLiteral("Boş bırakılırsa süresiz zimmet."))));
    not_ = new DpxGirdi({.ipucu = QStringLiteral("Örn: proje sonunda iade edilecek")});
    not_->setObjectName(QStringLiteral("zimmetNot"));
    d->addWidget(new DpxAlan(QStringLiteral("Not"), false, not_));
    seciliYenile();
    // Taken once the fields exist and hold their defaults, since degerler reads all of them. The
    // prefilled "1" and the first depot are thus part of the opening state and not typed input.
    acilis_ = degerler();
    // Last, because it runs at once up to its first wait and may draw the band, so the flow, its
    // pending file and the band must be in place.
    bekleyeniAl();
}

// One string per input in a fixed order, so two snapshots compare as plain lists. The product's id
// stands beside its text because the same text can be typed without a pick. An id or date that is
// not set becomes an empty string.
QStringList YeniZimmetGovdesi::degerler() const {
    const auto kimlik = [](std::optional<qint64> id) {
        return id ? QString::number(*id) : QString();
    };
    return {urun_->girdi()->metin(),
            kimlik(urunSecimi_ ? std::optional<qint64>(urunSecimi_->id) : std::nullopt),
            miktar_->metin(),
            kimlik(depoId_),
            kimlik(userId_),
            kisiAdi_->metin(),
            teslimEden_->metin(),
            tarih_->tarih() ? tarih_->tarih()->toString(Qt::ISODate) : QString(),
            not_->metin()};
}

YeniZimmetGovdesi::~YeniZimmetGovdesi() {
    // An open hand-out stays in the pending file for the next dialog or start.
    akis_->kapat();
}

// The old connection is cut first, so that only the current status redraws the band. On the first
// call there is no connection yet and the disconnect does nothing.
void YeniZimmetGovdesi::durumAyarla(DpxFormDurumu &durum) {
    disconnect(mesgulBagi_);
    durum_ = &durum;
    mesgulBagi_ = connect(&durum, &DpxFormDurumu::mesgulDegisti, this, &YeniZimmetGovdesi::bantYenile);
}

bool YeniZimmetGovdesi::mesgul() const {
    return durum_ && durum_->mesgul();
}

// Derives the band afresh from the flow, so it may be called at any time and in any order. Outside
// the uncertain stage the text stays empty.
void YeniZimmetGovdesi::bantYenile() {
    QString metin;
    if (belirsiz()) {
        metin = akis_->hata() ? akis_->hata()->message() : DepoHata::kYanitsizHam;
        if (geriYuklendi_) {
            // The summary was stored with the write, so it is there after a restart too: "2 adet
            // Matkap" appears in brackets after the first sentence. A record without one leaves
            // the brackets out.
            const QString ozet = QString::fromStdString(akis_->ek().value("ozet", std::string()));
            metin =
                QStringLiteral("Daha önce gönderilen bir zimmetin sonucu bilinmiyor") +
                (ozet.isEmpty() ? QString() : QStringLiteral(" (") + ozet + u')') +
                QStringLiteral(". Zimmet listesinden kontrol edin; aynı işlemle yeniden göndermek çift kayıt "
                               "oluşturmaz.");
        }
    }
    // The body is held while the band shows (the editor's rule): sending first, so that a resend
    // keeps it held until it is settled.
    DpxFormDurumu::govdeIcin(this)->mesgulAyarla(mesgul() && akis_->asama() == YazmaAsamasi::gonderiliyor);
    // The second argument is true while a save or a read-back runs, the time in which the band's
    // two actions must not start another step.
    bant_->goster(metin, mesgul() || akis_->sorguluyor());
}

QCoro::Task<> YeniZimmetGovdesi::bekleyeniAl() {
    QPointer<YeniZimmetGovdesi> ben(this);
    DepoZimmetIstemci *istemci = &depoZimmetIstemciProvider(oturum_);
    // Turns a stored body back into a send, so that "Yeniden gönder" works after a restart. The
    // body is copied into the function because the resend may come much later.
    const bool alindi = akis_->bekleyeniGeriYukle([istemci](const Json &govde) -> Akis::Gonderim {
        return [istemci, govde](QString islemId) {
            return istemci->zimmetVer(govde, false, std::move(islemId));
        };
    });
    if (!alindi)
        co_return;
    // Set before the band is drawn, because the band's text depends on it. The input fields are
    // not filled from the stored body: what the user types stays a separate hand-out.
    geriYuklendi_ = true;
    bantYenile();
    co_await akis_->durumuSor();
    if (ben)
        adimBitti();
}

void YeniZimmetGovdesi::adimBitti() {
    zimmetAdimBitti(this, QStringLiteral("Zimmet kaydedilemedi."), [this] {
        const std::optional<ZimmetVerSonucu> &sonuc = akis_->sonuc();
        // The text is copied out of the flow before sifirla below clears it. A missing or empty
        // server message falls back to the fixed sentence.
        const QString mesaj =
            sonuc && !sonuc->mesaj.isEmpty() ? sonuc->mesaj : QStringLiteral("Zimmet kaydedildi");
        if (sorular_.belirsiz)
            sorular_.belirsiz(); // the screen behind reads its page again
        // This branch neither closes the window nor returns a result, which is why belirsiz was
        // called above: the flag it raises makes govdeyiAc return true even if the user then
        // cancels.
        if (geriYuklendi_) {
            // The earlier hand-out is settled; this dialog stays for the user's own.
            geriYuklendi_ = false;
            akis_->sifirla();
            if (sorular_.bildirim)
                sorular_.bildirim(QStringLiteral("Önceki zimmet sonuçlandı: ") + mesaj);
            return;
        }
        if (sorular_.bildirim)
            sorular_.bildirim(mesaj);
        if (sorular_.bitti)
            sorular_.bitti(true);
    });
}

QCoro::Task<> YeniZimmetGovdesi::kaydedildiSay() {
    return zimmetKaydedildiSay(this);
}

QCoro::Task<> YeniZimmetGovdesi::yenidenGonder() {
    return zimmetYenidenGonder(this);
}

// A show event comes each time the widget is shown again, so the flag keeps the focus from jumping
// back to the product later. The timer waits for the event loop, and having this as its context
// drops it if the body goes first.
void YeniZimmetGovdesi::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    if (odaklandi_)
        return;
    odaklandi_ = true;
    // The product is what a storekeeper scans first.
    QTimer::singleShot(0, this, [this] {
        if (urun_->isVisible())
            urun_->girdi()->alan()->setFocus();
    });
}

// The date field holds its own copy of the picker function, so it has to be updated along with the
// struct.
void YeniZimmetGovdesi::sorularAyarla(ZimmetPencereSorulari sorular) {
    sorular_ = std::move(sorular);
    tarih_->sorularAyarla(sorular_.tarih);
}

// After a pick the cursor moves on to the quantity, so scan, amount and save need no mouse. The
// focus change waits for the next turn of the event loop, when the handling of the pick has
// returned.
void YeniZimmetGovdesi::urunSec(const DepoKarti &kart) {
    urunSecimi_ = kart;
    urun_->girdi()->setMetin(kart.ad);
    seciliYenile();
    QTimer::singleShot(0, this, [this] {
        if (miktar_->isVisible())
            miktar_->alan()->setFocus();
    });
}

// Sets the depot from code: the picker, the id that is sent and the stock line have to change
// together.
void YeniZimmetGovdesi::depoSec(std::optional<qint64> id) {
    depoId_ = id;
    depo_->setDeger(id);
    seciliYenile();
}

// No user shows as entry 0 in the picker, and only then is the name box visible. Hiding the box
// keeps its text, so it is there again if the user goes back to an outside person.
void YeniZimmetGovdesi::kisiSec(std::optional<qint64> userId) {
    userId_ = userId;
    kisi_->setDeger(userId.value_or(0));
    kisiAdiYeri_->setVisible(!userId_);
}

void YeniZimmetGovdesi::seciliYenile() {
    secili_->setVisible(urunSecimi_.has_value());
    if (!urunSecimi_)
        return;
    // Stock is that of the chosen depot, not the total shown in the search list; with no depot it
    // reads 0. A result is "✓ Matkap · depodaki: 5 adet".
    const double depodaki = depoId_ ? urunSecimi_->depodaki(*depoId_) : 0;
    secili_->setText((QStringLiteral("✓ ") + urunSecimi_->ad + QStringLiteral(" · depodaki: ") +
                      dpxSay(depodaki) + u' ' + urunSecimi_->birim)
                         .trimmed());
}

QCoro::Task<> YeniZimmetGovdesi::kaydet() {
    QPointer<YeniZimmetGovdesi> ben(this);
    if (mesgul())
        co_return;
    // Copied so that the messages keep working across the waits below, whatever happens to the
    // member.
    const auto hata = sorular_.hata;
    if (!urunSecimi_) {
        if (hata)
            hata(QStringLiteral("Ürün seçilmedi"), QStringLiteral("Listeden bir ürün seçin."));
        co_return;
    }
    // Text that cannot be read as a quantity becomes 0 and fails the test below together with a
    // real 0 or a negative number. The negated comparison also turns away a NaN, which "miktar <=
    // 0" would let through.
    const double miktar = dpxSayiOku(miktar_->metin(), depoMiktarKurali()).value_or(0);
    if (!(miktar > 0)) {
        // The number rule's own reason is shown when it has one, such as for text it cannot read;
        // the general sentence is for input it accepts as a number but that is not above zero.
        if (hata)
            hata(QStringLiteral("Geçersiz miktar"),
                 depoSayiHatasi(miktar_->metin(), depoMiktarKurali())
                     .value_or(QStringLiteral("Sıfırdan büyük bir miktar girin.")));
        miktar_->alan()->setFocus();
        co_return;
    }
    // A name made only of spaces counts as missing. A picked user needs no name.
    if (!userId_ && kisiAdi_->metin().trimmed().isEmpty()) {
        if (hata)
            hata(QStringLiteral("Kişi seçilmedi"),
                 QStringLiteral("Zimmeti kimin aldığını seçin ya da adını yazın."));
        co_return;
    }
    // The inputs are read once, before anything is awaited. A second pass of the loop sends this
    // same snapshot plus the consent, so the user confirms exactly what is sent.
    const Json govde = zimmetVerGovdesi({.kartId = urunSecimi_->id,
                                         .miktar = miktar,
                                         .depoId = depoId_,
                                         .userId = userId_,
                                         .kisiAdi = kisiAdi_->metin(),
                                         .teslimEden = teslimEden_->metin(),
                                         .beklenenIade = tarih_->tarih(),
                                         .notlar = not_->metin()});
    const QString birim = urunSecimi_->birim;
    // simplified closes the double space left when there is no unit: "2 adet Matkap", or "2
    // Matkap" without one.
    const QString ozet = (dpxSay(miktar) + u' ' + birim + u' ' + urunSecimi_->ad).simplified();
    DepoZimmetIstemci *istemci = &depoZimmetIstemciProvider(oturum_);
    bool onayli = false;
    // Runs at most twice: once without consent and, if the server asks for it and the user agrees,
    // once more with it. The second pass returns on every path.
    for (;;) {
        Json body = govde;
        // The consented repeat is another body, so another write under an id of its own.
        if (onayli)
            body["negatif_onay"] = "1";
        // Only a body that differs from the uncertain one leads to the question. An unchanged one
        // goes straight on to yaz.
        if (belirsiz() && akis_->govde() != body) {
            // Another hand-out while the earlier may be stored: read back first, ask before sending.
            ZimmetDegisiklikMetni metin{
                .soru = QStringLiteral("Girdiyi değiştirdiniz, ama önceki zimmetin sonucu belirsiz: listede "
                                       "görünmüyor, yine de kaydedilmiş olabilir. Değiştirilmiş zimmet ayrı "
                                       "bir zimmet olarak gönderilsin mi?"),
                .baslik = QStringLiteral("Önceki zimmet kaydedilmiş olabilir"),
                .dugme = QStringLiteral("Yeni zimmet olarak gönder"),
                .okunamadi = QStringLiteral("Önceki zimmetin sonucu okunamadı"),
                .gonderilmedi =
                    QStringLiteral("Değiştirilmiş zimmet gönderilmedi. Zimmet listesinden kontrol edin.")};
            const bool gonder = co_await zimmetDegisikGitsinMi(this, std::move(metin), hata);
            if (!ben || !gonder)
                co_return;
        }
        // Kept beside the pending write for bantYenile, which has nothing else to name the
        // hand-out by after a restart.
        const Json ek{{"ozet", ozet.toStdString()}};
        const Akis::Gonderim gonderim = [istemci, body](QString islemId) {
            return istemci->zimmetVer(body, false, std::move(islemId));
        };
        Akis *akis = akis_;
        QCoro::Task<bool> yazma = zimmetYaz<ZimmetVerSonucu>(
            this, [akis, body, gonderim, ek] { return akis->yaz(body, gonderim, ek); });
        const bool gitti = co_await std::move(yazma);
        if (!ben || !gitti)
            co_return;
        // A copy, because the flow is cleared below while the message and the amounts are still
        // needed for the question.
        const std::optional<ZimmetVerSonucu> sonuc = akis_->sonuc();
        // A request for consent arrives as a successful answer. It is picked out here, since
        // adimBitti would announce it as a stored hand-out and close the window. Refusals,
        // uncertain outcomes and real successes go on to adimBitti.
        if (akis_->asama() != YazmaAsamasi::basarili || !sonuc || !sonuc->onayGerekli) {
            adimBitti();
            co_return;
        }
        // A confirmation asked for recorded nothing.
        akis_->sifirla();
        if (onayli) {
            // The consent was given and the server still did not hand out: that is a refusal.
            if (hata)
                hata(sonuc->mesaj.isEmpty() ? QStringLiteral("Zimmet kaydedilemedi.") : sonuc->mesaj,
                     QString());
            co_return;
        }
        if (!sorular_.onay)
            co_return;
        DpxOnayAyari ayar;
        ayar.metin = sonuc->mesaj;
        ayar.tehlike = true;
        // With 3 in the depot and 5 asked for, the first two points read "Depodaki miktar: 3 adet"
        // and "Zimmetlenecek: 5 adet". The figures are the server's, not the stock remembered from
        // the search.
        ayar.maddeler = {
            (QStringLiteral("Depodaki miktar: ") + dpxSay(sonuc->mevcut) + u' ' + birim).trimmed(),
            (QStringLiteral("Zimmetlenecek: ") + dpxSay(sonuc->istenen) + u' ' + birim).trimmed(),
            QStringLiteral("Devam ederseniz depo bakiyesi negatife düşecek.")};
        const auto sor = sorular_.onay;
        QString baslik = QStringLiteral("Depoda yeterli mal yok");
        QString onay = QStringLiteral("Yine de zimmetle");
        const bool evet = co_await sor(std::move(baslik), std::move(onay), std::move(ayar));
        if (!ben || !evet)
            co_return;
        // The next pass adds the consent field to the snapshot. Declining instead ends the save
        // with the dialog open and its input intact.
        onayli = true;
    }
}

QCoro::Task<bool> yeniZimmetPenceresi(QWidget *baglam, Kapsayici &oturum, QList<IdAd> depolar,
                                      QList<Personel> personeller) {
    DpxFormPenceresi::Ayar ayar{.baslik = QStringLiteral("Yeni Zimmet"),
                                .enFazlaGenislik = 560,
                                .birincilEtiket = QStringLiteral("Zimmetle"),
                                .mesgulEtiket = QStringLiteral("Kaydediliyor")};
    // Built without questions; govdeyiAc supplies them once there is a window to close.
    auto *govde = new YeniZimmetGovdesi(oturum, std::move(depolar), std::move(personeller));
    const bool sonuc = co_await govdeyiAc(baglam, govde, std::move(ayar));
    co_return sonuc;
}

// ---- single return

IadeAlGovdesi::IadeAlGovdesi(Kapsayici &oturum, QList<IdAd> depolar, ZimmetSatiri satir,
                             ZimmetPencereSorulari sorular, QWidget *ust)
    : QWidget(ust), oturum_(oturum), satir_(std::move(satir)), sorular_(std::move(sorular)) {
    setObjectName(QStringLiteral("iadeAl"));
    // The depot the item left comes first, then the first depot of the list; with neither the
    // choice stays empty.
    if (satir_.depoId)
        depoId_ = satir_.depoId;
    else if (!depolar.isEmpty())
        depoId_ = depolar.first().id;
    auto *d = dpxDikeyDuzen(this, 14);

    DepoZimmetIstemci *istemci = &depoZimmetIstemciProvider(oturum_);
    const qint64 zimmetId = satir_.id;
    const QString zimmetNo = satir_.zimmetNo;
    // The read-back ignores the operation id and looks for a return of this very record by id and
    // number. Both are copied, so the function does not lean on the body's fields.
    akis_ = new Akis(
        DepoYazma::ham,
        [istemci, zimmetId, zimmetNo](QString) { return istemci->zimmetIadeBul(zimmetId, zimmetNo); }, this);
    // One key per record, so the dialog finds only the open return of the record it was opened
    // for. The barcode dialog uses the same keys and can pick up what was left open here.
    akis_->bekleyenDosyasiAyarla(depoBekleyenYazmalar(oturum_), anahtar(satir_.id));
    connect(akis_, &YazmaAkisiTemeli::degisti, this, &IadeAlGovdesi::bantYenile);
    bant_ = new DepoBelirsizBandi([this] { kaydedildiSay(); }, [this] { yenidenGonder(); }, this);
    d->addWidget(bant_);
    // The body holds itself while its band shows, whichever window frames it.
    DpxFormDurumu::govdeIcin(this);
    durumAyarla(*new DpxFormDurumu(this));
    auto *ozet = new DepoKutu({.zemin = P::gri50, .kenar = P::gri200, .kose = 12});
    auto *od = dpxDikeyDuzen(ozet, 4, {14, 12, 14, 12});
    auto *ad =
        depoEtiket(satir_.kartAd.isEmpty() ? QStringLiteral("—") : satir_.kartAd, 14, QFont::Bold, P::gri900);
    ad->setWordWrap(true);
    od->addWidget(ad);
    od->addWidget(depoEtiket((satir_.zimmetNo + QStringLiteral(" · ") + gorunenAd(satir_.kisiAdi) +
                              QStringLiteral(" · ") + dpxSay(satir_.miktar) + u' ' + satir_.birim)
                                 .trimmed(),
                             12, QFont::Normal, P::gri500));
    // Needs both the late flag and a positive day count, so a late record without a count shows no
    // line. The test also guarantees that the optional read below holds a value.
    if (satir_.gecikmis && satir_.gecikmeGun.value_or(0) > 0) {
        auto *gec = depoEtiket(QString::number(*satir_.gecikmeGun) + QStringLiteral(" gün gecikmiş"), 12,
                               QFont::Bold, P::kirmizi600);
        gec->setObjectName(QStringLiteral("gecikme"));
        od->addWidget(gec);
    }
    d->addWidget(ozet);
    depo_ =
        new DpxSecici<qint64>(depoId_, depoSecenekleri(depolar), [this](const qint64 &id) { depoId_ = id; });
    depo_->setObjectName(QStringLiteral("iadeDepo"));
    d->addWidget(new DpxAlan(QStringLiteral("Hangi Depoya Girsin"), false, depo_,
                             QStringLiteral("Varsayılan: çıktığı depo. Tam iade yapılır, kısmi iade yok.")));
    not_ = new DpxGirdi({.ipucu = QStringLiteral("Örn: hasarlı döndü")});
    not_->setObjectName(QStringLiteral("iadeNot"));
    d->addWidget(new DpxAlan(QStringLiteral("İade Notu"), false, not_));
    acilis_ = degerler();
    bekleyeniAl();
}

QStringList IadeAlGovdesi::degerler() const {
    return {depoId_ ? QString::number(*depoId_) : QString(), not_->metin()};
}

IadeAlGovdesi::~IadeAlGovdesi() {
    // An open return stays in the pending file for the next dialog or start.
    akis_->kapat();
}

// Record 42 gives "zimmet-iade:42". The barcode dialog gets the prefix by cutting one character
// off the key of id 0 and reads the rest as the id, so the id has to stay at the end in plain
// digits.
QString IadeAlGovdesi::anahtar(qint64 zimmetId) {
    return QStringLiteral("zimmet-iade:") + QString::number(zimmetId);
}

namespace {

// The stored body of a return, as the server's route takes it apart again.
Json iadeGovdesi(qint64 zimmetId, std::optional<qint64> depoId, const QString &notlar) {
    // No depot is stored as 0, which iadeGonderimi turns back into "none". The two must change
    // together, also because bodies already in the pending file are read the same way.
    return Json{
        {"zimmet_id", zimmetId}, {"iade_depo_id", depoId.value_or(0)}, {"notlar", notlar.toStdString()}};
}

IadeAlGovdesi::Akis::Gonderim iadeGonderimi(DepoZimmetIstemci *istemci, const Json &govde) {
    // Sends only what the JSON holds, so a fresh return and one restored from the pending file
    // take the same path and cannot differ.
    return [istemci, govde](QString islemId) {
        const qint64 depo = depo_oku::i(azAlan(govde, "iade_depo_id"));
        return istemci->zimmetIade(depo > 0 ? std::optional<qint64>(depo) : std::nullopt,
                                   depo_oku::i(azAlan(govde, "zimmet_id")),
                                   depo_oku::s(azAlan(govde, "notlar")), std::move(islemId));
    };
}

} // namespace

void IadeAlGovdesi::durumAyarla(DpxFormDurumu &durum) {
    disconnect(mesgulBagi_);
    durum_ = &durum;
    mesgulBagi_ = connect(&durum, &DpxFormDurumu::mesgulDegisti, this, &IadeAlGovdesi::bantYenile);
}

bool IadeAlGovdesi::mesgul() const {
    return durum_ && durum_->mesgul();
}

// Works like the hand-out's band but needs no summary: the dialog already shows the record the
// return belongs to.
void IadeAlGovdesi::bantYenile() {
    QString metin;
    if (belirsiz()) {
        metin = akis_->hata() ? akis_->hata()->message() : DepoHata::kYanitsizHam;
        if (geriYuklendi_)
            metin = QStringLiteral("Bu zimmetin daha önce gönderilen iadesinin sonucu bilinmiyor. Zimmet "
                                   "listesinden kontrol edin; aynı işlemle yeniden göndermek çift kayıt "
                                   "oluşturmaz.");
    }
    // The body is held while the band shows (the editor's rule): sending first, so that a resend
    // keeps it held until it is settled.
    DpxFormDurumu::govdeIcin(this)->mesgulAyarla(mesgul() && akis_->asama() == YazmaAsamasi::gonderiliyor);
    bant_->goster(metin, mesgul() || akis_->sorguluyor());
}

// The key belongs to this record, so what is restored here is a return of the same item. It is
// read back before the user has to decide anything.
QCoro::Task<> IadeAlGovdesi::bekleyeniAl() {
    QPointer<IadeAlGovdesi> ben(this);
    DepoZimmetIstemci *istemci = &depoZimmetIstemciProvider(oturum_);
    const bool alindi = akis_->bekleyeniGeriYukle(
        [istemci](const Json &govde) -> Akis::Gonderim { return iadeGonderimi(istemci, govde); });
    if (!alindi)
        co_return;
    geriYuklendi_ = true;
    bantYenile();
    co_await akis_->durumuSor();
    if (ben)
        adimBitti();
}

void IadeAlGovdesi::adimBitti() {
    zimmetAdimBitti(this, QStringLiteral("İade alınamadı."), [this] {
        // Copied before the flow is cleared on the next statement.
        const QString mesaj =
            akis_->sonuc() && !akis_->sonuc()->isEmpty() ? *akis_->sonuc() : QStringLiteral("İade alındı");
        akis_->sifirla();
        if (sorular_.belirsiz)
            sorular_.belirsiz(); // the screen behind reads its page again
        if (sorular_.bildirim)
            sorular_.bildirim(mesaj);
        // Unlike the hand-out, a restored return closes the window as well: the record is returned
        // as a whole, so nothing is left to do in this dialog.
        if (sorular_.bitti)
            sorular_.bitti(true);
    });
}

QCoro::Task<> IadeAlGovdesi::kaydedildiSay() {
    return zimmetKaydedildiSay(this);
}

QCoro::Task<> IadeAlGovdesi::yenidenGonder() {
    return zimmetYenidenGonder(this);
}

QCoro::Task<> IadeAlGovdesi::kaydet() {
    QPointer<IadeAlGovdesi> ben(this);
    if (mesgul())
        co_return;
    // The note is trimmed before the comparison below, so extra spaces around it do not make the
    // body count as changed.
    const Json govde = iadeGovdesi(satir_.id, depoId_, not_->metin().trimmed());
    if (belirsiz() && akis_->govde() != govde) {
        // Another depot or note while the earlier return may be stored: read back first, ask
        // before the changed one goes.
        ZimmetDegisiklikMetni metin{
            .soru = QStringLiteral("Girdiyi değiştirdiniz, ama önceki iadenin sonucu belirsiz: listede "
                                   "görünmüyor, yine de kaydedilmiş olabilir. Değiştirilmiş iade "
                                   "gönderilsin mi?"),
            .baslik = QStringLiteral("Önceki iade kaydedilmiş olabilir"),
            .dugme = QStringLiteral("Değiştirilmiş iadeyi gönder"),
            .okunamadi = QStringLiteral("Önceki iadenin sonucu okunamadı"),
            .gonderilmedi =
                QStringLiteral("Değiştirilmiş iade gönderilmedi. Zimmet listesinden kontrol edin.")};
        const auto hata = sorular_.hata;
        const bool gonder = co_await zimmetDegisikGitsinMi(this, std::move(metin), hata);
        if (!ben || !gonder)
            co_return;
    }
    const Akis::Gonderim gonderim = iadeGonderimi(&depoZimmetIstemciProvider(oturum_), govde);
    // The number and the person go with the pending record: the barcode dialog reads it back too.
    const Json ek{{"zimmet_no", satir_.zimmetNo.toStdString()}, {"kisi", satir_.kisiAdi.toStdString()}};
    Akis *akis = akis_;
    QCoro::Task<bool> yazma =
        zimmetYaz<QString>(this, [akis, govde, gonderim, ek] { return akis->yaz(govde, gonderim, ek); });
    // There is no second pass here: a return has no request for consent, so whatever came back
    // goes to adimBitti.
    const bool gitti = co_await std::move(yazma);
    if (ben && gitti)
        adimBitti();
}

QCoro::Task<bool> iadeAlPenceresi(QWidget *baglam, Kapsayici &oturum, QList<IdAd> depolar,
                                  ZimmetSatiri satir) {
    DpxFormPenceresi::Ayar ayar{.baslik = QStringLiteral("İade Al"),
                                .enFazlaGenislik = 500,
                                .birincilEtiket = QStringLiteral("İadeyi Kaydet"),
                                .mesgulEtiket = QStringLiteral("Kaydediliyor")};
    auto *govde = new IadeAlGovdesi(oturum, std::move(depolar), std::move(satir));
    const bool sonuc = co_await govdeyiAc(baglam, govde, std::move(ayar));
    co_return sonuc;
}

// ---- return by barcode

IadeBarkodGovdesi::IadeBarkodGovdesi(Kapsayici &oturum, ZimmetPencereSorulari sorular, QWidget *ust)
    : QWidget(ust), oturum_(oturum), sorular_(std::move(sorular)) {
    setObjectName(QStringLiteral("iadeBarkod"));
    setMaximumWidth(620);
    setMinimumWidth(560);
    auto *dis = dpxDikeyDuzen(this);
    auto *kutu = new DepoKutu({.zemin = P::beyaz, .kenar = P::beyaz, .kose = 16});
    dis->addWidget(kutu);
    auto *d = dpxDikeyDuzen(kutu, 14, {22, 18, 22, 22});
    auto *bas = new QHBoxLayout;
    bas->addWidget(depoEtiket(QStringLiteral("Barkodla İade Al"), 16, QFont::Bold, P::gri900), 1);
    auto *kapat = new DpxKapatDugmesi;
    kapat->setObjectName(QStringLiteral("barkodKapat"));
    connect(kapat, &QAbstractButton::clicked, this, &IadeBarkodGovdesi::kapat);
    kapat_ = kapat;
    bas->addWidget(kapat);
    d->addLayout(bas);
    bant_ = new DepoBelirsizBandi([this] { kaydedildiSay(); }, [this] { yenidenGonder(); }, this);
    d->addWidget(bant_);
    auto *satir = dpxYatayDuzen(nullptr, 8);
    // Enter, which the hint tells the user to press after typing a code, and the "Sorgula" button
    // run the same lookup.
    kod_ = new DpxGirdi({.ipucu = QStringLiteral("Barkodu okutun ya da kodu yazıp Enter'a basın"),
                         .esAralikli = true,
                         .onEk = new IkonEtiketi(Ikon{0xf02a}, 13, QColor::fromRgba(P::gri500)),
                         .enter = [this] { oku(); },
                         .otomatikOdak = true});
    kod_->setObjectName(QStringLiteral("iadeKodu"));
    satir->addWidget(kod_, 1);
    sorgula_ = new DpxDugme({.etiket = QStringLiteral("Sorgula"), .birincil = true, .eylem = [this] {
                                 oku();
                             }});
    sorgula_->setObjectName(QStringLiteral("sorgula"));
    satir->addWidget(sorgula_);
    donen_ = new DpxDonenSimge(13, P::mavi600);
    donen_->hide();
    satir->addWidget(donen_);
    d->addLayout(satir);
    mesaj_ = depoEtiket(QString(), 12.5, QFont::DemiBold, P::amber600);
    mesaj_->setObjectName(QStringLiteral("iadeMesaji"));
    mesaj_->setWordWrap(true);
    d->addWidget(mesaj_);
    urun_ = depoEtiket(QString(), 13.5, QFont::Bold, P::gri900);
    urun_->setObjectName(QStringLiteral("iadeUrunu"));
    urun_->setWordWrap(true);
    d->addWidget(urun_);
    auto *listeKabi = new QWidget;
    liste_ = dpxDikeyDuzen(listeKabi, 8);
    d->addWidget(listeKabi);
    // Draws the empty state first: no result, no message and no spinner. The read-back after it
    // may then redraw with an open return.
    yenile();
    bekleyeniAl();
}

IadeBarkodGovdesi::~IadeBarkodGovdesi() {
    // An open return stays in the pending file for the next dialog or start.
    if (akis_)
        akis_->kapat();
}

// The result says whether a return was booked or may have been, so the caller knows if its page is
// out of date. An uncertain return is not lost by closing, as it stays in the pending file.
void IadeBarkodGovdesi::kapat() {
    dpxDiyalogKapat(this, iadeVar_);
}

bool IadeBarkodGovdesi::belirsiz() const {
    return akis_ && akis_->asama() == YazmaAsamasi::belirsiz;
}

// The id of the record whose return is still uncertain, or nothing when no return is open.
std::optional<qint64> IadeBarkodGovdesi::acikZimmet() const {
    if (!belirsiz() || !acik_)
        return std::nullopt;
    return acik_->id;
}

// The read-back and the pending key are tied to one record, so another record needs a new flow;
// the callers replace akis_ with the result. The wait setting is passed on only when one was
// given, otherwise the flow keeps its own.
IadeAlGovdesi::Akis *IadeBarkodGovdesi::akisKur(const AktifZimmet &z) {
    DepoZimmetIstemci *istemci = &depoZimmetIstemciProvider(oturum_);
    const qint64 zimmetId = z.id;
    const QString zimmetNo = z.zimmetNo;
    auto *a = new IadeAlGovdesi::Akis(
        DepoYazma::ham,
        [istemci, zimmetId, zimmetNo](QString) { return istemci->zimmetIadeBul(zimmetId, zimmetNo); }, this);
    a->bekleyenDosyasiAyarla(depoBekleyenYazmalar(oturum_), IadeAlGovdesi::anahtar(z.id));
    if (bekleme_)
        a->beklemeAyarla(bekleme_);
    connect(a, &YazmaAkisiTemeli::degisti, this, &IadeBarkodGovdesi::bantYenile);
    return a;
}

void IadeBarkodGovdesi::bantYenile() {
    QString metin;
    if (belirsiz() && acik_) {
        metin = akis_->hata() ? akis_->hata()->message() : DepoHata::kYanitsizHam;
        if (geriYuklendi_)
            metin = QStringLiteral("Bu zimmetin daha önce gönderilen iadesinin sonucu bilinmiyor. Zimmet "
                                   "listesinden kontrol edin; aynı işlemle yeniden göndermek çift kayıt "
                                   "oluşturmaz.");
        // The dialog can list several records, so the text starts with the number and the person
        // of the one it is about.
        metin = acik_->zimmetNo + QStringLiteral(" · ") + gorunenAd(acik_->kisiAdi) + QStringLiteral(": ") +
                metin;
    }
    bant_->goster(metin, mesgul_ || (akis_ && akis_->sorguluyor()));
}

QCoro::Task<> IadeBarkodGovdesi::bekleyeniAl() {
    // The dialog handles one open return at a time: an uncertain one has to be settled before the
    // next is taken from the file.
    if (belirsiz() || mesgul_)
        co_return;
    std::shared_ptr<BekleyenYazmalar> dosya = depoBekleyenYazmalar(oturum_);
    if (!dosya)
        co_return;
    QPointer<IadeBarkodGovdesi> ben(this);
    DepoZimmetIstemci *istemci = &depoZimmetIstemciProvider(oturum_);
    // "zimmet-iade:0" without its last character is "zimmet-iade:", the prefix shared by the
    // returns of all records. Keys without it, such as that of a pending hand-out, are skipped
    // below.
    const QString onEk = IadeAlGovdesi::anahtar(0).chopped(1);
    for (const auto &[anahtar, kayit] : dosya->hepsi()) {
        if (!anahtar.startsWith(onEk))
            continue;
        AktifZimmet z;
        // A key that does not end in a number gives 0 and is turned away by the check below.
        z.id = QStringView(anahtar).mid(onEk.size()).toLongLong();
        z.zimmetNo = depo_oku::s(azAlan(kayit.ek, "zimmet_no"));
        z.kisiAdi = depo_oku::s(azAlan(kayit.ek, "kisi"));
        // A record kept without its number is read back only once a lookup shows it.
        if (z.zimmetNo.isEmpty() && sonuc_)
            for (const AktifZimmet &a : sonuc_->aktifZimmetler)
                if (a.id == z.id)
                    z = a;
        // The number is required because the read-back looks the return up by it. A record skipped
        // here stays in the file and is tried again after the next lookup.
        if (z.id <= 0 || z.zimmetNo.isEmpty())
            continue;
        IadeAlGovdesi::Akis *a = akisKur(z);
        const bool alindi =
            a->bekleyeniGeriYukle([istemci](const Json &govde) -> IadeAlGovdesi::Akis::Gonderim {
                return iadeGonderimi(istemci, govde);
            });
        // The new flow is closed and discarded, and the search goes on with the next record. The
        // flow in use has not been touched so far.
        if (!alindi) {
            a->kapat();
            a->deleteLater();
            continue;
        }
        // The old flow is given up only now that the new one holds a restored write. deleteLater
        // lets a call that is still running inside it return first.
        if (akis_)
            akis_->deleteLater();
        akis_ = a;
        acik_ = z;
        geriYuklendi_ = true;
        yenile();
        co_await a->durumuSor();
        if (ben)
            adimBitti();
        // One record per call. The loop must not go on after the wait: further open returns are
        // taken up after a later lookup.
        co_return;
    }
}

void IadeBarkodGovdesi::adimBitti() {
    if (!akis_)
        return;
    switch (akis_->asama()) {
    case YazmaAsamasi::basarili: {
        const QString mesaj =
            akis_->sonuc() && !akis_->sonuc()->isEmpty() ? *akis_->sonuc() : QStringLiteral("İade alındı");
        akis_->sifirla();
        acik_.reset();
        geriYuklendi_ = false;
        iadeVar_ = true;
        if (sorular_.bildirim)
            sorular_.bildirim(mesaj);
        // Looks the same code up again so that the list shows the state after the return. oku does
        // nothing while mesgul_ is set, so callers have to clear the flag before they come here.
        oku();
        return;
    }
    case YazmaAsamasi::belirsiz:
        // The screen behind reads its page once the dialog closes: the return may be booked.
        iadeVar_ = true;
        yenile();
        return;
    case YazmaAsamasi::hata: {
        const QString mesaj = akis_->hata() ? akis_->hata()->message() : QStringLiteral("İade alınamadı.");
        // The flow and the open record are cleared before the redraw, which enables the return
        // buttons again, and the error is shown over the refreshed list.
        akis_->sifirla();
        acik_.reset();
        geriYuklendi_ = false;
        yenile();
        if (sorular_.hata)
            sorular_.hata(mesaj, QString());
        return;
    }
    case YazmaAsamasi::bos:
    case YazmaAsamasi::gonderiliyor:
        yenile();
        return;
    }
}

QCoro::Task<> IadeBarkodGovdesi::kaydedildiSay() {
    return zimmetKaydedildiSay(this);
}

QCoro::Task<> IadeBarkodGovdesi::yenidenGonder() {
    if (mesgul_ || !belirsiz())
        co_return;
    QPointer<IadeBarkodGovdesi> ben(this);
    mesgul_ = true;
    yenile();
    co_await akis_->tekrarDene();
    // If the resend leaves the outcome open, it is read back once within the same busy period, so
    // the band offers its actions again only after both attempts.
    if (ben && belirsiz())
        co_await akis_->durumuSor();
    if (!ben)
        co_return;
    // Before adimBitti, whose success branch starts a new lookup that would return at once while
    // busy.
    mesgul_ = false;
    adimBitti();
}

// Redraws the whole dialog from its fields, so it has to follow changes to the result, the busy
// flag or the flow's stage. The cards are built anew each time, which keeps the buttons in step
// with whether a return may start.
void IadeBarkodGovdesi::yenile() {
    bantYenile();
    sorgula_->setVisible(!mesgul_);
    donen_->setVisible(mesgul_);
    mesaj_->setVisible(!mesaj_->text().isEmpty());
    const bool urunVar = sonuc_ && sonuc_->item;
    urun_->setVisible(urunVar);
    if (urunVar)
        urun_->setText(sonuc_->item->ad + QStringLiteral(" · ") + sonuc_->item->kod);
    // The widgets go by deleteLater because a button in one of these cards may still be handling
    // its click. The layout item itself belongs to the caller after takeAt and is deleted here.
    while (QLayoutItem *o = liste_->takeAt(0)) {
        if (QWidget *w = o->widget())
            w->deleteLater();
        delete o;
    }
    // Emptied together with the layout, since the pointers refer to cards that are about to be
    // destroyed.
    kartlar_.clear();
    iadeDugmeleri_.clear();
    if (!sonuc_)
        return;
    for (const AktifZimmet &z : sonuc_->aktifZimmetler) {
        auto *kart = new DepoKutu({.zemin = z.gecikmis ? P::turuncu50 : P::beyaz,
                                   .kenar = z.gecikmis ? P::turuncu200 : P::gri200,
                                   .kose = 10});
        kart->setObjectName(QStringLiteral("aktifZimmet"));
        auto *kd = dpxYatayDuzen(kart, 10, {12, 9, 12, 9});
        auto *metinler = dpxDikeyDuzen(nullptr, 2);
        auto *ust = dpxYatayDuzen(nullptr, 8);
        ust->addWidget(depoEtiket(z.kisiAdi, 13, QFont::Bold, P::gri900));
        if (z.gecikmis) {
            const auto [arka, yazi] = DpxPill::pillRenkleri(QStringLiteral("cikis"));
            ust->addWidget(new DpxPill(QStringLiteral("Gecikmiş"), arka, yazi));
        }
        ust->addStretch();
        metinler->addLayout(ust);
        // Example: number, "2 adet", the depot's name or "depo yok", and "iade" with the short
        // date only if a return is expected.
        QString alt = z.zimmetNo + QStringLiteral(" · ") + (dpxSay(z.miktar) + u' ' + z.birim).trimmed() +
                      QStringLiteral(" · ") + (z.depoAd.isEmpty() ? QStringLiteral("depo yok") : z.depoAd);
        if (!z.beklenenIade.isEmpty())
            alt += QStringLiteral(" · iade ") + zimmetKisaTarih(z.beklenenIade);
        auto *altEtiket = depoEtiket(alt, 11.5, QFont::Normal, P::gri500);
        altEtiket->setWordWrap(true);
        metinler->addWidget(altEtiket);
        kd->addLayout(metinler, 1);
        // A copy for the button: z refers into the result list, which the next lookup replaces.
        const AktifZimmet zimmet = z;
        // While a return is open nothing else goes: it is settled first, from the band.
        const bool kapali = mesgul_ || belirsiz();
        auto *dugme = new DpxDugme(
            {.etiket = QStringLiteral("İade Al"), .eylem = kapali ? std::function<void()>() : [this, zimmet] {
                 iade(zimmet);
             }});
        dugme->setObjectName(QStringLiteral("iadeAlDugmesi"));
        dugme->setEnabled(!kapali);
        kd->addWidget(dugme, 0, Qt::AlignVCenter);
        liste_->addWidget(kart);
        kartlar_.append(kart);
        iadeDugmeleri_.append(dugme);
    }
}

QCoro::Task<> IadeBarkodGovdesi::oku() {
    QPointer<IadeBarkodGovdesi> ben(this);
    const QString metin = kod_->metin().trimmed();
    // An empty code or a running lookup ends the call, so pressing Enter repeatedly sends one
    // request at a time.
    if (metin.isEmpty() || mesgul_)
        co_return;
    mesgul_ = true;
    mesaj_->clear();
    yenile();
    DepoZimmetIstemci &istemci = depoZimmetIstemciProvider(oturum_);
    QString q = metin;
    // A failure comes back inside the answer instead of being thrown, so the code can first check
    // that the dialog still exists and then handle both outcomes in one place.
    QCoro::Task<IstekYaniti<ZimmetAramaSonucu>> gorev = yanitiBekle(istemci.zimmetAra(std::move(q)));
    IstekYaniti<ZimmetAramaSonucu> yanit = co_await std::move(gorev);
    std::optional<ZimmetAramaSonucu> &sonuc = yanit.deger;
    const std::exception_ptr &hata = yanit.hata;
    if (!ben)
        co_return;
    mesgul_ = false;
    if (hata) {
        // The earlier result stays: a failed lookup says so and changes nothing else.
        mesaj_->setText(depoHataMetni(hata));
        yenile();
        co_return;
    }
    sonuc_ = std::move(sonuc);
    // Four outcomes: found with open records (the cards speak for themselves, no message), found
    // but with nobody, several products for one code, and no match.
    if (sonuc_->bulundu)
        mesaj_->setText(sonuc_->aktifZimmetler.isEmpty()
                            ? QStringLiteral("Bu ürün şu an kimsede zimmetli değil.")
                            : QString());
    else if (sonuc_->coklu)
        mesaj_->setText(QStringLiteral("Birden fazla ürün eşleşti, ürün adını yazın."));
    else
        mesaj_->setText(QStringLiteral("Eşleşen ürün bulunamadı."));
    yenile();
    // Puts the cursor back into the code box, ready for the next scan.
    kod_->alan()->setFocus();
    // The new result may contain the number that a pending record lacks, so the file is searched
    // again after each successful lookup.
    co_await bekleyeniAl();
}

QCoro::Task<> IadeBarkodGovdesi::iade(AktifZimmet z) {
    QPointer<IadeBarkodGovdesi> ben(this);
    // Without a way to ask, no return is started. The record is taken by value because the list it
    // came from can be replaced while the question is open.
    if (mesgul_ || belirsiz() || !sorular_.onay)
        co_return;
    DpxOnayAyari ayar;
    ayar.metin = (z.zimmetNo + QStringLiteral(" · ") + gorunenAd(z.kisiAdi) + QStringLiteral(" · ") +
                  dpxSay(z.miktar) + u' ' + z.birim)
                     .trimmed();
    ayar.maddeler = {QStringLiteral("Ürün çıktığı depoya geri girer."),
                     QStringLiteral("Tam iade yapılır, kısmi iade yok.")};
    const auto sor = sorular_.onay;
    QString baslik = QStringLiteral("İade alınsın mı?");
    QString onay = QStringLiteral("Evet, iade al");
    const bool evet = co_await sor(std::move(baslik), std::move(onay), std::move(ayar));
    // The state is tested again after the question: meanwhile a lookup may have started or a
    // pending return may have been restored, and a second write must not replace its flow.
    if (!ben || !evet || mesgul_ || belirsiz())
        co_return;
    if (akis_)
        akis_->deleteLater();
    akis_ = akisKur(z);
    acik_ = z;
    geriYuklendi_ = false;
    mesgul_ = true;
    yenile();
    // The item goes back to the depot it left, as the question said; there is no choice of depot
    // or note here. A record without a depot is sent as 0, meaning none.
    const Json govde = iadeGovdesi(z.id, z.depoId, QString());
    IadeAlGovdesi::Akis::Gonderim gonderim = iadeGonderimi(&depoZimmetIstemciProvider(oturum_), govde);
    // Held weakly and apart from akis_, because the dialog can close and take its flow along while
    // the request runs.
    QPointer<IadeAlGovdesi::Akis> a = akis_;
    // The number and the person go with the pending record: a later dialog reads it back
    // without the record being among the ones it shows.
    Json ek{{"zimmet_no", z.zimmetNo.toStdString()}, {"kisi", z.kisiAdi.toStdString()}};
    try {
        co_await a->yaz(govde, std::move(gonderim), std::move(ek));
    } catch (...) {
        // Only the state error gets here: a return of this record is open elsewhere.
    }
    // An unanswered return is read back once before the user sees it, and the band appears only if
    // that does not settle it.
    if (ben && a && a->asama() == YazmaAsamasi::belirsiz)
        co_await a->durumuSor();
    if (!ben)
        co_return;
    // Cleared first, so that the lookup adimBitti starts after a success is not refused as busy.
    mesgul_ = false;
    adimBitti();
}

QCoro::Task<bool> iadeBarkodPenceresi(QWidget *baglam, Kapsayici &oturum) {
    auto *govde = new IadeBarkodGovdesi(oturum);
    // There is no editor window to finish, so the question set comes without bitti; errors, toasts
    // and the confirmation still appear over the screen.
    govde->sorularAyarla(pencereSorulari(baglam, nullptr));
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, govde);
    co_return sonuc.isValid() && sonuc.toBool();
}

} // namespace tarvix
