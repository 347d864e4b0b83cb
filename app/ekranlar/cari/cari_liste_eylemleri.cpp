/*
 * Connects the write signals of the list controller to the flows that carry them out. Handlers
 * start a coroutine and do not wait for it; small wrappers add what must follow its end, such as
 * clearing the busy mark, reloading the account views or dropping a deleted row from the
 * selection. The screen can be closed while a flow is waiting, so the objects needed afterwards
 * are held as QPointer and tested again after the wait. The container is a plain pointer and must
 * outlive the screen.
 */
#include "app/ekranlar/cari/cari_liste_eylemleri.h"

#include "app/core/tr_bicim.h"
#include "app/ekranlar/cari/cari_durum_islemleri.h"
#include "app/ekranlar/cari/cari_hareket_penceresi.h"
#include "app/ekranlar/cari/cari_kalici_sil_penceresi.h"
#include "app/ekranlar/cari/cari_liste_denetleyici.h"
#include "app/ekranlar/cari/cari_odeme_islem.h"
#include "app/ekranlar/cari/cari_yetki.h"

#include <QPointer>
#include <QWidget>

namespace tarvix {

namespace {

// One busy mark for the whole table: the end of any action clears it, even when another row's
// action moved it meanwhile.
QCoro::Task<> mesgulle(QPointer<CariListeDenetleyici> d, qint64 id, QCoro::Task<bool> is) {
    // QCoro tasks start at once, so the action has already begun when the row is marked. An action
    // that ended immediately has its mark set and then cleared.
    if (d)
        d->mesgulSatirAyarla(id);
    co_await is;
    if (d)
        d->mesgulSatirAyarla(0);
}

// A settlement flow that answers true reloads the account views, while the list is still there.
QCoro::Task<> tazeleyerek(QPointer<QWidget> ekran, Kapsayici *kapsayici, QCoro::Task<bool> is) {
    const bool oldu = co_await is;
    // The container is touched only while the screen still exists; an answer of false reloads
    // nothing.
    if (oldu && ekran)
        cariTazele(*kapsayici);
}

// The row is taken by value because its id is needed after the wait, when the reference that came
// with the signal may be gone.
QCoro::Task<> kaliciSil(QPointer<CariListeDenetleyici> d, QWidget *ekran, Kapsayici *kapsayici,
                        CariSatiri satir) {
    const bool silindi = co_await cariKaliciSil(ekran, *kapsayici, satir.ad(), satir.id);
    if (silindi && d)
        d->secimdenCikar(satir.id);
}

// Picks the flow for a row menu key; a key that matches no branch does nothing.
void satirEylemi(QPointer<CariListeDenetleyici> d, QPointer<QWidget> ekran, Kapsayici *k,
                 const CariSatiri &satir, const QString &eylem) {
    if (!d || !ekran)
        return;
    const qint64 id = satir.id;
    if (eylem == u"tahsilat" || eylem == u"odeme") {
        cariHareketPenceresi(ekran, *k, satir.ad(), id, eylem);
    } else if (eylem == u"acik-kapat") {
        tazeleyerek(ekran, k, cariAcikFaturalariKapat(ekran, *k, {id}));
    } else if (eylem.startsWith(QStringLiteral("oto:"))) {
        bool tamam = false;
        // "oto:2" leaves "2" after the four characters of the prefix and gives mode 2. Text that
        // is not a number clears tamam, and no flow starts.
        const int mod = eylem.mid(4).toInt(&tamam);
        if (tamam)
            tazeleyerek(ekran, k, cariOtomatikOdendi(ekran, *k, {id}, mod));
    } else if (eylem.startsWith(QStringLiteral("tip:"))) {
        const QString tip = eylem.mid(4);
        // Both sides are normalised before comparing, so picking the type that the account already
        // has starts no write.
        if (cariTipNormal(tip) != cariTipNormal(satir.cariTipi))
            mesgulle(d, id, cariTipDegistir(ekran, *k, id, tip));
    } else if (eylem == u"pasif") {
        mesgulle(d, id, cariPasifeAl(ekran, *k, satir.ad(), id));
    } else if (eylem == u"aktif") {
        mesgulle(d, id, cariAktifEt(ekran, *k, satir.ad(), id));
    } else if (eylem == u"kalici") {
        kaliciSil(d, ekran, k, satir);
    }
}

} // namespace

// The screen is the context of each connection, so the connections end with it.
void cariListeEylemleriniBagla(Kapsayici &kapsayici, CariListeDenetleyici &denetleyici, QWidget *ekran) {
    QPointer<CariListeDenetleyici> d = &denetleyici;
    QPointer<QWidget> e = ekran;
    Kapsayici *k = &kapsayici;
    QObject::connect(
        &denetleyici, &CariListeDenetleyici::satirEylemi, ekran,
        [d, e, k](const CariSatiri &satir, const QString &eylem) { satirEylemi(d, e, k, satir, eylem); });
    QObject::connect(&denetleyici, &CariListeDenetleyici::topluAcikKapat, ekran,
                     [e, k](const QList<qint64> &idler) {
                         if (e)
                             tazeleyerek(e, k, cariAcikFaturalariKapat(e, *k, idler));
                     });
    QObject::connect(&denetleyici, &CariListeDenetleyici::topluOtoOdendi, ekran,
                     [e, k](const QList<qint64> &idler, int secim) {
                         if (e)
                             tazeleyerek(e, k, cariOtomatikOdendi(e, *k, idler, secim));
                     });
    QObject::connect(&denetleyici, &CariListeDenetleyici::otoFirmaIstendi, ekran, [e, k] {
        if (e)
            tazeleyerek(e, k, cariOtomatikOdendiFirma(e, *k));
    });
}

} // namespace tarvix
