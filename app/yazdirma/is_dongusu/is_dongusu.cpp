/*
 * Turns timer ticks into print cycles. The timer calls yokla, which claims the kind's name in a
 * process-wide set, runs one tur and plans the next cycle with the pause tur hands back. tur sends
 * the owed reports, follows the kind's plan and gives each leased job to birIs, which draws,
 * prints, records and reports it. An exception no step handles climbs to yokla, which asks the
 * kind for a pause. The cycle object can go during any wait, so the coroutines keep a QPointer to
 * it and look at it before they touch members again.
 */
#include "app/yazdirma/is_dongusu/is_dongusu.h"
#include "app/tarvix_shared/core/api/api_exception.h"

#include "app/bildirim/tek_atis_zamanlayici.h"
#include "app/yazdirma/yazici_hatasi.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>

#include <qcoro/qcorotimer.h>

#include <utility>

namespace tarvix {

namespace {

using namespace std::chrono_literals;
using ms = std::chrono::milliseconds;

// What a step returns once the cycle has gone or was stopped: nobody plans with it.
constexpr ms kDurdu = 300s;

// One set for all cycle objects: yokla enters the kind's name before its cycle and takes it out
// after, which is how a new object sees that an old one is still busy. It has no lock, so the
// cycles have to share one thread.
QSet<QString> &suranTurler() {
    static QSet<QString> turler;
    return turler;
}

} // namespace

QCoro::Task<> IsTuru::bekle(ms sure) {
    return QCoro::sleepFor(sure);
}

IsDongusu::IsDongusu(IsTuru &tur, std::unique_ptr<TekAtisZamanlayici> zamanlayici, QObject *ust)
    : QObject(ust), tur_(tur), zamanlayici_(std::move(zamanlayici)) {
    // From here on zamanlayici_ is not null, and planla and durdur use it without asking.
    if (!zamanlayici_)
        zamanlayici_ = std::make_unique<QtTekAtisZamanlayici>();
}

IsDongusu::~IsDongusu() {
    // Cancels the timer, whose callback holds a bare this. A cycle waiting at that moment is not
    // ended here; it finds its QPointer empty when it wakes.
    durdur();
}

bool IsDongusu::turSuruyor(const QString &tur) {
    return suranTurler().contains(tur);
}

void IsDongusu::logla(const QString &tur, const QString &metin) {
    struct Son {
        QString metin;
        QElapsedTimer saat;
    };
    static QHash<QString, Son> sonlar;
    Son &son = sonlar[tur];
    // Only the kind's last line is compared: A, B, A within 30 s are three lines. The clock starts
    // anew only when a line is written, so a text repeated every 5 s shows up again after 30 s
    // instead of staying silent.
    if (metin == son.metin && son.saat.isValid() && son.saat.elapsed() < 30000)
        return;
    son.metin = metin;
    son.saat.start();
    qDebug().noquote() << QLatin1Char('[') + tur + QStringLiteral("] ") + metin;
}

void IsDongusu::logla(const QString &metin) const {
    logla(tur_.ad(), metin);
}

QString IsDongusu::kisalt(const QString &metin, int n) {
    if (metin.size() <= n)
        return metin;
    return metin.left(n - 1) + QStringLiteral("…");
}

QString IsDongusu::hataYazisi(std::exception_ptr hata) {
    return api_hata::gunlukMetni(hata);
}

QString IsDongusu::yaziciMesaji(std::exception_ptr hata) {
    QString metin;
    try {
        // Rethrown to sort it by type, so hata must not be null. Something that is no
        // std::exception leaves metin empty and ends in the fixed sentence.
        std::rethrow_exception(hata);
    } catch (const YaziciHatasi &e) {
        metin = e.mesaj();
    } catch (const std::exception &e) {
        metin = QString::fromUtf8(e.what());
    } catch (...) {
    }
    static const QRegularExpression kOnek(QStringLiteral("^(YaziciHatasi|Exception)\\s*:\\s*"));
    metin.replace(kOnek, QString());
    metin = metin.trimmed();
    return metin.isEmpty() ? QStringLiteral("Yazıcıya gönderilemedi.") : kisalt(metin, 400);
}

void IsDongusu::planla(ms gecikme) {
    // At most one cycle is planned at a time. After durdur the old plan is still cancelled but
    // none is set, so a late call cannot wake a stopped cycle.
    zamanlayici_->iptal();
    if (canli())
        zamanlayici_->kur(gecikme, [this] { yokla(); });
}

void IsDongusu::yoklaSimdi() {
    if (!canli())
        return;
    // A running cycle only takes note; yokla then plans the next one with no pause. Several
    // requests during one run make one extra cycle.
    if (calisiyor_)
        tekrarIstendi_ = true;
    else
        planla(0ms);
}

void IsDongusu::durdur() {
    if (durduruldu_)
        return;
    // Nothing clears this flag again: a stopped object stays stopped, and a new start takes a new
    // object.
    durduruldu_ = true;
    zamanlayici_->iptal();
}

QCoro::Task<> IsDongusu::yokla() {
    if (!canli() || calisiyor_)
        co_return;
    const QString ad = tur_.ad();
    // Another cycle of the kind (one being replaced) may still hold a job in hand.
    if (turSuruyor(ad)) {
        planla(tur_.baskaTurSururken());
        co_return;
    }
    QPointer<IsDongusu> ben(this);
    // The name is held from here until tur ends. tur's exceptions are caught so that it is given
    // back on failure too.
    suranTurler().insert(ad);
    calisiyor_ = true;
    ms gecikme = 60s;
    std::exception_ptr hata;
    try {
        gecikme = co_await tur();
    } catch (...) {
        hata = std::current_exception();
    }
    // Comes before the look at ben and uses the local ad: if the cycle went meanwhile and the name
    // stayed in the set, no cycle of this kind could run again in the process.
    suranTurler().remove(ad);
    if (!ben)
        co_return;
    calisiyor_ = false;
    if (!canli())
        co_return;
    if (hata) {
        logla(ad, QStringLiteral("beklenmeyen hata: ") + hataYazisi(hata));
        gecikme = tur_.beklenmeyenHata(hata);
        // The kind may have stopped the cycle while it answered the failure.
        if (!canli())
            co_return;
    }
    // A request made during the run beats the pause, even the one chosen after a failure.
    if (tekrarIstendi_) {
        tekrarIstendi_ = false;
        gecikme = 0ms;
    }
    planla(gecikme);
}

// Each early co_return is the pause before the next cycle. kDurdu goes back only when yokla is
// about to drop the value.
QCoro::Task<ms> IsDongusu::tur() {
    QPointer<IsDongusu> ben(this);
    IsTuru &tur = tur_;
    co_await bildirilemeyenleriGonder();
    if (!ben || !canli())
        co_return kDurdu;

    const TurPlani plan = co_await tur.getir();
    if (!ben || !canli())
        co_return kDurdu;
    if (plan.bitir)
        co_return *plan.bitir;

    // Stays empty when the plan asks for no check: a plan with al but without yaziciDenetle draws
    // and prints with an empty printer name.
    YaziciDenetimSonucu yazici;
    if (plan.yaziciDenetle) {
        yazici = co_await tur.yaziciyiDenetle();
        if (!ben || !canli())
            co_return kDurdu;
        if (!yazici.sorun.isEmpty())
            co_return tur.yaziciSorunu(yazici.sorun);
        const IsAdimi hazir = tur.yaziciHazir();
        if (hazir.bitir)
            co_return *hazir.bitir;
    }

    if (plan.al) {
        QSet<QString> alinanlar;
        int k = 0;
        for (; k < plan.enFazla; ++k) {
            const Kiralama kira = co_await tur.kirala();
            // A job leased for a cycle that went meanwhile stays leased to this computer until the
            // server's lease ends: the next cycle is handed it again.
            if (!ben || !canli())
                co_return kDurdu;
            if (kira.bitir)
                co_return *kira.bitir;
            // A skipped lease still counts towards enFazla, so a long row of refusals cannot keep
            // one cycle going without end.
            if (kira.atlandi)
                continue;
            if (!kira.is)
                break;
            const BaskiIsi &is = *kira.is;
            // With leases "17", "18", "17" the third ends the cycle after two jobs, and the next
            // starts after aralik, 30 s unless the plan says otherwise. Going on could lease the
            // same job over and over.
            if (alinanlar.contains(is.kimlik.anahtar))
                co_return plan.aralik;
            alinanlar.insert(is.kimlik.anahtar);
            IsAdimi adim;
            std::exception_ptr hata;
            try {
                adim = co_await birIs(is, yazici);
            } catch (...) {
                hata = std::current_exception();
            }
            if (!ben || !canli())
                co_return kDurdu;
            if (hata) {
                // Reached when a step outside birIs's own catches throws, such as cizilemedi,
                // basilamadi or the recording. The kind closes its books on the job before yokla
                // deals with the failure.
                tur.isBitti(is, IsSonu::hata);
                std::rethrow_exception(hata);
            }
            if (adim.bitir)
                co_return *adim.bitir;
        }
        // k gets this far only when the loop ran out without a break: after 1000 of 1000 leases
        // more may wait, so turSonu and its pause are passed over. enFazla has to be above 0, or
        // cycles would follow each other without rest.
        if (k == plan.enFazla)
            co_return 0ms;
    }
    co_return co_await tur.turSonu();
}

// Job and printer come by value, so the coroutine's frame owns them across its waits.
QCoro::Task<IsAdimi> IsDongusu::birIs(BaskiIsi is, YaziciDenetimSonucu yazici) {
    QPointer<IsDongusu> ben(this);
    IsTuru &tur = tur_;
    const QString ad = tur.ad();
    const std::shared_ptr<BildirilecekIsler> depo = tur.bildirilecekIsler();
    const QList<ms> tekDeneme;

    // Printed before and its report still owed: reported instead of printed again.
    if (!is.yenidenBasim && depo->iceriyor(is.kimlik.anahtar)) {
        const bool alindi = co_await raporla(is.kimlik, tekDeneme);
        if (!ben || !canli())
            co_return IsAdimi::dur(kDurdu);
        tur.isBitti(is, IsSonu::raporlandi);
        co_return alindi ? IsAdimi::devam() : tur.raporGitmedi(is.kimlik);
    }

    tur.basliyor(is);
    BaskiCiktisi cikti;
    std::exception_ptr hata;
    try {
        cikti = co_await tur.ciz(is, yazici);
    } catch (...) {
        // Kept for later because co_await is not allowed inside a catch handler, and cizilemedi
        // has to be awaited.
        hata = std::current_exception();
    }
    if (!ben || !canli())
        co_return IsAdimi::dur(kDurdu);
    if (hata) {
        const IsAdimi adim = co_await tur.cizilemedi(is, hata);
        if (!ben || !canli())
            co_return IsAdimi::dur(kDurdu);
        tur.isBitti(is, IsSonu::cizilemedi);
        co_return adim;
    }

    const QString yaziciAdi = yazici.yazici;
    try {
        co_await baskiCiktisiYazdir(yaziciAdi, std::move(cikti));
    } catch (...) {
        hata = std::current_exception();
    }
    if (hata) {
        if (!ben || !canli())
            co_return IsAdimi::dur(kDurdu);
        const QString mesaj = yaziciMesaji(hata);
        logla(ad, is.kimlik.ad + QStringLiteral(" basılamadı: ") + mesaj);
        const ms sonraki = co_await tur.basilamadi(is, mesaj);
        if (!ben || !canli())
            co_return IsAdimi::dur(kDurdu);
        tur.isBitti(is, IsSonu::basilamadi);
        // Unlike a failed drawing, where the kind may answer "go on", a failed print ends the
        // cycle, so the jobs behind it are not leased for the same printer now.
        co_return IsAdimi::dur(sonraki);
    }

    // The job is out: whatever becomes of this cycle or of the reply now, it is owed before its
    // report goes, so the next cycle, also after a restart, reports it instead of printing it.
    const QDateTime zaman = ben ? tur.simdi() : QDateTime::currentDateTime();
    co_await depo->ekle(is.kimlik, zaman);
    if (!ben || !canli())
        co_return IsAdimi::dur(kDurdu);
    tur.basildi(is);
    const QList<ms> aralar = tur.raporAralari();
    const bool alindi = co_await raporla(is.kimlik, aralar);
    if (!ben || !canli())
        co_return IsAdimi::dur(kDurdu);
    tur.isBitti(is, IsSonu::basildi);
    co_return alindi ? IsAdimi::devam() : tur.raporGitmedi(is.kimlik);
}

QCoro::Task<> IsDongusu::bildirilemeyenleriGonder() {
    QPointer<IsDongusu> ben(this);
    // A copy of the list, since raporla takes entries out of the store while the loop runs.
    const QList<IsKimligi> kayitlar = tur_.bildirilecekIsler()->kayitlar();
    const QList<ms> tekDeneme;
    for (const IsKimligi &k : kayitlar) {
        if (!ben || !canli())
            co_return;
        // The server takes no report now: the rest waits for the next cycle.
        if (!co_await raporla(k, tekDeneme))
            co_return;
    }
}

QCoro::Task<bool> IsDongusu::raporla(IsKimligi is, QList<ms> aralar) {
    QPointer<IsDongusu> ben(this);
    IsTuru &tur = tur_;
    const QString ad = tur.ad();
    const std::shared_ptr<BildirilecekIsler> depo = tur.bildirilecekIsler();
    RaporSonucu son;
    // One try more than there are pauses: {2 s, 5 s} gives three tries, an empty list gives one.
    for (qsizetype deneme = 0; deneme <= aralar.size(); ++deneme) {
        if (deneme > 0) {
            const ms ara = aralar.at(deneme - 1);
            co_await tur.bekle(ara);
            // The kind's client may have gone with it; the job waits in the file.
            if (!ben)
                co_return false;
        }
        son = co_await tur.bildir(is);
        if (son.durum == RaporSonucu::Durum::alindi || son.durum == RaporSonucu::Durum::reddedildi) {
            // The static logla with the local ad, because the cycle may already be gone here; ben
            // is looked at only after the store has been settled.
            if (son.durum == RaporSonucu::Durum::reddedildi)
                logla(ad, is.ad + QStringLiteral(" basıldı bildirimi reddedildi: ") + son.metin);
            depo->cikar(is.anahtar);
            co_return true;
        }
        if (!ben)
            co_return false;
        // Leaves the remaining tries and goes to the log line below; the job stays in the store.
        if (son.durum == RaporSonucu::Durum::vazgec)
            break;
    }
    logla(ad, is.ad + QStringLiteral(" basıldı ama sunucuya bildirilemedi: ") + son.metin);
    co_return false;
}

} // namespace tarvix
