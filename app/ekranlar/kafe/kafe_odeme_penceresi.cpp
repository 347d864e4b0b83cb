/*
 * Runs the payment window of one café ticket, from typing the amounts to the closed ticket. Edits
 * pass through formIslem() into form_, and ciz() rebuilds the view that gorunum() picks from the
 * phase of the write flow. gonder() checks the form, confirms credit lines and starts the flow;
 * its phase changes come back through akisDegisti(). The flow is not owned by the window and may
 * still hold another ticket's unresolved payment, so the flow's label is compared with the ticket
 * id before its result is used as this window's. Nearly all waits are coroutines that the window
 * may not survive, which is why they test a QPointer before touching members. bitir() is the one
 * way out: it stores the result, signals kapandi and closes the dialog.
 */
#include "app/ekranlar/kafe/kafe_odeme_penceresi.h"

#include "app/ekranlar/kafe/kafe_fis_bas.h"
#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_kasa_ayar_penceresi.h"
#include "app/ekranlar/kafe/kafe_musteri_fisleri.h"
#include "app/ekranlar/kafe/kafe_odeme_parcalari.h"
#include "app/ekranlar/kafe/kafe_pencere_parcalari.h"
#include "app/ekranlar/kafe/kafe_pencereleri.h"
#include "app/ekranlar/kafe/kafe_pos_denetleyici.h"
#include "app/ekranlar/kafe/kafe_yazma_akisi.h"
#include "app/ekranlar/kafe/kit/kf_alanlar.h"
#include "app/ekranlar/kafe/kit/kf_bagli.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_metin.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/ekranlar/kasa/cekirdek/kasa_veri.h"
#include "app/ekranlar/ortak/cari_kaynagi.h"
#include "app/ekranlar/ortak/form_bekcisi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_otomatik.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace tarvix {

using namespace kafe::odeme;

namespace {

// Pixel limits: the form grows up to 1120 by 760, while the waiting, result and unresolved views
// are held to a width of 520.
constexpr int kFormGenisligi = 1120;
constexpr int kFormYuksekligi = 760;
constexpr int kGorunumGenisligi = 520;

QWidget *baslikYazisi(const QString &metin) {
    auto *y = new KfYazi(metin, dpxYazi(11.5, QFont::Bold), kfRenk(KfPalet::silik));
    y->harfAraligiAyarla(0.8);
    return y;
}

// When ic is given it receives the inner widget, so that sizeHint() can measure the content itself
// instead of the scroll area around it.
QScrollArea *kaydirici(QWidget *icerik, QPointer<QWidget> *ic = nullptr) {
    if (ic)
        *ic = icerik;
    QScrollArea *k = kafe::kaydirilan(icerik);
    // The frame's white shows through, rounded corners included.
    k->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    return k;
}

// The box of a keypad field: an accent border and tint while it is the keypad's target; a tap
// on its edge makes it the target.
class HedefKutusu : public QWidget {
public:
    // hedef is fixed for the life of the box. A change of target goes through formIslem(), whose
    // redraw builds new boxes.
    HedefKutusu(bool hedef, std::function<void()> sec) : hedef_(hedef), sec_(std::move(sec)) {}

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(kfRenk(hedef_ ? kfTonMarka.zemin : KfPalet::yumusak));
        p.setPen(QPen(kfRenk(hedef_ ? KfPalet::marka : KfPalet::cizgi), hedef_ ? 2 : 1));
        // The inset of 1 px keeps the 2 px target border inside the widget's rectangle, where it
        // would otherwise be clipped.
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 12, 12);
    }
    // sec_ leads to a redraw that retires this very box. The box outlives the call because ciz()
    // removes old content with deleteLater(), not delete.
    void mousePressEvent(QMouseEvent *) override {
        if (sec_)
            sec_();
    }

private:
    bool hedef_;
    std::function<void()> sec_;
};

class Bolucu : public QWidget {
public:
    Bolucu() { setFixedWidth(1); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.fillRect(rect(), kfRenk(KfPalet::cizgi));
    }
};

// The account module's search, through the session's lookup of accounts.
QCoro::Task<QList<KafeCari>> cariAra(Kapsayici *oturum, QString metin) {
    // metin is a parameter by value, so the coroutine frame owns the text while the search is
    // suspended; a reference could dangle by then.
    const QList<CariAday> adaylar = co_await cariKaynagi(*oturum).ara(std::move(metin), 10);
    QList<KafeCari> sonuc;
    for (const CariAday &a : adaylar)
        sonuc << KafeCari{a.id, a.ad};
    co_return sonuc;
}

// The amounts strip: with the whole bill on the house nothing is left and no change is due.
KafeOdemeSeridi *seritCiz(const KafeOdemeFormu &f) {
    return new KafeOdemeSeridi(f.odenecek(), f.tamamiIkram() ? 0 : f.kalan(),
                               f.tamamiIkram() ? 0 : f.paraUstuTahmini(), f.tamamiIkram());
}

// A button's action: the window's f, while the window lives.
template <class F> std::function<void()> yasarken(QPointer<KafeOdemePenceresi> ben, F f) {
    // Works for plain methods and for coroutine methods alike: the returned QCoro task is dropped,
    // and the coroutine runs on by itself because QCoro tasks start at once and are not cancelled
    // by losing the task object.
    return [ben, f] {
        if (ben)
            std::invoke(f, ben.data());
    };
}

// Puts yeni where eski stands in ust; eski goes away.
void yerineKoy(QLayout *ust, QWidget *&eski, QWidget *yeni) {
    // replaceWidget() hands back the layout item of the old widget, and the caller has to delete
    // it. If eski is not in ust it returns null, and deleting null does nothing.
    delete ust->replaceWidget(eski, yeni);
    // Hidden at once, because deleteLater() only takes effect back in the event loop and until
    // then both widgets would be visible.
    eski->hide();
    eski->deleteLater();
    // eski is a reference to the caller's member, so serit_, girdiAlani_ or altlik_ points to the
    // new widget from here on.
    eski = yeni;
}

// Gives the confirm dialog the shape that Ortam::onay expects. The texts are taken by value so
// that they live in the coroutine frame while the question is open.
QCoro::Task<bool> odemeOnayi(QWidget *b, QString baslik, QString mesaj, QString onay, bool tehlike) {
    const Ikon simge{};
    co_return co_await kfOnayIste(b, std::move(baslik), std::move(mesaj), std::move(onay), simge, tehlike);
}

} // namespace

KafeCariArama kafeCariAraProvider(Kapsayici &oturum) {
    // The returned search keeps this bare pointer, so the container has to outlive every copy of
    // the function.
    Kapsayici *k = &oturum;
    return [k](QString metin) {
        return cariAra(k, std::move(metin));
    };
}

// Gathers what the window needs from outside itself, so the window never asks the container
// directly. The kapat hook is not set here; gonder() then sends through istemci.kapatHam().
KafeOdemePenceresi::Ortam KafeOdemePenceresi::ortam(Kapsayici &oturum) {
    Ortam o{.istemci = kafeIstemciProvider(oturum), .akis = kafeOdemeAkisiProvider(oturum)};
    o.pos = &kafePosProvider(oturum);
    o.yetki = kafeYetkiProvider(oturum);
    o.onay = odemeOnayi;
    KafeCariArama ara = kafeCariAraProvider(oturum);
    o.cariSec = [ara](QWidget *b) {
        return kafeCariSeciciAc(b, ara);
    };
    // This pointer and kaynak below are captured bare by the hooks, so the session container must
    // stay alive as long as the window that holds this Ortam.
    Kapsayici *k = &oturum;
    o.fisBas = [k](QWidget *b, KasaFis fis) {
        return kafeFisBas(b, *k, std::move(fis));
    };
    o.kasaAyar = [k](QWidget *b) {
        return kafeKasaAyarPenceresiAc(b, *k);
    };
    KafeOdemeAkisiKaynagi *kaynak = &oturum.al<KafeOdemeAkisiKaynagi>();
    o.kayitHazirla = [kaynak](qint64 adisyon, const Json &govde) {
        kaynak->kayitHazirla(adisyon, govde);
    };
    return o;
}

// form_ starts from the member adisyon_, not from the parameter, which has already been moved
// from. In the same way akis_ points at the flow through ortam_, after the move.
KafeOdemePenceresi::KafeOdemePenceresi(Ortam ortam, KafeAdisyon adisyon,
                                       std::optional<KafeOdemeYontemi> yontem, QWidget *ust)
    : QWidget(ust), ortam_(std::move(ortam)), akis_(&ortam_.akis), pos_(ortam_.pos),
      adisyon_(std::move(adisyon)), form_(adisyon_.kalan(), yontem) {
    setObjectName(QStringLiteral("kafe-odeme-penceresi"));
    setFocusPolicy(Qt::StrongFocus);
    // A ticket without a guest count (0) starts at one person, so the panel never divides or
    // counts from zero here.
    kisi_ = int(std::max<qint64>(1, adisyon_.misafir));
    dizi_ = dpxDikeyDuzen(this);
    // Opening: follow the flow, claim the ticket for the window, then what the flow holds.
    connect(akis_.data(), &YazmaAkisiTemeli::degisti, this, &KafeOdemePenceresi::akisDegisti);
    if (pos_)
        pos_->odemePenceresiAdisyonu = adisyon_.id;
    // Reopening a ticket whose payment is still unresolved counts as sent from here, so gorunum()
    // and hataMetni() treat that payment as this window's own.
    if (akis_->asama() == KafeAkisAsamasi::belirsiz && buAkis())
        buradaGonderildi_ = true;
    // Remembering the phase found at opening keeps akisDegisti() from treating an old error as
    // new, which would re-read or close the ticket right away.
    sonAsama_ = akis_->asama();
    // Opening state that kirli() compares with, so that closing an untouched form asks nothing.
    acilisSatirlari_ = form_.satirlar();
    acilisAlinan_ = form_.alinan();
    // The cafe's payment frame stays (its keypad and method cards sized to the window); its own
    // way out, which Esc, × and "Vazgeç" take, asks about amounts typed before it drops them.
    bekci_ = formPenceresiBekcisi(this,
                                  [ben = QPointer<KafeOdemePenceresi>(this)] { return ben && ben->kirli(); });
    ciz();
    // The flow is held by another ticket's unresolved payment. The check waits for the next turn
    // of the event loop, after construction has ended, and the QPointer covers a window deleted
    // before then.
    if (akis_->asama() == KafeAkisAsamasi::belirsiz && !buAkis() && pos_)
        QTimer::singleShot(0, this, [ben = QPointer<KafeOdemePenceresi>(this)] {
            if (ben)
                ben->digerDenetle();
        });
}

// Asks the controller about the other ticket's unresolved payment and shows its message, if there
// is one. Without a message the view stays as it is.
QCoro::Task<> KafeOdemePenceresi::digerDenetle() {
    // Pattern of the coroutines in this class: copies of the pointers go into the coroutine frame
    // before the first co_await, because `this` may be gone on resumption. ben is tested before
    // any member is read.
    QPointer<KafeOdemePenceresi> ben(this);
    QPointer<KafePosDenetleyici> pos(pos_);
    if (!pos)
        co_return;
    const std::optional<QString> mesaj = co_await pos->belirsizOdemeyiDenetle();
    if (ben && mesaj && !bitti_) {
        digerMesaji_ = mesaj;
        ciz();
    }
}

KafeOdemePenceresi::~KafeOdemePenceresi() {
    // The flow lives on after the window, so its signal is cut off before the members it would use
    // are destroyed.
    if (akis_)
        disconnect(akis_.data(), nullptr, this, nullptr);
    // The claim is released only if it is still for this ticket. If this window held 12 and one
    // for 15 opened before this one was deleted, the field already reads 15 and must stay.
    if (pos_ && pos_->odemePenceresiAdisyonu == adisyon_.id)
        pos_->odemePenceresiAdisyonu.reset();
}

const std::optional<KafeKapatSonucu> &KafeOdemePenceresi::sonuc() const {
    return sonuc_;
}

// The label is the ticket id that gonder() gives to the flow at the start. An invalid label means
// there is no payment to match, so the answer is false.
bool KafeOdemePenceresi::buAkis() const {
    return akis_ && akis_->etiket().isValid() && akis_->etiket().toLongLong() == adisyon_.id;
}

// Tells whether the amounts are closed to editing. A missing flow counts as locked, and so does a
// bill wholly on the house, which has nothing to type but can still be sent, since
// gonderilebilir() does not look at this.
bool KafeOdemePenceresi::kilitli() const {
    if (!akis_)
        return true;
    const KafeAkisAsamasi a = akis_->asama();
    return a == KafeAkisAsamasi::gonderiliyor || a == KafeAkisAsamasi::belirsiz || form_.tamamiIkram();
}

// The gate for starting a payment, used both for drawing the button and inside gonder(). A success
// or an error left by another ticket does not block it, but an unresolved payment of any ticket
// does, because the flow carries one payment at a time.
bool KafeOdemePenceresi::gonderilebilir() const {
    if (!akis_ || bitti_)
        return false;
    const KafeAkisAsamasi a = akis_->asama();
    if (a == KafeAkisAsamasi::gonderiliyor || a == KafeAkisAsamasi::belirsiz)
        return false;
    if (a == KafeAkisAsamasi::basarili && buAkis())
        return false;
    // onayliyor_ is set while the credit question is open and digeriDeniyor_ while another
    // ticket's payment is retried; either one would let a second payment start in between.
    return !onayliyor_ && !digeriDeniyor_;
}

KafeOdemeGorunumu KafeOdemePenceresi::gorunum() const {
    // Without a flow the form is drawn, but kilitli() is then true and gonderilebilir() false, so
    // nothing can be sent from it.
    if (!akis_)
        return KafeOdemeGorunumu::form;
    return kafeOdemeGorunumuSec(akis_->asama(), buAkis(), buradaGonderildi_, digeriDeniyor_);
}

// The form's own error comes first. The flow's error counts only when this window sent the
// payment, so a failure left behind by an earlier window is not shown as new.
std::optional<QString> KafeOdemePenceresi::hataMetni() const {
    if (form_.hata())
        return form_.hata();
    if (akis_ && buAkis() && buradaGonderildi_ && akis_->asama() == KafeAkisAsamasi::hata && akis_->hata())
        return akis_->hata()->mesaj();
    return std::nullopt;
}

// ---- Reactions ----

void KafeOdemePenceresi::akisDegisti() {
    // After bitir() the flow may still change, for example when it is reset during closing; bitti_
    // makes such signals do nothing.
    if (bitti_ || !akis_)
        return;
    const KafeAkisAsamasi asama = akis_->asama();
    // The flow can signal without a change of phase. Only a real change into the error phase may
    // close or re-read, or else one error would start several reads.
    const bool yeni = sonAsama_ != asama;
    sonAsama_ = asama;
    if (yeni && buAkis() && asama == KafeAkisAsamasi::hata && akis_->hata()) {
        const KafeHata hata = *akis_->hata();
        // The ticket was closed by another operation, so there is nothing left to pay: the caller
        // gets a result with zatenKapali set. bitir() comes before the reset, so that a signal
        // from the reset finds bitti_ already true.
        if (hata.adisyonKapali()) {
            KafeKapatSonucu kapali;
            kapali.zatenKapali = true;
            bitir(kapali);
            akis_->sifirla();
            return;
        }
        // The server's total goes into the form straight away and the ticket is then read again
        // for its lines. A total of 0 is valid (all on the house); a missing or negative one is
        // skipped and only the read corrects the amount.
        if (hata.kodMu(QStringLiteral("TUTAR_DEGISTI"))) {
            const std::optional<double> toplam = hata.sunucuToplami();
            if (toplam && *toplam >= 0)
                form_.odenecekDegisti(*toplam);
            yenidenOku();
        } else if (hata.durumDegisti()) {
            yenidenOku();
        }
    }
    ciz();
}

// The order matters: bitti_ stops re-entry, sonuc_ must be stored before kapandi because
// kafeOdemeAl() reads it in that signal, and the dialog is closed last. A second call does
// nothing, so the first result stands.
void KafeOdemePenceresi::bitir(std::optional<KafeKapatSonucu> sonuc) {
    if (bitti_)
        return;
    bitti_ = true;
    sonuc_ = std::move(sonuc);
    if (pos_ && pos_->odemePenceresiAdisyonu == adisyon_.id)
        pos_->odemePenceresiAdisyonu.reset();
    Q_EMIT kapandi();
    dpxDiyalogKapat(this);
}

// Compares values, not keystrokes: an amount typed and then set back to what it was at opening is
// not a change. Outside the form view there is nothing to lose, so the answer is false.
bool KafeOdemePenceresi::kirli() const {
    return !bitti_ && gorunum() == KafeOdemeGorunumu::form &&
           (form_.satirlar() != acilisSatirlari_ || form_.alinan() != acilisAlinan_);
}

// The way out for Escape, the frame's × and the cancel buttons. It is refused while a payment is
// being sent, since the window has to be there for the answer.
void KafeOdemePenceresi::kapat() {
    if (bitti_ || (akis_ && akis_->asama() == KafeAkisAsamasi::gonderiliyor))
        return;
    const QPointer<KafeOdemePenceresi> ben(this);
    // kapatmaIzni() returning false means the guard is asking about the typed amounts; closing
    // then continues from the callback if it is granted, not from here.
    if (bekci_ && !bekci_->kapatmaIzni([ben] {
            if (ben)
                ben->kapanisiBitir();
        }))
        return;
    kapanisiBitir();
}

// Checks everything again, since the flow may have moved on while the guard's question was open.
// An unresolved payment is left in the flow on purpose: the ticket can be opened again and the
// same operation repeated.
void KafeOdemePenceresi::kapanisiBitir() {
    if (bitti_)
        return;
    if (!akis_) {
        bitir(std::nullopt);
        return;
    }
    const KafeAkisAsamasi a = akis_->asama();
    if (a == KafeAkisAsamasi::gonderiliyor)
        return;
    if (a == KafeAkisAsamasi::basarili && buAkis()) {
        // The result is copied out first, because the reset below may clear it in the flow.
        const std::optional<KafeKapatSonucu> s = akis_->sonuc();
        bitir(s);
        akis_->sifirla();
        return;
    }
    // Closing without a result gives the caller nullopt. A failed attempt is then cleared from the
    // flow, so the next window starts fresh.
    bitir(std::nullopt);
    if (a == KafeAkisAsamasi::hata)
        akis_->sifirla();
}

// The path of every edit made by button, keypad or typing: refresh the lock, change the form,
// redraw. yaziyla is true when the edit comes from a text field; ciz() then leaves that field in
// place so the cursor is not lost.
void KafeOdemePenceresi::formIslem(const std::function<void(KafeOdemeFormu &)> &islem, bool yaziyla) {
    if (bitti_)
        return;
    form_.kilitAyarla(kilitli());
    islem(form_);
    ciz(yaziyla);
}

void KafeOdemePenceresi::kisiAyarla(int kisi) {
    // Kept within 1 to 99: 0 becomes 1 and 120 becomes 99. The number goes to the ticket panel and
    // is not part of the body that gonder() sends.
    kisi_ = std::clamp(kisi, 1, 99);
    ciz();
}

// Checks the form, asks before writing debt to an account, then starts the flow with the ticket id
// as label. Enter, F10 and the button may all call it repeatedly; the gate at the top turns away
// the extra calls.
QCoro::Task<> KafeOdemePenceresi::gonder() {
    if (!gonderilebilir())
        co_return;
    form_.kilitAyarla(kilitli());
    const KafeOdemeDogrulama d = form_.dogrula();
    if (d.hata) {
        form_.hataAyarla(d.hata);
        ciz();
        co_return;
    }
    QPointer<KafeOdemePenceresi> ben(this);
    // One line of text for each payment on account, with the account's name and amount. If there
    // is none, the question is skipped.
    QStringList cariler;
    for (const KafeOdeme &o : d.odemeler)
        if (o.yontem == KafeOdemeYontemi::cari)
            cariler << o.cariAdi + QStringLiteral(": ") + ksSayi(o.tutar) + QStringLiteral(" ₺ veresiye");
    if (!cariler.isEmpty()) {
        // Set before the redraw, so the pay button is drawn without an action while the question
        // is open.
        onayliyor_ = true;
        ciz();
        bool evet = false;
        // An exception from the dialog counts as a no, and so does a missing onay hook: debt is
        // not written to an account without a clear yes.
        try {
            if (ortam_.onay)
                evet = co_await ortam_.onay(this, QStringLiteral("Cariye borç yazılsın mı?"),
                                            cariler.join(u'\n'), QStringLiteral("Borç yaz"), false);
        } catch (...) {
            evet = false;
        }
        if (!ben)
            co_return;
        onayliyor_ = false;
        // The gate is tested a second time because the flow may have started or become unresolved
        // while the question was open.
        if (!evet || !gonderilebilir()) {
            ciz();
            co_return;
        }
    }
    form_.hataAyarla(std::nullopt);
    bilgi_.reset();
    // Has to be set before the flow starts, since the flow's first signal already goes through
    // akisDegisti() to gorunum(), which takes this flag into account.
    buradaGonderildi_ = true;
    // Kept for fisYazdir(), which needs the sent lines after the form itself may have changed.
    gonderilenler_ = d.odemeler;
    const Json govde = kfKapatGovdesi(d.odemeler, form_.odenecek());
    const qint64 id = adisyon_.id;
    // The ticket and body are handed over before the start, so the flow's source already has them
    // when the request goes out.
    if (ortam_.kayitHazirla)
        ortam_.kayitHazirla(id, govde);
    KafeIstemci *istemci = &ortam_.istemci;
    // The action holds its own copies of the id and the body and receives the request id from the
    // flow. A repeat of the action therefore sends the same content, whatever has been typed
    // since, and does not depend on the window being alive.
    KafeOdemeAkisi::Eylem eylem;
    if (ortam_.kapat)
        eylem = [kapat = ortam_.kapat, id, govde](QString istekId) {
            return kapat(id, govde, std::move(istekId));
        };
    else
        eylem = [istemci, id, govde](QString istekId) {
            return istemci->kapatHam(id, govde, std::move(istekId));
        };
    QPointer<KafeOdemeAkisi> akis(akis_);
    // This label is what buAkis() later compares with the ticket, also in a window opened
    // afterwards.
    QVariant etiket(id);
    QCoro::Task<IstekYaniti<std::optional<KafeKapatSonucu>>> gorev =
        yanitiBekle(akis->baslat(std::move(eylem), std::move(etiket)));
    // The answer's success half is not used here, since the phases arrive through akisDegisti().
    // Only an error is taken over, as a form error. If the window is gone, the flow carries on
    // without it.
    const auto [sonuc, hata] = co_await std::move(gorev);
    if (!ben)
        co_return;
    if (hata) {
        form_.hataAyarla(kfHataMetni(hata));
        ciz();
    }
}

// Reads the ticket again after the server reported a change. If it is still open the form takes
// the new amounts; if it has been closed the window ends with zatenKapali.
QCoro::Task<> KafeOdemePenceresi::yenidenOku() {
    QPointer<KafeOdemePenceresi> ben(this);
    QPointer<KafePosDenetleyici> pos(pos_);
    KafeIstemci &istemci = ortam_.istemci;
    const qint64 id = adisyon_.id;
    std::optional<KafeAdisyon> a;
    // A failed read leaves a empty, and the form then stays as it is with the error already shown.
    try {
        a = co_await istemci.adisyon(id);
    } catch (...) {
        a.reset();
    }
    // Told through its own pointer even when the window has gone or the read failed. This is a
    // second wait, so the window is tested only after it.
    if (pos)
        co_await pos->odemeBelirsizKapandi(id);
    if (!ben || bitti_ || !a || a->id != id)
        co_return;
    if (a->acik()) {
        // The quantities are taken from the old ticket, keyed by line id, so the panel can compare
        // them with the new ones. This has to happen before adisyon_ is replaced below.
        oncekiAdetler_.clear();
        for (const KafeKalem &k : adisyon_.gorunenKalemler())
            oncekiAdetler_.insert(k.id, k.adet);
        adisyon_ = *a;
        degisti_ = true;
        form_.odenecekDegisti(a->kalan());
        form_.hataAyarla(std::nullopt);
        ciz();
        co_return;
    }
    KafeKapatSonucu kapali;
    kapali.zatenKapali = true;
    // Decided before bitir(), while the window's state still stands; akis_ is tested again
    // afterwards because closing may have run other code.
    const bool sifirla = akis_ && buAkis() && akis_->asama() == KafeAkisAsamasi::hata;
    bitir(kapali);
    if (sifirla && akis_)
        akis_->sifirla();
}

// satir is the line whose account is chosen. A cancelled picker returns nothing and leaves the
// line unchanged.
QCoro::Task<> KafeOdemePenceresi::cariSec(int satir) {
    if (!ortam_.cariSec)
        co_return;
    QPointer<KafeOdemePenceresi> ben(this);
    const std::optional<KafeCari> c = co_await ortam_.cariSec(this);
    if (!ben || !c || bitti_)
        co_return;
    form_.cariSec(satir, c->first, c->second);
    ciz();
}

// After the cash desk is saved, the failed attempt is cleared so that its error band gives way to
// the note in bilgi_. Payment is not repeated by itself: the cashier has to press pay again, and
// gonder() then removes the note.
QCoro::Task<> KafeOdemePenceresi::kasaAyarla() {
    if (!ortam_.kasaAyar)
        co_return;
    QPointer<KafeOdemePenceresi> ben(this);
    const bool kaydedildi = co_await ortam_.kasaAyar(this);
    if (!ben || !kaydedildi || bitti_)
        co_return;
    if (akis_ && buAkis() && akis_->asama() == KafeAkisAsamasi::hata)
        akis_->sifirla();
    form_.hataAyarla(std::nullopt);
    bilgi_ = QStringLiteral("Kafe kasası ayarlandı; ödemeyi yeniden alın.");
    ciz();
}

// Repeats the request the flow already holds instead of starting a new one, so changes in the form
// play no part. Nothing of the window is used after the wait, so only the flow needs a QPointer.
QCoro::Task<> KafeOdemePenceresi::ayniIstekleTekrar() {
    if (!akis_)
        co_return;
    QPointer<KafeOdemeAkisi> akis(akis_);
    buradaGonderildi_ = true;
    co_await akis->tekrarDene();
}

// Repeats another ticket's unresolved payment from this window, then frees the flow so this ticket
// can be paid. The outcome is shown as a band in the form.
QCoro::Task<> KafeOdemePenceresi::digeriTekrarDene() {
    if (!akis_ || digeriDeniyor_)
        co_return;
    QPointer<KafeOdemePenceresi> ben(this);
    QPointer<KafeOdemeAkisi> akis(akis_);
    QPointer<KafePosDenetleyici> pos(pos_);
    // Read now, because the reset further down may clear the label. A label that is not a number
    // gives 0, and the `>= 1` tests then skip the controller.
    const qint64 etiket = akis->etiket().toLongLong();
    // Blocks a second retry and this ticket's own payment, and lets gorunum() choose a view for
    // the running retry.
    digeriDeniyor_ = true;
    digerMesaji_.reset();
    ciz();
    co_await akis->tekrarDene();
    if (!ben)
        co_return;
    std::optional<QString> mesaj;
    if (akis && akis->asama() == KafeAkisAsamasi::basarili) {
        // Copied before the reset, as the message below still needs the payment number.
        const std::optional<KafeKapatSonucu> s = akis->sonuc();
        if (pos && etiket >= 1)
            pos->odemeTamamlandi(etiket);
        akis->sifirla();
        mesaj = QStringLiteral("Önceki ödeme kaydedildi") +
                (s && !s->odemeNo.isEmpty() ? QStringLiteral(" (Ödeme no ") + s->odemeNo + QLatin1Char(')')
                                            : QString()) +
                QLatin1Char('.');
    } else if (akis && akis->asama() == KafeAkisAsamasi::hata) {
        const std::optional<KafeHata> h = akis->hata();
        akis->sifirla();
        // The controller is told before the window is tested, so the other ticket is settled there
        // even if this window was closed meanwhile.
        if (pos && etiket >= 1)
            co_await pos->odemeBelirsizKapandi(etiket);
        if (!ben)
            co_return;
        mesaj = h && h->adisyonKapali()
                    ? QStringLiteral("Önceki adisyon başka bir işlemle kapatılmış; o ödeme kaydedilmedi.")
                    : QStringLiteral("Önceki ödeme kaydedilmedi: ") + (h ? h->mesaj() : QString());
    }
    // Reached in the unresolved phase too. Then neither branch ran, mesaj is empty, and the redraw
    // leads back to the view offering the retry.
    digeriDeniyor_ = false;
    digerMesaji_ = mesaj;
    ciz();
}

// Gives up another ticket's unresolved payment without learning its outcome, so it insists on a
// confirmation in the danger tone. Without an onay hook nothing happens.
QCoro::Task<> KafeOdemePenceresi::digeriBirak() {
    if (!akis_ || !ortam_.onay)
        co_return;
    QPointer<KafeOdemePenceresi> ben(this);
    const bool evet =
        co_await ortam_.onay(this, QStringLiteral("Belirsiz ödeme bırakılsın mı?"),
                             QStringLiteral("Yalnız sunucuda ödemenin durumunu kontrol ettiyseniz bırakın."),
                             QStringLiteral("Bırak"), true);
    if (!ben || !evet || !akis_)
        co_return;
    QPointer<KafeOdemeAkisi> akis(akis_);
    QPointer<KafePosDenetleyici> pos(pos_);
    // Taken before birak(), after which the flow may no longer carry the label that the controller
    // needs.
    const qint64 etiket = akis->etiket().toLongLong();
    co_await akis->birak();
    if (pos && etiket >= 1)
        co_await pos->odemeBelirsizKapandi(etiket);
    if (ben)
        ciz();
}

QCoro::Task<> KafeOdemePenceresi::fisYazdir() {
    if (!akis_ || !akis_->sonuc() || !ortam_.fisBas)
        co_return;
    // Built from the flow's result, the ticket and the lines that were sent. This works only until
    // kapanisiBitir() resets the flow, so printing belongs to the result view.
    KasaFis fis = kafeKapanisFisi(*akis_->sonuc(), adisyon_, gonderilenler_);
    co_await ortam_.fisBas(this, std::move(fis));
}

// ---- Keys ----

void KafeOdemePenceresi::keyPressEvent(QKeyEvent *olay) {
    const KafeOdemeGorunumu g = gorunum();
    const int tus = olay->key();
    // Escape works in every view and goes through kapat(), which ignores it while sending. It is
    // accepted either way, so it does not travel on to the parent.
    if (tus == Qt::Key_Escape) {
        kapat();
        olay->accept();
        return;
    }
    if (g == KafeOdemeGorunumu::sonuc && (tus == Qt::Key_Return || tus == Qt::Key_Enter)) {
        kapat();
        olay->accept();
        return;
    }
    if (g == KafeOdemeGorunumu::form) {
        // Puts the whole bill on one method: F5 cash, F6 card. Only the form view reacts, so the
        // keys cannot alter a payment under way.
        if (tus == Qt::Key_F5 || tus == Qt::Key_F6) {
            const KafeOdemeYontemi y = tus == Qt::Key_F5 ? KafeOdemeYontemi::nakit : KafeOdemeYontemi::kart;
            formIslem([y](KafeOdemeFormu &f) { f.tekYontem(y); });
            olay->accept();
            return;
        }
        // Enter pays in the form and closes in the result view. In the unresolved views it falls
        // through to the base class, so a stray Enter repeats nothing.
        if (tus == Qt::Key_F10 || tus == Qt::Key_Return || tus == Qt::Key_Enter) {
            gonder();
            olay->accept();
            return;
        }
    }
    QWidget::keyPressEvent(olay);
}

bool KafeOdemePenceresi::birlikteKaydir() const {
    // The input area is what the header, the strip, the footer and the margins leave.
    const int h = std::min(height() > 0 ? height() : kFormYuksekligi, kFormYuksekligi);
    // The turning point is a height of 680: at 700 there are 400 px left and only the lines
    // scroll, at 660 there are 360 and the whole area scrolls. A height of 0, before layout, is
    // taken as the full 760.
    return h - 300 < 380;
}

int KafeOdemePenceresi::yontemSutunu() const {
    // The methods area: what the ticket column, the keypad panel, the margins and gaps leave.
    const int alan = width() - (dar_ ? 270 : 320) - (dar_ ? 280 : 330) - 40 - 16 * 3 - 1;
    return alan >= 380 ? 3 : 2;
}

void KafeOdemePenceresi::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    // Below 1000 px the ticket column and the keypad panel shrink, from 320 to 270 and from 330 to
    // 280.
    const bool dar = width() < 1000;
    const int sutun = yontemSutunu();
    const bool birlikte = birlikteKaydir();
    // The keys' height follows the window's height too.
    const int yukseklik = std::min(height(), kFormYuksekligi);
    // Redraws only when a value that shapes the layout has changed, not for each pixel of width.
    // Heights above 760 count as 760, so growing beyond that changes nothing.
    if (dar != dar_ || sutun != sutun_ || birlikte != birlikte_ || yukseklik != cizimYuksekligi_) {
        cizimYuksekligi_ = yukseklik;
        dar_ = dar;
        sutun_ = sutun;
        birlikte_ = birlikte;
        // The new values are stored for the other views as well, and the next form uses them. The
        // redraw is put off to the event loop, so the children are not replaced in the middle of a
        // resize.
        if (gorunum() == KafeOdemeGorunumu::form)
            QTimer::singleShot(0, this, [ben = QPointer<KafeOdemePenceresi>(this)] {
                if (ben)
                    ben->ciz();
            });
    }
}

QSize KafeOdemePenceresi::sizeHint() const {
    if (gorunum() == KafeOdemeGorunumu::form || !gorunumIci_)
        return QSize(kFormGenisligi, kFormYuksekligi);
    // Asks the content for its height at the fixed width, since wrapped text grows as it narrows.
    // Content of 310 px gives 520 by 314, and content of 150 px is raised to 200 and gives 204.
    const int ic = gorunumIci_->hasHeightForWidth() ? gorunumIci_->heightForWidth(kGorunumGenisligi)
                                                    : gorunumIci_->sizeHint().height();
    return QSize(kGorunumGenisligi, std::max(ic, 200) + 4);
}

// Only the rounded shape is filled, which leaves the four corners outside it unpainted.
void KafeOdemePenceresi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath yol;
    yol.addRoundedRect(QRectF(rect()), 16, 16);
    p.fillPath(yol, kfRenk(KfPalet::beyaz));
}

// ---- Drawing ----

void KafeOdemePenceresi::ciz(bool alanlariKoru) {
    if (bitti_)
        return;
    // The builders read the lock from form_, so it is brought up to date before anything is drawn.
    form_.kilitAyarla(kilitli());
    const KafeOdemeGorunumu g = gorunum();
    // The light path for typing. It needs an input area already in place; a bill wholly on the
    // house has none and is rebuilt in full.
    if (alanlariKoru && g == KafeOdemeGorunumu::form && formSag_ && girdiAlani_) {
        alanlariGuncelle();
        return;
    }
    // A redraw is often started by a click inside this very content, so deleting it directly would
    // pull the sender away under its own signal.
    if (icerik_) {
        icerik_->hide();
        icerik_->deleteLater();
    }
    // These point into the content just retired. They are cleared before the builders run, so the
    // parts that the next view does not create stay null and the tests on them hold.
    formSag_ = nullptr;
    gorunumIci_.clear();
    girdiAlani_ = nullptr;
    tusPaneli_ = nullptr;
    altlik_ = nullptr;
    serit_ = nullptr;
    setMaximumWidth(g == KafeOdemeGorunumu::form ? kFormGenisligi : kGorunumGenisligi);
    switch (g) {
    case KafeOdemeGorunumu::form:
        icerik_ = formCiz();
        break;
    case KafeOdemeGorunumu::gonderiliyor:
        icerik_ = bekliyorCiz();
        break;
    case KafeOdemeGorunumu::sonuc:
        icerik_ = sonucCiz();
        break;
    case KafeOdemeGorunumu::belirsiz:
        icerik_ = belirsizCiz();
        break;
    case KafeOdemeGorunumu::digerBelirsiz:
        icerik_ = digerCiz();
        break;
    }
    dizi_->addWidget(icerik_);
    updateGeometry();
    // In the form the target field takes the focus, so typing goes where the keypad writes.
    QPointer<KfGirdi> odak = form_.alinanaYazar() ? alinanAlani_ : tutarAlani_;
    // The other views give the focus to the window itself, so that keyPressEvent() hears Enter and
    // Escape.
    if (g == KafeOdemeGorunumu::form && odak && odak->satirAlani())
        odak->satirAlani()->setFocus();
    else
        setFocus();
}

// Swaps the strip, the input area and the footer in their places. tusPaneli_ is left out because
// the field being typed in sits there.
void KafeOdemePenceresi::alanlariGuncelle() {
    // Typing keeps the keypad panel and its fields; what depends on the amounts is drawn again.
    if (serit_)
        yerineKoy(formSag_, serit_, seritCiz(form_));
    if (girdiAlani_)
        yerineKoy(girdiAlani_->parentWidget()->layout(), girdiAlani_, girdiAlaniCiz());
    if (altlik_)
        yerineKoy(altlik_->parentWidget()->layout(), altlik_, altlikCiz());
}

// Lays out the ticket panel on the left and, on the right, the strip over either the input area
// with the keypad or a note for a bill on the house. The members set here are the handles that
// alanlariGuncelle() later replaces.
QWidget *KafeOdemePenceresi::formCiz() {
    QPointer<KafeOdemePenceresi> ben(this);
    auto *govde = new QWidget;
    auto *g = dpxYatayDuzen(govde, 16, {20, 16, 20, 12});
    auto *panel = new KafeOdemeAdisyonPaneli(adisyon_, form_.odenecek(), degisti_, oncekiAdetler_, kisi_,
                                             kfBagli(ben, &KafeOdemePenceresi::kisiAyarla));
    panel->setFixedWidth(dar_ ? 270 : 320);
    g->addWidget(panel);
    g->addWidget(new Bolucu);
    auto *sag = new QWidget;
    formSag_ = dpxDikeyDuzen(sag, 12);
    serit_ = seritCiz(form_);
    formSag_->addWidget(serit_);
    if (digerMesaji_) {
        auto *b = new KafeBant(*digerMesaji_, kfTonBilgi, kBilgi);
        b->setObjectName(QStringLiteral("kafe-odeme-diger-mesaj"));
        formSag_->addWidget(b);
    }
    // With nothing to collect there are no fields or keys; girdiAlani_ and tusPaneli_ stay null,
    // which sends ciz() down its full path.
    if (form_.tamamiIkram()) {
        auto *b = new KafeBant(
            QStringLiteral("Adisyonun tamamı ikram (0 ₺): ödeme alınmaz. Adisyon kapanır, stok düşer "
                           "ve raporlarda ikram olarak görünür (iptal değil)."),
            kfTonBasari, kHediye);
        b->setObjectName(QStringLiteral("kafe-odeme-ikram"));
        formSag_->addWidget(b);
        formSag_->addStretch(1);
    } else {
        auto *alan = new QWidget;
        auto *a = dpxYatayDuzen(alan, 16);
        girdiAlani_ = girdiAlaniCiz();
        a->addWidget(girdiAlani_, 1);
        tusPaneli_ = tusPaneliCiz();
        tusPaneli_->setFixedWidth(dar_ ? 280 : 330);
        a->addWidget(tusPaneli_);
        formSag_->addWidget(alan, 1);
    }
    g->addWidget(sag, 1);

    // The footer gets a holder with a layout of its own, so yerineKoy() can swap it without
    // rebuilding the frame.
    auto *altKap = new QWidget;
    auto *ak = dpxDikeyDuzen(altKap);
    altlik_ = altlikCiz();
    ak->addWidget(altlik_);

    QStringList baslik{QStringLiteral("Ödeme al")};
    // Empty parts are left out of the title: with table "Masa 4" and number "1021" it reads "Ödeme
    // al · Masa 4 · 1021", without a table "Ödeme al · 1021".
    for (const QString &s : {adisyon_.masaAdi, adisyon_.no})
        if (!s.isEmpty())
            baslik << s;
    QStringList alt;
    if (!adisyon_.salonAdi.isEmpty())
        alt << adisyon_.salonAdi;
    alt << QStringLiteral("F5 tümü nakit · F6 tümü kart · F10 öde");
    auto *cerceve = new KafeIslemPenceresi({.baslik = baslik.join(QStringLiteral(" · ")),
                                            .altBaslik = alt.join(QStringLiteral(" · ")),
                                            .simge = kKasa,
                                            .ton = kfTonBasari,
                                            .govde = govde,
                                            .altlik = altKap,
                                            .kapat = yasarken(ben, &KafeOdemePenceresi::kapat),
                                            .kapatEtiketi = QStringLiteral("Vazgeç (Esc)"),
                                            .genislik = kFormGenisligi,
                                            .yukseklik = kFormYuksekligi});
    cerceve->setObjectName(QStringLiteral("kafe-odeme-form"));
    return cerceve;
}

// Builds the part left of the keypad from the current form: method cards, quick cash and the
// payment lines. It is built anew on each typed character, so it must not hold state of its own
// apart from the remembered scroll target.
QWidget *KafeOdemePenceresi::girdiAlaniCiz() {
    QPointer<KafeOdemePenceresi> ben(this);
    const bool kilit = form_.kilitli();
    const bool akisKilidi = akis_ && (akis_->asama() == KafeAkisAsamasi::gonderiliyor ||
                                      akis_->asama() == KafeAkisAsamasi::belirsiz);
    // Turns a form edit into a button action. Both the edit and the QPointer are copied into it,
    // because the buttons live longer than this call.
    const auto islem = [ben](std::function<void(KafeOdemeFormu &)> f) {
        return [ben, f] {
            if (ben)
                ben->formIslem(f);
        };
    };
    auto *ust = new QWidget;
    auto *u = dpxDikeyDuzen(ust, 10);
    // 1. The heading and "Ödeme satırı ekle".
    auto *bas = new QHBoxLayout;
    bas->addWidget(baslikYazisi(QStringLiteral("ÖDEME YÖNTEMİ")), 1);
    auto *ekle =
        new KfDugme({.etiket = QStringLiteral("Ödeme satırı ekle"),
                     .simge = kArti,
                     .eylem = form_.satirEklenebilir() ? islem([](KafeOdemeFormu &f) { f.satirEkle(); })
                                                       : std::function<void()>(),
                     .tur = KfDugmeTuru::hayalet,
                     .ipucu = QStringLiteral("Hesabı birden çok yöntemle ödeyin (en çok 10 satır)")});
    ekle->setObjectName(QStringLiteral("kafe-odeme-bol"));
    bas->addWidget(ekle);
    u->addLayout(bas);
    // 2. The six method cards.
    const int sutun = yontemSutunu();
    auto *kartlar = new QGridLayout;
    kartlar->setSpacing(8);
    const QList<KafeOdemeYontemi> &yontemler = KafeOdemeFormu::yontemler();
    for (int i = 0; i < yontemler.size(); ++i) {
        const KafeOdemeYontemi y = yontemler.at(i);
        const QString tus = y == KafeOdemeYontemi::nakit  ? QStringLiteral("F5")
                            : y == KafeOdemeYontemi::kart ? QStringLiteral("F6")
                                                          : QString();
        std::function<void()> eylem;
        if (!akisKilidi && !form_.tamamiIkram())
            eylem = islem([y](KafeOdemeFormu &f) { f.yontemKarti(y); });
        auto *kart = new KafeYontemKarti(y, form_.aktifSatir().yontem == y, tus, eylem);
        // A low window takes the short cards, so quick cash shows whole under them.
        kart->kisaAyarla(birlikteKaydir());
        // Fills row by row: with three columns the card at index 4 goes to row 1, column 1, with
        // two columns to row 2, column 0.
        kartlar->addWidget(kart, i / sutun, i % sutun);
    }
    u->addLayout(kartlar);
    // 3. Quick cash.
    const int n = form_.nakitSatiri();
    // Shown when there is a cash line and it is either the sole line or the active one; with
    // several lines the notes would otherwise act on a line that is not in view as active.
    if (n >= 0 && (form_.satirlar().size() == 1 || form_.aktif() == n)) {
        u->addWidget(baslikYazisi(QStringLiteral("HIZLI NAKİT — MÜŞTERİNİN VERDİĞİ")));
        auto *nakit = new QGridLayout;
        nakit->setSpacing(8);
        const double nakitTutari = form_.satirlar().at(n).tutarSayi();
        const std::optional<double> alinan = form_.alinanSayi();
        // Amounts are doubles, so they are compared with a tolerance of half a kuruş instead of by
        // equality.
        const auto secili = [&alinan](double v) {
            return alinan && std::abs(*alinan - v) < 0.005;
        };
        auto *tam = new KafeBanknotDugmesi(
            QStringLiteral("Tam"),
            kilit ? std::function<void()>() : islem([](KafeOdemeFormu &f) { f.hizliNakit(std::nullopt); }),
            true, secili(nakitTutari));
        tam->setObjectName(QStringLiteral("kafe-banknot-tam"));
        nakit->addWidget(tam, 0, 0);
        const QList<int> degerler = kafeHizliNakit(nakitTutari);
        // Five cells follow "Tam" in a grid three wide: i = 0 goes to row 0, column 1, and i = 2
        // to row 1, column 0. When fewer notes are proposed, blank cells of 44 px hold the grid's
        // shape.
        for (int i = 0; i < 5; ++i) {
            QWidget *hucre = nullptr;
            if (i < degerler.size()) {
                const int v = degerler.at(i);
                auto *b =
                    new KafeBanknotDugmesi(ksSayi(v, 0) + QStringLiteral(" ₺"),
                                           kilit ? std::function<void()>()
                                                 : islem([v](KafeOdemeFormu &f) { f.hizliNakit(double(v)); }),
                                           false, secili(v));
                b->setObjectName(QStringLiteral("kafe-banknot-") + QString::number(v));
                hucre = b;
            } else {
                hucre = new QWidget;
                hucre->setFixedHeight(44);
            }
            nakit->addWidget(hucre, (i + 1) / 3, (i + 1) % 3);
        }
        u->addLayout(nakit);
    }
    // 4. The heading of the lines.
    const int adet = int(form_.satirlar().size());
    u->addWidget(baslikYazisi(adet == 1
                                  ? QStringLiteral("ÖDEME")
                                  : QStringLiteral("ÖDEMELER (") + QString::number(adet) + QLatin1Char(')')));
    // 5. The line cards.
    auto *liste = new QWidget;
    auto *l = dpxDikeyDuzen(liste, 8, {0, 0, 4, 0});
    // The last line cannot be removed, so the form keeps at least one line to write to.
    const bool silinebilir = adet >= 2 && !akisKilidi && !form_.tamamiIkram();
    QWidget *aktifKart = nullptr;
    for (int i = 0; i < adet; ++i) {
        const KafeOdemeSatiri &s = form_.satirlar().at(i);
        auto *kart = new KafeOdemeSatirKarti(
            {.sira = i,
             .yontem = s.yontem,
             .tutar = s.tutarSayi(),
             .altMetin = form_.satirAltMetni(i),
             .aktif = i == form_.aktif(),
             .sec = islem([i](KafeOdemeFormu &f) { f.satirSec(i); }),
             .sil = silinebilir ? islem([i](KafeOdemeFormu &f) { f.satirSil(i); }) : std::function<void()>(),
             .cariAdi = s.cariAdi,
             .cariSec = kfBagli(ben, &KafeOdemePenceresi::cariSec, i)});
        if (i == form_.aktif())
            aktifKart = kart;
        l->addWidget(kart);
    }
    l->addStretch(1);
    // A short area scrolls as a whole; a tall one keeps its head and scrolls the lines alone.
    if (birlikteKaydir()) {
        liste->setObjectName(QStringLiteral("kafe-odeme-satirlar"));
        u->addWidget(liste);
        u->addStretch(1);
        return kaydirici(ust);
    }
    auto *kaydir = kaydirici(liste);
    kaydir->setObjectName(QStringLiteral("kafe-odeme-satirlar"));
    u->addWidget(kaydir, 1);
    satirListesi_ = kaydir;
    // Scrolls to the active card only when another line became active or the number of lines
    // changed; a redraw caused by typing does not move the list.
    if (aktifKart && (sonKaydirilan_ != form_.aktif() || sonSatirSayisi_ != adet)) {
        sonKaydirilan_ = form_.aktif();
        sonSatirSayisi_ = adet;
        QPointer<QScrollArea> k(kaydir);
        QPointer<QWidget> kart(aktifKart);
        // The delay gives the new cards time to be laid out, as their positions are not known yet.
        // The timer belongs to the scroll area and ends with it, and the card is tested
        // separately.
        QTimer::singleShot(150, kaydir, [k, kart] {
            if (k && kart)
                k->ensureWidgetVisible(kart, 0, 8);
        });
    }
    return ust;
}

// Builds the amount field, the received cash field when the active line is cash, and the keys. A
// locked form still shows the fields, but read-only and with keys that have no action.
QWidget *KafeOdemePenceresi::tusPaneliCiz() {
    QPointer<KafeOdemePenceresi> ben(this);
    auto *panel = new QWidget;
    auto *d = dpxDikeyDuzen(panel, 10);
    const bool kilit = form_.kilitli();
    const int aktif = form_.aktif();
    const bool nakit = form_.aktifSatir().yontem == KafeOdemeYontemi::nakit;
    const QFont buyuk = dpxYazi(26, QFont::Bold);
    // Builds one field inside its target box. It captures by reference because it runs only within
    // this call; the handlers it creates outlive the call and so take copies.
    const auto alan = [&](const QString &baslik, const QString &metin, const QString &ipucu, bool hedef,
                          KafeOdemeHedefi tur, const QString &anahtar, const QString &kutuAnahtari,
                          const QString &odakAdi, std::function<void(const QString &)> yazildi) {
        auto *kutu = new HedefKutusu(hedef, [ben, tur] {
            if (ben)
                ben->formIslem([tur](KafeOdemeFormu &f) { f.hedefSec(tur); });
        });
        kutu->setObjectName(kutuAnahtari);
        auto *k = dpxDikeyDuzen(kutu, 2, {12, 8, 12, 8});
        k->addWidget(baslikYazisi(baslik));
        // gonder makes Enter inside the field pay, the same as Enter on the window.
        auto *girdi = new KfGirdi({.metin = metin,
                                   .ipucu = ipucu,
                                   .sayisal = true,
                                   .gonder = yasarken(ben, &KafeOdemePenceresi::gonder),
                                   .degisti = std::move(yazildi),
                                   .sonEk = QStringLiteral(" ₺"),
                                   .hiza = Qt::AlignRight,
                                   .yazi = buyuk});
        girdi->setObjectName(anahtar);
        if (girdi->satirAlani()) {
            girdi->satirAlani()->setObjectName(odakAdi);
            girdi->satirAlani()->setReadOnly(kilit);
            girdi->satirAlani()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        }
        k->addWidget(girdi);
        d->addWidget(kutu);
        return girdi;
    };
    tutarAlani_ =
        alan(QStringLiteral("TUTAR · ") + kfBuyukHarf(kafeOdemeYontemiEtiketi(form_.aktifSatir().yontem)),
             form_.aktifSatir().tutar, QString(), !form_.alinanaYazar(), KafeOdemeHedefi::tutar,
             QStringLiteral("kafe-odeme-tutar-") + QString::number(aktif),
             QStringLiteral("kafe-odeme-hedef-tutar"), QStringLiteral("kafe-odeme-tutar"),
             [ben](const QString &m) {
                 // The true marks the edit as typed, so formIslem() keeps this panel and the field
                 // under the cursor.
                 if (ben)
                     ben->formIslem([m](KafeOdemeFormu &f) { f.tutarYazildi(m); }, true);
             });
    // Cleared for lines that are not cash, so the pointer does not go on referring to the received
    // cash field of the previous panel.
    alinanAlani_.clear();
    if (nakit) {
        alinanAlani_ =
            alan(QStringLiteral("ALINAN NAKİT (isteğe bağlı)"), form_.alinan(),
                 ksSayi(form_.aktifSatir().tutarSayi()), form_.alinanaYazar(), KafeOdemeHedefi::alinan,
                 QStringLiteral("kafe-alinan"), QStringLiteral("kafe-odeme-hedef-alinan"),
                 QStringLiteral("kafe-odeme-alinan"), [ben](const QString &m) {
                     if (ben)
                         ben->formIslem([m](KafeOdemeFormu &f) { f.alinanYazildi(m); }, true);
                 });
    }
    // The keys share what the window's height leaves under the header, the strip, the footer
    // and the fields (about 283 px and 85 a field), so the "0"/"00" row stays above the footer.
    const int pencere = std::min(height() > 0 ? height() : kFormYuksekligi, kFormYuksekligi);
    // With cash at a height of 680: (680 - 283 - 171 - 24 - 4) / 4 = 49 px a key. At 760 the
    // result is 69 and is held to 56; at 600 it is 29 and is raised to 40, where the panel may
    // have to scroll.
    const int yukseklik = std::clamp((pencere - 283 - (nakit ? 171 : 85) - 3 * 8 - 4) / 4, 40, 56);
    std::function<void(const QString &)> tus;
    if (!kilit)
        tus = [ben](const QString &kod) {
            if (ben)
                ben->formIslem([kod](KafeOdemeFormu &f) { f.tus(kod); });
        };
    d->addWidget(new KafeTusTakimi(tus, yukseklik));
    d->addStretch(1);
    return kaydirici(panel);
}

// Draws one band at most, an error before a note, and the two buttons under it.
QWidget *KafeOdemePenceresi::altlikCiz() {
    QPointer<KafeOdemePenceresi> ben(this);
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 8);
    const std::optional<QString> hata = hataMetni();
    if (hata) {
        QWidget *dugme = nullptr;
        QWidget *ek = nullptr;
        // True only when the band shows the flow's error. A form error takes the band first, and
        // the cash desk button would not belong to it.
        const bool kasa = !form_.hata() && akis_ && akis_->hata() && akis_->hata()->kasaAyariGerekli();
        // A manager gets the button that opens the settings; anyone else, or a window without that
        // hook, gets the note to tell the manager.
        if (kasa && ortam_.yetki.yonetici && ortam_.kasaAyar) {
            auto *b = new KfDugme({.etiket = QStringLiteral("Kafe kasasını ayarla"),
                                   .eylem = yasarken(ben, &KafeOdemePenceresi::kasaAyarla),
                                   .tur = KfDugmeTuru::ikincil});
            b->setObjectName(QStringLiteral("kafe-odeme-kasa-ayar"));
            dugme = b;
        } else if (kasa) {
            ek = kfEtiket(
                QStringLiteral("Kafe kasasını Kafe yöneticisi (zelpa_kafem.manage) ayarlar: yöneticinize "
                               "bildirin."),
                dpxYazi(12.5, QFont::DemiBold), KfPalet::tehlike);
            ek->setObjectName(QStringLiteral("kafe-odeme-kasa-notu"));
        }
        auto *b = new KafeBant(*hata, kfTonTehlike, kUyari, dugme, ek);
        b->setObjectName(QStringLiteral("kafe-odeme-hata"));
        d->addWidget(b);
    } else if (bilgi_) {
        auto *b = new KafeBant(*bilgi_, kfTonBasari, kDaireTamam);
        b->setObjectName(QStringLiteral("kafe-odeme-kasa-bilgi"));
        d->addWidget(b);
    }
    auto *satir = new QHBoxLayout;
    auto *vazgec = new KfDugme({.etiket = QStringLiteral("Vazgeç"),
                                .eylem = yasarken(ben, &KafeOdemePenceresi::kapat),
                                .tur = KfDugmeTuru::ikincil,
                                .yukseklik = 52});
    vazgec->setObjectName(QStringLiteral("kafe-odeme-vazgec"));
    satir->addWidget(vazgec);
    satir->addStretch(1);
    const bool ikram = form_.tamamiIkram();
    std::function<void()> gonder;
    // The button has no action while sending is barred. gonder() tests the same gate again, since
    // the state may change after drawing.
    if (gonderilebilir())
        gonder = yasarken(ben, &KafeOdemePenceresi::gonder);
    auto *onay = new KafeOnayDugmesi(ikram ? QStringLiteral("Tamamı ikram — adisyonu kapat")
                                           : QStringLiteral("Ödemeyi al ve adisyonu kapat"),
                                     ikram ? kHediye : kTamam, gonder,
                                     ikram ? KfPalet::markaKoyu : KfPalet::basari, QStringLiteral("F10"));
    onay->setObjectName(QStringLiteral("kafe-odeme-tamamla"));
    onay->setFixedWidth(460);
    satir->addWidget(onay);
    d->addLayout(satir);
    return w;
}

QWidget *KafeOdemePenceresi::bekliyorCiz() {
    // The attempt count belongs to this ticket's payment; for another ticket's retry, or without a
    // flow, the view shows 1, and a count below 1 is raised to 1.
    const int deneme = digeriDeniyor_ || !akis_ ? 1 : std::max(1, akis_->deneme());
    return kaydirici(new KafeOdemeBekliyor(deneme), &gorunumIci_);
}

namespace {

// Makes the common head of the result and unresolved views. The returned widget and *govde are the
// same one; callers append their parts to its layout.
QWidget *gorunumKutusu(Ikon simge, KfTon ton, const QString &baslik, QWidget **govde) {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 12, {28, 28, 28, 24});
    auto *s = new QLabel(ikon(simge.kod));
    s->setFont(ikonYaziTipi(simge.stil, 40));
    QPalette pal = s->palette();
    pal.setColor(QPalette::WindowText, kfRenk(ton.on));
    s->setPalette(pal);
    s->setAlignment(Qt::AlignHCenter);
    d->addWidget(s);
    QLabel *b = kfEtiket(baslik, dpxYazi(19, QFont::Bold), KfPalet::murekkep, Qt::AlignHCenter);
    b->setObjectName(QStringLiteral("kafe-odeme-gorunum-baslik"));
    d->addWidget(b);
    *govde = w;
    return w;
}

} // namespace

QWidget *KafeOdemePenceresi::sonucCiz() {
    QPointer<KafeOdemePenceresi> ben(this);
    // A copy, so the view does not depend on the flow's storage. If the flow has no result, an
    // empty one stands in and the parts below that need values are left out.
    const KafeKapatSonucu r = akis_ && akis_->sonuc() ? *akis_->sonuc() : KafeKapatSonucu{};
    // A repeated request wins over the other titles: the cashier should learn first that the
    // payment was recorded earlier.
    const QString baslik = r.tekrar    ? QStringLiteral("Ödeme zaten kaydedilmişti")
                           : r.ikram() ? QStringLiteral("Adisyon ikram olarak kapatıldı")
                                       : QStringLiteral("Adisyon kapatıldı");
    QWidget *govde = nullptr;
    QWidget *w = gorunumKutusu(kDaireTamam, kfTonBasari, baslik, &govde);
    // Holds because gorunumKutusu() gives the box a vertical layout; changing that layout there
    // would break this cast and the ones in the two unresolved views.
    auto *d = static_cast<QVBoxLayout *>(govde->layout());
    if (!r.odemeNo.isEmpty())
        d->addWidget(kfEtiket(QStringLiteral("Ödeme No: ") + r.odemeNo, dpxYazi(13), KfPalet::soluk,
                              Qt::AlignHCenter));
    if (r.toplam > 0)
        d->addWidget(new KafeZSatir(QStringLiteral("Tahsil edilen"), kfPara(r.toplam)));
    if (r.paraUstu > 0) {
        auto *ustu = new KafeOdemeKutusu(QStringLiteral("PARA ÜSTÜ"), kfPara(r.paraUstu), KfPalet::basari,
                                         kfTonBasari.zemin, KfPalet::beyaz, std::nullopt);
        ustu->setObjectName(QStringLiteral("kafe-para-ustu"));
        d->addWidget(ustu);
    }
    if (!r.stokUyarilari.isEmpty()) {
        QStringList satirlar;
        // Lists five warnings at most: with 8 there are five bullets and "ve 3 uyarı daha", while
        // the band's title still counts all 8.
        for (int i = 0; i < std::min<qsizetype>(5, r.stokUyarilari.size()); ++i)
            satirlar << QStringLiteral("• ") + r.stokUyarilari.at(i);
        if (r.stokUyarilari.size() > 5)
            satirlar << QStringLiteral("ve ") + QString::number(r.stokUyarilari.size() - 5) +
                            QStringLiteral(" uyarı daha");
        QLabel *liste = kfEtiket(satirlar.join(u'\n'), dpxYazi(12.5), kfTonUyari.on);
        liste->setObjectName(QStringLiteral("kafe-odeme-stok-liste"));
        auto *b = new KafeBant(QStringLiteral("Stok uyarısı (") + QString::number(r.stokUyarilari.size()) +
                                   QLatin1Char(')'),
                               kfTonUyari, kUyari, nullptr, liste);
        b->setObjectName(QStringLiteral("kafe-odeme-stok-uyari"));
        d->addWidget(b);
    }
    auto *dugmeler = new QHBoxLayout;
    auto *fis = new KfDugme({.etiket = QStringLiteral("Fişi yazdır"),
                             .simge = kYazici,
                             .eylem = yasarken(ben, &KafeOdemePenceresi::fisYazdir),
                             .tur = KfDugmeTuru::ikincil,
                             .yukseklik = 52});
    fis->setObjectName(QStringLiteral("kafe-odeme-fis"));
    // Closing goes through kapat() to kapanisiBitir(), which hands the result to the caller and
    // clears the flow.
    auto *tamam = new KfDugme({.etiket = QStringLiteral("Tamam"),
                               .eylem = yasarken(ben, &KafeOdemePenceresi::kapat),
                               .yukseklik = 52,
                               .tusIpucu = QStringLiteral("↵")});
    tamam->setObjectName(QStringLiteral("kafe-odeme-kapat"));
    dugmeler->addWidget(fis, 1);
    dugmeler->addWidget(tamam, 1);
    d->addSpacing(4);
    d->addLayout(dugmeler);
    return kaydirici(w, &gorunumIci_);
}

// The view for this ticket's own payment when no clear answer came. It offers the same operation
// again and no way to a fresh payment, which could charge twice.
QWidget *KafeOdemePenceresi::belirsizCiz() {
    QPointer<KafeOdemePenceresi> ben(this);
    QWidget *govde = nullptr;
    QWidget *w = gorunumKutusu(kSoru, kfTonUyari, QStringLiteral("Ödemenin sonucu belirsiz"), &govde);
    auto *d = static_cast<QVBoxLayout *>(govde->layout());
    const QString mesaj = akis_ && akis_->hata() ? akis_->hata()->mesaj() : KafeHata::kBelirsiz;
    QLabel *m = kfEtiket(mesaj, dpxYazi(13.5), KfPalet::murekkep, Qt::AlignHCenter);
    m->setObjectName(QStringLiteral("kafe-belirsiz-mesaj"));
    d->addWidget(m);
    // The first 8 characters are enough to recognise the operation by eye; the whole id stays in
    // the flow.
    if (akis_ && akis_->islemId()) {
        QLabel *no = kfEtiket(QStringLiteral("İşlem no: ") + akis_->islemId()->left(8),
                              dpxYazi(12.5, QFont::DemiBold), KfPalet::soluk, Qt::AlignHCenter);
        no->setObjectName(QStringLiteral("kafe-belirsiz-islem-no"));
        d->addWidget(no);
    }
    auto *tekrar = new KafeOnayDugmesi(QStringLiteral("Aynı işlemle tekrar dene"), kafe::odeme::kSoru,
                                       yasarken(ben, &KafeOdemePenceresi::ayniIstekleTekrar), kfTonUyari.on);
    tekrar->setObjectName(QStringLiteral("kafe-ayni-istekle-tekrar"));
    d->addWidget(tekrar);
    d->addWidget(
        kfEtiket(QStringLiteral("Kapatırsanız adisyon sunucudan yeniden okunur: ödeme geçtiyse masa boşalır; "
                                "geçmediyse aynı işlem numarasıyla yeniden deneyebilirsiniz."),
                 dpxYazi(12.5), KfPalet::silik, Qt::AlignHCenter));
    // Leaves the flow unresolved. Opening the ticket again finds that state in the constructor and
    // returns to this view.
    auto *kapat = new KfDugme({.etiket = QStringLiteral("Kapat"),
                               .eylem = yasarken(ben, &KafeOdemePenceresi::kapat),
                               .tur = KfDugmeTuru::ikincil,
                               .tamGenislik = true});
    kapat->setObjectName(QStringLiteral("kafe-belirsiz-kapat"));
    d->addWidget(kapat);
    return kaydirici(w, &gorunumIci_);
}

// The view shown while another ticket's payment blocks the flow. This ticket cannot be paid until
// that one is retried, dropped or settled by the controller.
QWidget *KafeOdemePenceresi::digerCiz() {
    QPointer<KafeOdemePenceresi> ben(this);
    QWidget *govde = nullptr;
    QWidget *w =
        gorunumKutusu(kUyari, kfTonUyari, QStringLiteral("Önce belirsiz ödemeyi sonuçlandırın"), &govde);
    auto *d = static_cast<QVBoxLayout *>(govde->layout());
    QString masa;
    // The flow's label is looked up in the floor plan to name the table, as in " (Masa 4)". If the
    // label is no valid id or the ticket has no table, the sentence reads on without a name.
    if (akis_ && pos_) {
        bool sayi = false;
        const qint64 etiket = akis_->etiket().toLongLong(&sayi);
        if (sayi && etiket >= 1)
            if (const std::optional<KafeMasa> m = pos_->durum().plan.adisyonunMasasi(etiket))
                masa = QStringLiteral(" (") + m->ad + QLatin1Char(')');
    }
    QLabel *m = kfEtiket(
        QStringLiteral("Başka bir adisyonun") + masa +
            QStringLiteral(" ödemesinin sonucu henüz bilinmiyor. Aynı işlem numarasıyla buradan tekrar "
                           "deneyebilirsiniz — çift tahsilat olmaz. Adisyon sunucuda kapanmışsa "
                           "belirsizlik kendiliğinden çözülür."),
        dpxYazi(13.5), KfPalet::murekkep, Qt::AlignHCenter);
    m->setObjectName(QStringLiteral("kafe-diger-mesaj"));
    d->addWidget(m);
    if (akis_ && akis_->hata())
        d->addWidget(kfEtiket(akis_->hata()->mesaj(), dpxYazi(12), KfPalet::silik, Qt::AlignHCenter));
    auto *tekrar =
        new KafeOnayDugmesi(QStringLiteral("Önceki ödemeyi aynı işlemle tekrar dene"), kafe::odeme::kSoru,
                            yasarken(ben, &KafeOdemePenceresi::digeriTekrarDene), kfTonUyari.on);
    tekrar->setObjectName(QStringLiteral("kafe-diger-ayni-istekle-tekrar"));
    d->addWidget(tekrar);
    auto *birak = new KfDugme({.etiket = QStringLiteral("Belirsiz ödemeyi bırak"),
                               .eylem = yasarken(ben, &KafeOdemePenceresi::digeriBirak),
                               .tur = KfDugmeTuru::tehlike,
                               .tamGenislik = true});
    birak->setObjectName(QStringLiteral("kafe-belirsizi-birak"));
    d->addWidget(birak);
    auto *kapat = new KfDugme({.etiket = QStringLiteral("Kapat"),
                               .eylem = yasarken(ben, &KafeOdemePenceresi::kapat),
                               .tur = KfDugmeTuru::ikincil,
                               .tamGenislik = true});
    kapat->setObjectName(QStringLiteral("kafe-diger-kapat"));
    d->addWidget(kapat);
    return kaydirici(w, &gorunumIci_);
}

// ---- Opening ----

QCoro::Task<std::optional<KafeKapatSonucu>>
kafeOdemeAl(QWidget *baglam, Kapsayici &oturum, KafeAdisyon adisyon, std::optional<KafeOdemeYontemi> yontem) {
    // Builds the session's services and passes on to the overload below, which knows nothing of
    // the container.
    KafeOdemePenceresi::Ortam ortam = KafeOdemePenceresi::ortam(oturum);
    co_return co_await kafeOdemeAl(baglam, std::move(ortam), std::move(adisyon), yontem);
}

// Opens the window and waits until its dialog is closed. The caller gets nullopt when it was left
// without a result; a ticket closed elsewhere comes back as a result with zatenKapali set.
QCoro::Task<std::optional<KafeKapatSonucu>> kafeOdemeAl(QWidget *baglam, KafeOdemePenceresi::Ortam ortam,
                                                        KafeAdisyon adisyon,
                                                        std::optional<KafeOdemeYontemi> yontem) {
    // The result is shared with the signal handler and kept outside the window, because the window
    // may already be deleted when the dialog's wait ends.
    auto sonuc = std::make_shared<std::optional<KafeKapatSonucu>>();
    auto *pencere = new KafeOdemePenceresi(std::move(ortam), std::move(adisyon), yontem);
    QObject::connect(pencere, &KafeOdemePenceresi::kapandi, pencere,
                     [pencere, sonuc] { *sonuc = pencere->sonuc(); });
    DpxDiyalogAyari ayar;
    // A tap outside must not close the window, since that would go around kapat() with its refusal
    // while sending and its question about typed amounts.
    ayar.disariTiklaKapatir = false;
    ayar.escKapatir = false; // the window's own Escape runs its close, ignored while sending
    ayar.kenarBoslugu = 16;
    co_await dpxDiyalogAc(baglam, pencere, ayar);
    co_return *sonuc;
}

// ---- The customer picker ----

QCoro::Task<std::optional<KafeCari>> kafeCariSeciciAc(QWidget *baglam, KafeCariArama ara) {
    // Filled when an account is picked and still empty after a cancel, which is how the caller
    // tells the two apart. It is shared because the handler lives in the search field.
    auto secilen = std::make_shared<std::optional<KafeCari>>();
    auto *govde = new QWidget;
    auto *d = dpxDikeyDuzen(govde, -1, {20, 16, 20, 20});
    DpxOtomatikAyari<KafeCari> a;
    a.ipucu = QStringLiteral("En az 2 harf…");
    a.ara = ara;
    a.satir = [](const KafeCari &c) {
        return DpxAcSatiri{.baslik = c.second, .altBaslik = {}};
    };
    a.secildi = [govde, secilen](const KafeCari &c) {
        *secilen = c;
        dpxDiyalogKapat(govde);
    };
    // Agrees with the hint "En az 2 harf…"; the two have to be changed together.
    a.enAzUzunluk = 2;
    a.bekleme = std::chrono::milliseconds(280);
    auto *alan = new DpxOtomatik<KafeCari>(std::move(a));
    alan->setObjectName(QStringLiteral("kafe-cari-ara"));
    d->addWidget(alan);
    // The frame's close action may run when the body is already gone, so it holds the body through
    // a QPointer.
    QPointer<QWidget> g(govde);
    auto *pencere =
        new KafeIslemPenceresi({.baslik = QStringLiteral("Cari seç"),
                                .altBaslik = QStringLiteral("Müşteri adı, ünvan ya da cari kodu yazın."),
                                .simge = kDefter,
                                .ton = kfTonMarka,
                                .govde = govde,
                                .kapat =
                                    [g] {
                                        if (g)
                                            dpxDiyalogKapat(g);
                                    },
                                .kapatEtiketi = QStringLiteral("Vazgeç"),
                                .genislik = 460});
    pencere->setObjectName(QStringLiteral("kafe-cari-secici"));
    // The focus is requested from the event loop, because at this point the field is not yet in an
    // open dialog.
    QTimer::singleShot(0, alan, [alan] { alan->setFocus(); });
    co_await dpxDiyalogAc(baglam, pencere);
    co_return *secilen;
}

} // namespace tarvix
