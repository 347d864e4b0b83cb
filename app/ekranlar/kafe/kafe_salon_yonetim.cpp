/*
 * Keeps the state of the halls-and-tables management and carries its writes to the client. The
 * state is swapped whole through ayarla, which signals degisti after each swap. The mutating
 * methods wrap a client call in a Yazma and mostly pass it to yaz, while reordering runs its own
 * loop of writes; both finish in bitir, which reloads the halls before it rethrows a failure. A
 * generation counter, raised by each sifirla, lets code resuming after an await see that its
 * answer belongs to an earlier state and drop it.
 */
#include "app/ekranlar/kafe/kafe_salon_yonetim.h"

#include "app/ekranlar/kafe/kafe_istemci.h"
#include "app/ekranlar/kafe/kafe_yazma_akisi.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

#include <memory>

namespace tarvix {

namespace {

using Yazma = std::function<QCoro::Task<bool>(QString)>;

// Gives a task without a result the bool that kafeYaz<bool> needs. An exception from the inner
// task passes through, so true is returned only after success.
QCoro::Task<bool> bosSonuc(QCoro::Task<> is) {
    co_await std::move(is);
    co_return true;
}

// Strings come by value so that the coroutine frame owns them while suspended. yeniId may be null;
// otherwise the caller must keep its target alive until the task ends.
QCoro::Task<bool> salonYaz(KafeIstemci *istemci, QString aciklama, QString ad, std::optional<qint64> id,
                           QString istekId, std::optional<qint64> sira, qint64 *yeniId) {
    const KafeSalon s =
        co_await istemci->salonKaydet(std::move(aciklama), std::move(ad), id, std::move(istekId), sira);
    if (yeniId)
        *yeniId = s.id;
    co_return true;
}

QCoro::Task<bool> masaYaz(KafeIstemci *istemci, QString ad, std::optional<qint64> masaId, QString istekId,
                          qint64 kapasite, QString kod, qint64 salonId) {
    co_await istemci->masaKaydet(std::move(ad), masaId, std::move(istekId), kapasite, std::move(kod),
                                 salonId);
    co_return true;
}

// An empty answer counts as the full request: asked for 10, a list of 8 tables gives 8 and an
// empty list gives 10. eklenen must outlive the task and is left untouched when the call throws.
QCoro::Task<bool> topluYaz(KafeIstemci *istemci, qint64 adet, qint64 bas, QString istekId, qint64 kapasite,
                           QString onek, qint64 salonId, int *eklenen) {
    const QList<KafeMasa> masalar =
        co_await istemci->masaToplu(adet, bas, std::move(istekId), kapasite, std::move(onek), salonId);
    *eklenen = masalar.isEmpty() ? int(adet) : int(masalar.size());
    co_return true;
}

} // namespace

// Falls back to the first hall when the selected id isn't in the list, and to nullopt only when
// there are no halls. The result is a copy, so changing it doesn't change the state.
std::optional<KafeSalon> KafeSalonYonetimDurumu::seciliSalon() const {
    for (const KafeSalon &s : salonlar)
        if (s.id == seciliSalonId)
            return s;
    if (salonlar.isEmpty())
        return std::nullopt;
    return salonlar.first();
}

int KafeSalonYonetimDurumu::masaSayisi() const {
    int n = 0;
    for (const KafeSalon &s : salonlar)
        n += int(s.masalar.size());
    return n;
}

qint64 KafeSalonYonetimDurumu::toplamKapasite() const {
    qint64 n = 0;
    for (const KafeSalon &s : salonlar)
        n += KafeSalonYonetim::kapasite(s);
    return n;
}

// The delegated constructor has already reset the state and queued the first load. That load waits
// for the event loop, so it can't start before the watch below is set up.
KafeSalonYonetim::KafeSalonYonetim(Kapsayici &oturum)
    : KafeSalonYonetim(kafeIstemciProvider(oturum), kTekrarGecikmesi) {
    kafeOturumuIzle(oturum, this, oturum_, [this] { sifirla(); });
}

KafeSalonYonetim::KafeSalonYonetim(KafeIstemci &istemci, std::chrono::milliseconds gecikme, QObject *ust)
    : QObject(ust), istemci_(istemci), gecikme_(gecikme) {
    sifirla();
}

// Raising the generation first makes loads and writes still in flight discard their answers. The
// load is queued with the generation it was made for: if two resets take it from 4 to 6, the timer
// of 5 does nothing and only that of 6 loads.
void KafeSalonYonetim::sifirla() {
    ++nesil_;
    ayarla(KafeSalonYonetimDurumu{});
    const quint64 nesil = nesil_;
    QPointer<KafeSalonYonetim> ben(this);
    QTimer::singleShot(0, this, [ben, nesil] {
        if (ben && ben->nesil_ == nesil)
            ben->yukle();
    });
}

// Callers copy durum_, edit the copy and hand it back, so a listener on degisti sees a complete
// state.
void KafeSalonYonetim::ayarla(KafeSalonYonetimDurumu yeni) {
    durum_ = std::move(yeni);
    Q_EMIT degisti();
}

// A failure to load ends up in the state's hata and isn't thrown to the caller. The old halls stay
// in place both during the load and after a failure.
QCoro::Task<> KafeSalonYonetim::yukle() {
    QPointer<KafeSalonYonetim> ben(this);
    const quint64 nesil = nesil_;
    {
        KafeSalonYonetimDurumu d = durum_;
        d.yukleniyor = true;
        d.hata.reset();
        ayarla(std::move(d));
    }
    KafeIstemci *istemci = &istemci_;
    try {
        const KafeSalonlar gelen = co_await istemci->salonlar();
        // The object may be gone after the await, so ben is tested before any member is touched.
        if (!ben || ben->nesil_ != nesil)
            co_return;
        // The state is read again here, not kept from before the await, so a selection made during
        // the load survives.
        KafeSalonYonetimDurumu d = ben->durum_;
        // The selection holds if its hall is still in the answer; otherwise it moves to the first
        // hall, or to 0 when there are none.
        qint64 secili = gelen.salonlar.isEmpty() ? 0 : gelen.salonlar.first().id;
        for (const KafeSalon &s : gelen.salonlar)
            if (s.id == d.seciliSalonId)
                secili = s.id;
        d.salonlar = gelen.salonlar;
        d.seciliSalonId = secili;
        d.yukleniyor = false;
        ben->ayarla(std::move(d));
    } catch (...) {
        const KafeHata hata = KafeHata::den(std::current_exception());
        if (!ben || ben->nesil_ != nesil)
            co_return;
        KafeSalonYonetimDurumu d = ben->durum_;
        d.yukleniyor = false;
        d.hata = hata;
        ben->ayarla(std::move(d));
    }
}

// The id isn't checked against the list. Until a hall with that id is loaded, seciliSalon answers
// with the first one.
void KafeSalonYonetim::salonSec(qint64 salonId) {
    KafeSalonYonetimDurumu d = durum_;
    d.seciliSalonId = salonId;
    ayarla(std::move(d));
}

QCoro::Task<> KafeSalonYonetim::salonKaydet(std::optional<qint64> salonId, QString ad) {
    KafeIstemci *istemci = &istemci_;
    QString aciklama;
    std::optional<qint64> sira;
    // A rename carries the stored description along, since the client call takes both, and sends
    // no position. A new hall goes to the end: with three halls it gets position 3, as positions
    // count from 0.
    if (salonId) {
        for (const KafeSalon &s : durum_.salonlar)
            if (s.id == *salonId)
                aciklama = s.aciklama;
    } else {
        sira = durum_.salonlar.size();
    }
    // Shared by the write and the follow-up. It stays 0 if the write fails, and the selection is
    // then left alone.
    auto yeniId = std::make_shared<qint64>(0);
    Yazma yazma = [istemci, aciklama, ad, salonId, sira, yeniId](QString istekId) {
        return salonYaz(istemci, aciklama, ad, salonId, std::move(istekId), sira, yeniId.get());
    };
    // A new hall is the one shown once it is written.
    std::function<void(KafeSalonYonetim *)> sonra = [salonId, yeniId](KafeSalonYonetim *y) {
        if (!salonId && *yeniId > 0)
            y->salonSec(*yeniId);
    };
    QString ilerleme;
    co_await yaz(std::move(yazma), std::move(ilerleme), std::move(sonra));
}

// Shows the new order at once, then writes only the halls whose stored number differs from their
// new index. With A, B, C stored as 0, 1, 2 and the new order A, C, B, A is skipped, C is written
// as 1 and B as 2. A failure stops the loop but doesn't undo earlier writes; the reload in bitir
// then fetches the stored order.
QCoro::Task<> KafeSalonYonetim::salonSirala(QList<KafeSalon> yeniSira) {
    // The stored numbers before the new order replaces them in the state.
    QHash<qint64, qint64> saklanan;
    for (const KafeSalon &s : durum_.salonlar)
        saklanan.insert(s.id, s.sira);
    {
        KafeSalonYonetimDurumu d = durum_;
        d.salonlar = yeniSira;
        ayarla(std::move(d));
    }
    QPointer<KafeSalonYonetim> ben(this);
    const quint64 nesil = nesil_;
    KafeIstemci *istemci = &istemci_;
    const std::chrono::milliseconds gecikme = gecikme_;
    const std::optional<QString> yok;
    islemBasla();
    std::exception_ptr hata;
    try {
        for (qsizetype i = 0; i < yeniSira.size(); ++i) {
            const KafeSalon s = yeniSira.at(i);
            if (saklanan.value(s.id, s.sira) == i)
                continue;
            const std::optional<qint64> id(s.id);
            const std::optional<qint64> sira(i);
            Yazma yazma = [istemci, s, id, sira](QString istekId) {
                return salonYaz(istemci, s.aciklama, s.ad, id, std::move(istekId), sira, nullptr);
            };
            co_await kafeYaz<bool>(yazma, yok, gecikme);
            // A reset in between ends the remaining writes too. bitir isn't needed then, because
            // sifirla has already replaced the state.
            if (!ben || ben->nesil_ != nesil)
                co_return;
        }
    } catch (...) {
        // Kept for later because co_await isn't allowed inside a catch handler, and bitir has to
        // await the reload.
        hata = std::current_exception();
    }
    co_await bitir(ben, nesil, hata);
}

QCoro::Task<> KafeSalonYonetim::salonSil(qint64 salonId) {
    KafeIstemci *istemci = &istemci_;
    Yazma yazma = [istemci, salonId](QString istekId) {
        return bosSonuc(istemci->salonSil(salonId, std::move(istekId)));
    };
    QString ilerleme;
    std::function<void(KafeSalonYonetim *)> sonra;
    co_await yaz(std::move(yazma), std::move(ilerleme), std::move(sonra));
}

QCoro::Task<> KafeSalonYonetim::masaKaydet(qint64 salonId, std::optional<qint64> masaId, QString ad,
                                           QString kod, qint64 kapasite) {
    KafeIstemci *istemci = &istemci_;
    Yazma yazma = [istemci, salonId, masaId, ad, kod, kapasite](QString istekId) {
        return masaYaz(istemci, ad, masaId, std::move(istekId), kapasite, kod, salonId);
    };
    QString ilerleme;
    std::function<void(KafeSalonYonetim *)> sonra;
    co_await yaz(std::move(yazma), std::move(ilerleme), std::move(sonra));
}

QCoro::Task<> KafeSalonYonetim::masaSil(qint64 masaId) {
    KafeIstemci *istemci = &istemci_;
    Yazma yazma = [istemci, masaId](QString istekId) {
        return bosSonuc(istemci->masaSil(masaId, std::move(istekId)));
    };
    QString ilerleme;
    std::function<void(KafeSalonYonetim *)> sonra;
    co_await yaz(std::move(yazma), std::move(ilerleme), std::move(sonra));
}

QCoro::Task<int> KafeSalonYonetim::topluEkle(qint64 salonId, int adet, QString onek, int baslangic,
                                             int kapasite) {
    KafeIstemci *istemci = &istemci_;
    int eklenen = adet;
    // eklenen is captured by reference, which holds because this coroutine's frame stays alive
    // until yaz has finished.
    Yazma yazma = [istemci, salonId, adet, onek, baslangic, kapasite, &eklenen](QString istekId) {
        return topluYaz(istemci, adet, baslangic, std::move(istekId), kapasite, onek, salonId, &eklenen);
    };
    QString ilerleme = QString::number(adet) + QStringLiteral(" masa");
    std::function<void(KafeSalonYonetim *)> sonra;
    co_await yaz(std::move(yazma), std::move(ilerleme), std::move(sonra));
    co_return eklenen;
}

// Common path of the single writes. An empty ilerleme leaves the progress text as it is, and an
// empty sonra means no follow-up.
QCoro::Task<> KafeSalonYonetim::yaz(std::function<QCoro::Task<bool>(QString)> yazma, QString ilerleme,
                                    std::function<void(KafeSalonYonetim *)> sonra) {
    QPointer<KafeSalonYonetim> ben(this);
    const quint64 nesil = nesil_;
    const std::chrono::milliseconds gecikme = gecikme_;
    const std::optional<QString> yok;
    islemBasla();
    if (!ilerleme.isEmpty()) {
        KafeSalonYonetimDurumu d = durum_;
        d.ilerleme = std::move(ilerleme);
        ayarla(std::move(d));
    }
    // The failure comes back as a value beside the result, so the steps below run after a failed
    // write as well.
    QCoro::Task<IstekYaniti<bool>> gorev = yanitiBekle(kafeYaz<bool>(yazma, yok, gecikme));
    const auto [yazildi, hata] = co_await std::move(gorev);
    // Runs before the reload in bitir, so that a newly selected hall is already the selection when
    // the fresh list arrives and is kept.
    if (sonra && ben && ben->nesil_ == nesil)
        sonra(ben.data());
    co_await bitir(ben, nesil, hata);
}

// The guarded write: islemde while the writes run, then the reload, then the failure.
void KafeSalonYonetim::islemBasla() {
    KafeSalonYonetimDurumu d = durum_;
    d.islemde = true;
    ayarla(std::move(d));
}

// Reaches the object only through ben, which may be null by now. The failure is rethrown even if
// the object has gone or was reset; only the state change and reload are skipped.
QCoro::Task<> KafeSalonYonetim::bitir(QPointer<KafeSalonYonetim> ben, quint64 nesil,
                                      std::exception_ptr hata) {
    if (ben && ben->nesil_ == nesil) {
        KafeSalonYonetimDurumu d = ben->durum_;
        d.islemde = false;
        d.ilerleme.clear();
        ben->ayarla(std::move(d));
        co_await ben->yukle();
    }
    if (hata)
        std::rethrow_exception(hata);
}

// Proposes the next number for a prefix, ignoring case. With "Masa" and the tables "Masa 1", "masa
// 7" and "Bar 9" the result is 8. If no table matches, or the highest number is 0, it is the table
// count plus one, so four such tables give 5.
qint64 KafeSalonYonetim::sonrakiNo(const KafeSalon &salon, const QString &onek) {
    // The prefix is taken literally: "Bar (iç)" must not act as a pattern.
    const QRegularExpression kalip(QStringLiteral("^") + QRegularExpression::escape(onek) +
                                       QStringLiteral("\\s*([0-9]+)$"),
                                   QRegularExpression::CaseInsensitiveOption);
    qint64 enBuyuk = 0;
    for (const KafeMasa &m : salon.masalar) {
        const auto e = kalip.match(m.ad.trimmed());
        if (!e.hasMatch())
            continue;
        // Digits too long for a qint64 fail the conversion, and that table is left out.
        bool tamam = false;
        const qint64 n = e.captured(1).toLongLong(&tamam);
        if (tamam)
            enBuyuk = std::max(enBuyuk, n);
    }
    return enBuyuk >= 1 ? enBuyuk + 1 : salon.masalar.size() + 1;
}

// A negative capacity counts as 0, so 4, -1 and 6 add up to 10.
qint64 KafeSalonYonetim::kapasite(const KafeSalon &salon) {
    qint64 n = 0;
    for (const KafeMasa &m : salon.masalar)
        n += std::max<qint64>(0, m.kapasite);
    return n;
}

KafeSalonYonetim &kafeSalonYonetimProvider(Kapsayici &oturum) {
    return oturum.al<KafeSalonYonetim>();
}

} // namespace tarvix
