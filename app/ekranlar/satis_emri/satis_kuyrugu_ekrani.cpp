/*
 * Fills the shared list frame with the prepared orders that wait for an invoice or have one. The
 * last cell of a row depends on the tab and on the flags that came with the list: the invoice's
 * number or link, a button to the web panel, a button for typing an outside number, or nothing.
 * The number entry is the one action here that sends a change: hariciGir asks, sends, reports, and
 * reads the list again.
 */
#include "app/ekranlar/satis_emri/satis_kuyrugu_ekrani.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/satis_emri/satis_emri_istemci.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_sor.h"

#include <QPointer>

namespace tarvix {

namespace {

// The comparison is exact, so "Kesilen" or an empty key gives the waiting tab too.
QString kuyrukSekmesi(const QString &sekme) {
    return sekme == u"kesilen" ? sekme : QStringLiteral("bekleyen");
}

// Not named baslik: inside the screen's constructor that name is the list frame's own getter,
// which gives the header not yet placed.
QWidget *kuyrukBasligi() {
    DpxModulBaslik::Ayar a;
    a.simge = Ikon{0xf46d};
    a.baslik = QStringLiteral("Satış Kuyruğu");
    a.altBaslik = QStringLiteral("Depodan hazırlanıp fatura bekleyen satışlar");
    return new DpxModulBaslik(std::move(a));
}

} // namespace

SatisKuyruguEkrani::SatisKuyruguEkrani(Kapsayici &kapsayici, QString sekme, QWidget *ust)
    : SeListeTemeli(
          kapsayici, kuyrukSekmesi(sekme),
          {{QStringLiteral("bekleyen"),
            QStringLiteral("Fatura Bekleyen"),
            {QStringLiteral("fatura_bekliyor")}},
           {QStringLiteral("kesilen"), QStringLiteral("Faturalanan"), {QStringLiteral("faturalandi")}}},
          ust) {
    setObjectName(QStringLiteral("se-kuyruk-ekrani"));
    kur(kuyrukBasligi());
}

// The invoice is started from the offer, so the path carries teklifId and not the order's own id:
// an order 7 made from offer 42 ends in "teklif_id=42".
QString SatisKuyruguEkrani::faturaKesYolu(const SatisEmri &emir) {
    return QStringLiteral("/faturalar/olustur?kaynak=teklif&teklif_id=") + QString::number(emir.teklifId);
}

QCoro::Task<SatisEmriListesi> SatisKuyruguEkrani::oku(SatisEmriIstemci &istemci, QString sekme) {
    return istemci.kuyruk(std::move(sekme));
}

QString SatisKuyruguEkrani::bosMetni() const {
    return sekme() == u"kesilen" ? QStringLiteral("Faturalanan satış yok.")
                                 : QStringLiteral("Fatura bekleyen satış yok.");
}

QList<DpxSutun> SatisKuyruguEkrani::sutunlar() const {
    return {
        DpxSutun::esnek(QStringLiteral("Emir"), 2),
        DpxSutun::esnek(QStringLiteral("Müşteri"), 3),
        DpxSutun::sabit(QStringLiteral("Teklif"), 120),
        DpxSutun::sabit(QStringLiteral("Hazırlanan"), 104, true), // the upper-cased caption needs it whole
        DpxSutun::sabit(QStringLiteral("İptal"), 70, true),
        DpxSutun::sabit(QString(), 220, true)};
}

DpxSatir SatisKuyruguEkrani::satir(const SatisEmri &emir) const {
    // The first cell has the number in bold and, when the server sent a preparation time, a
    // smaller second line with it.
    QList<DpxHucreSatiri> emirSatirlari{{DpxParca::metin(emir.satisNo, {.agirlik = QFont::Bold})}};
    if (!emir.hazirlandiAt.isEmpty())
        emirSatirlari.append({DpxParca::metin(seTarih(emir.hazirlandiAt),
                                              {.boyut = 11, .renk = QColor::fromRgba(Tema::Palet::gri500)})});
    DpxHucre eylem;
    // satir is const and hariciGir is not, hence the cast. The guarded pointer makes a late press
    // of the button do nothing once the screen is gone.
    QPointer<SatisKuyruguEkrani> ben(const_cast<SatisKuyruguEkrani *>(this));
    Kapsayici *k = &kapsayici_;
    if (sekme() == u"kesilen") {
        // A missing invoice id is read as 0, so it lands here as well: there is no invoice page to
        // open, and the number is plain text.
        if (emir.eFaturaId < 1) {
            eylem = DpxHucre::metin(emir.faturaNo + QStringLiteral(" (Harici)"));
        } else {
            const QString rota = QStringLiteral("/faturalar/detay?id=") + QString::number(emir.eFaturaId);
            eylem = DpxHucre::parca(DpxParca::ad(
                emir.faturaNo.isEmpty() ? QStringLiteral("Faturayı aç") : emir.faturaNo,
                [k, rota] { ekranaGit(*k, rota); }, 600));
        }
    } else if (liste() && liste()->kesebilir) {
        // Reached only with kesebilir set; without it, or before a list arrived, the action cell
        // of a waiting order stays empty.
        if (liste()->eFaturaAktif) {
            const QString yol = faturaKesYolu(emir);
            eylem = DpxHucre::parca(
                DpxParca::dugme({.etiket = QStringLiteral("Fatura Kes"), .birincil = true, .eylem = [yol] {
                                     siteyiAc(yol);
                                 }}));
        } else {
            // The button keeps its own copy of the order, since the list it was drawn from may be
            // replaced by a later read.
            eylem = DpxHucre::parca(
                DpxParca::dugme({.etiket = QStringLiteral("Fatura No Gir"), .eylem = [ben, emir] {
                                     if (ben)
                                         ben->hariciGir(emir);
                                 }}));
        }
    }
    return {DpxHucre::satirlar(emirSatirlari),
            emir.musteri,
            emir.teklifNo,
            seAdet(emir.hazirlanan),
            emir.iptalAdet > 0 ? seAdet(emir.iptalAdet) : QStringLiteral("—"),
            eylem};
}

// The order is taken by value because the coroutine goes on after its caller has returned; a
// reference could dangle across the waits below.
QCoro::Task<> SatisKuyruguEkrani::hariciGir(SatisEmri emir) {
    QPointer<SatisKuyruguEkrani> ben(this);
    const std::optional<QString> no = co_await dpxSor(
        this, emir.satisNo + QStringLiteral(": fatura numarası"), QStringLiteral("Harici fatura no"));
    // The screen may have gone while the question was open, so ben is tested before any member is
    // used again. No answer and a number of only spaces both end here with nothing sent.
    if (!ben || !no || no->trimmed().isEmpty())
        co_return;
    QCoro::Task<IstekYaniti<QString>> gorev =
        yanitiBekle(satisEmriIstemciProvider(kapsayici_).harici(emir.id, no->trimmed()));
    // A failure comes back as a value beside the message, which lets ben be tested first and the
    // failure be shown only on a screen that still exists.
    const auto [mesaj, hata] = co_await std::move(gorev);
    if (!ben)
        co_return;
    if (hata) {
        co_await dpxHata(this, QStringLiteral("Kaydedilemedi"), seHataMetni(hata));
        co_return;
    }
    // The server's own text goes first, the fixed one stands in when it is empty. The read after
    // it brings the new state and counts.
    dpxBildirim(this, mesaj->isEmpty() ? QStringLiteral("Fatura numarası kaydedildi") : *mesaj);
    yukle();
}

} // namespace tarvix
