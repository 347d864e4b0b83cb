/*
 * Carries a save from a window body to its end: gonder runs the body's action through the shared
 * form save, then either closes with the value or shows the failure and leaves the input standing.
 * The failure travels beside the result, in an exception pointer that yakalayarak fills and gonder
 * reads once the save has returned. szPencereAc ties body and window together before showing them,
 * so both use one busy state, and turns the window's save request into the body's kaydet.
 */
#include "app/ekranlar/teklif/ek/sz_pencere_govdesi.h"

#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/teklif/ek/sz_akis.h"
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/kit/dpx_form_penceresi.h"

#include <QTimer>

#include <memory>

namespace tarvix {

namespace {

using Kaydi = FormKaydi<QVariant, TeklifHata>;

// The save's failure kept as it was thrown: its text and whether it is open are read off it the
// module's way (szHataMetni, szBelirsiz), a failure that is no server's included.
QCoro::Task<QVariant> yakalayarak(std::function<QCoro::Task<QVariant>()> eylem,
                                  std::shared_ptr<std::exception_ptr> hata) {
    // The call that creates the task is inside the try as well, so an action that throws before
    // its first suspension is also kept in hata.
    try {
        QCoro::Task<QVariant> is = eylem();
        QVariant sonuc = co_await std::move(is);
        co_return sonuc;
    } catch (...) {
        *hata = std::current_exception();
        // Thrown on so that the form save sees a failure too; the copy in hata serves the dialog
        // that follows.
        throw;
    }
}

// A failure is the body's dialog over the input (below), not the window's outcome line.
void kendiGosterir(const QString &, const std::optional<TeklifHata> &) {}

QCoro::Task<QVariant> metniDeger(std::function<QCoro::Task<QString>(Json)> kaydet, Json govde) {
    const QString mesaj = co_await kaydet(std::move(govde));
    co_return QVariant(mesaj);
}

} // namespace

SzPencereGovdesi::SzPencereGovdesi(SzSorular &sorular, QWidget *ust)
    : QWidget(ust), sorular_(sorular), kendiDurumu_(new DpxFormDurumu(this)) {}

// pencere_ is a QPointer, so the body also falls back to its own state when the window was
// destroyed before it.
DpxFormDurumu &SzPencereGovdesi::durum() const {
    return pencere_ ? pencere_->durum() : *kendiDurumu_;
}

void SzPencereGovdesi::sonraOdakla(QWidget *alan) {
    QPointer<QWidget> p = alan;
    QTimer::singleShot(0, alan, [p] {
        if (p)
            p->setFocus();
    });
}

bool SzPencereGovdesi::mesgul() const {
    return durum().mesgul();
}

void SzPencereGovdesi::mesgulAyarla(bool mesgul) {
    durum().mesgulAyarla(mesgul);
}

// The first result wins and later calls do nothing. The value is stored before the window is told
// to close, because the dirty check set in szPencereAc reads it: a body with a result no longer
// counts as dirty, whatever was typed.
void SzPencereGovdesi::bitir(const QVariant &sonuc) {
    if (sonuc_)
        return;
    sonuc_ = sonuc;
    if (pencere_)
        pencere_->bitir(sonuc);
    Q_EMIT bitti(sonuc);
}

QCoro::Task<> SzPencereGovdesi::uyar(QString baslik, QString detay) {
    // Copied into the coroutine's frame, so the running call does not depend on the body's members
    // while the dialog is open.
    auto hata = sorular_.hata;
    co_await hata(this, std::move(baslik), std::move(detay));
}

QCoro::Task<> SzPencereGovdesi::gonder(std::function<QCoro::Task<QVariant>()> eylem, QString hataBasligi) {
    if (sonuc_)
        co_return;
    // The body can be destroyed while the save runs; after the co_await no member may be touched
    // before ben is tested.
    QPointer<SzPencereGovdesi> ben(this);
    auto hata = std::make_shared<std::exception_ptr>();
    Kaydi::Yazma yazma = [eylem, hata] {
        return formIstegi(yakalayarak(eylem, hata));
    };
    Kaydi::Ayar ayar{.reddet = kendiGosterir};
    QCoro::Task<Kaydi::Sonuc> kayit = Kaydi::kaydet(durum(), std::move(yazma), std::move(ayar));
    const Kaydi::Sonuc s = co_await std::move(kayit);
    if (!ben || s.gonderilmedi)
        co_return;
    if (s.sonuc) {
        bitir(*s.sonuc);
        co_return;
    }
    const bool belirsiz = szBelirsiz(*hata);
    // Stays true once a save of this body ended open; a later definite failure does not clear it.
    belirsizGoruldu_ = belirsizGoruldu_ || belirsiz;
    const QString baslik = belirsiz ? kSzBelirsizBaslik : hataBasligi;
    const QString detay = szHataMetni(*hata);
    co_await uyar(baslik, detay);
}

QCoro::Task<> SzPencereGovdesi::govdeGonder(std::function<QCoro::Task<QString>(Json)> kaydet, Json govde,
                                            QString hataBasligi) {
    std::function<QCoro::Task<QVariant>()> eylem = [kaydet, govde]() {
        return metniDeger(kaydet, govde);
    };
    auto is = gonder(std::move(eylem), std::move(hataBasligi));
    co_await is;
}

QCoro::Task<std::optional<QVariant>> szPencereAc(QWidget *baglam, SzPencereGovdesi *govde, QString baslik,
                                                 qreal enFazlaGenislik, QString birincil) {
    auto *p = new DpxFormPenceresi({.baslik = std::move(baslik),
                                    .govde = govde,
                                    .enFazlaGenislik = enFazlaGenislik,
                                    .birincilEtiket = std::move(birincil),
                                    .mesgulEtiket = QStringLiteral("Kaydediliyor")});
    // Must come before the window is shown: from here durum() is the window's state, so a save
    // makes the window itself busy.
    govde->pencereAyarla(p);
    QPointer<SzPencereGovdesi> g = govde;
    p->kirliIslevAyarla([g] { return g && g->kirli() && !g->sonuc(); });
    QObject::connect(p, &DpxFormPenceresi::kaydetIstendi, govde, [g] {
        if (!g)
            return;
        // The task is not awaited, since a slot cannot wait; the save goes on after the slot
        // returns and reports its end through bitir.
        QCoro::Task<> is = g->kaydet();
        Q_UNUSED(is);
    });
    FormPenceresiAyari ayar;
    ayar.soru = govde->sorular().birakmaSorusu;
    const QVariant sonuc = co_await formPenceresiAc(baglam, p, std::move(ayar));
    // An invalid variant means closed without saving. An empty message is still a valid variant,
    // so it counts as saved.
    if (!sonuc.isValid())
        co_return std::nullopt;
    co_return sonuc;
}

} // namespace tarvix
